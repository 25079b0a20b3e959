#pragma once

#include "scoring/at_bat.h"
#include "scoring/scorer_prompts.h"

// An at-bat keeps at most 25 actions, and Clear Last needs every change to
// have its action. A step that would record more than the list has room for
// is refused as the pitch buttons refuse a 26th pitch: with the message, and
// with nothing changed.
bool roomForActions(const AtBat& atBat, int needed, ScorerPrompts& prompts);

// The Strike button's own wording of the same message.
void refuseStrikeForLimit(ScorerPrompts& prompts);
