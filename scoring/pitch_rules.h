#pragma once

#include "scoring/scoring_context.h"

// The count rules of the Current Batter panel. The pitch buttons record the
// action first and then run the rule, which may take the action back when
// the pitch is refused. Clear Last and Clear All replay the strike and ball
// rules quietly to correct the count.

enum class Replay { Pressed, Quiet };

void strikeRule(ScoringContext& context, AtBat& batter, Replay replay);
void ballRule(ScoringContext& context, AtBat& batter, Replay replay);
// A foul is a strike until there are two.
void foulRule(ScoringContext& context, AtBat& batter);

// The out-number buttons' effect: between 1 and 3, for a batter who is out.
void outNumberUpRule(AtBat& batter);
void outNumberDownRule(AtBat& batter);

bool isStrikeout(OutCode code);
