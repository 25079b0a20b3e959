#pragma once

#include "data/at_bat.h"
#include "scoring/scorer_prompts.h"
#include "scoring/scoring_context.h"

#include <functional>

// An at-bat keeps at most 25 actions, and Clear Last needs every change to
// have its action. A step that would record more than the list has room for
// is refused as the pitch buttons refuse a 26th pitch: with the message, and
// with nothing changed.
bool roomForActions(const AtBat& atBat, int needed, ScorerPrompts& prompts);

// The Strike button's own wording of the same message.
void refuseStrikeForLimit(ScorerPrompts& prompts);

// A step of the panel (a reach, an out, an advance, ball four) may record
// actions in the batter's list and in the runners' as the scorer answers its
// questions, so how many it needs is known only at its end. Inside such a
// step every append first asks stepHasRoom: a list without room notes the
// shortage and is left alone, and recordWholeStep then puts the batter and
// the side's stored at-bats back as they were before the step and tells the
// scorer. True when the step stands.
bool stepHasRoom(ScoringContext& context, const AtBat& atBat, int needed);
bool recordWholeStep(ScoringContext& context, AtBat& batter, const std::function<void()>& step);
