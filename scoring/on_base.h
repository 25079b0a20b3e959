#pragma once

#include "scoring/scoring_context.h"

// The On Base dialog: how the batter reached base. One choice records the
// reach, the base, the count it implies, the error fielder where there is
// one and the OnBase action, then moves the runners already on base.
// `batter` is the working copy at the side's current index.
void recordOnBase(ScoringContext& context, AtBat& batter, ReachCode choice);

// Whether a runner scoring on the batter's reach is batted in by him: on a
// hit, a fielder's choice or a sacrifice with an error, not on an error.
bool battedInOnReach(ReachCode code);

// Whether a sacrifice the batter was safe on was a fly: the fielder who
// misplayed it (or, with no error, who fielded it) stood in the outfield,
// where flies are caught and bunts never reach. Any other is a bunt's.
bool isSafeSacrificeFly(const AtBat& batter);

// The base the reach itself puts the batter on, before any runner moves:
// second on a double, third on a triple, home (4) on a home run, else first.
int baseOfReach(ReachCode code);

// Reaches on a ball put in play, which ask where the ball was hit.
bool isBattedBallReach(ReachCode code);
