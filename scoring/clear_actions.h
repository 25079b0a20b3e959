#pragma once

#include "scoring/scoring_context.h"

// Taking actions back on the working copy. Moves already made to other
// runners stay; they are taken back in those runners' own at-bats.
// `outNumberAtOpen` is the out number the at-bat had when the panel opened.

// Clear Last: undoes the latest action by its kind and drops it from the list.
void clearLastAction(ScoringContext& context, AtBat& batter, int16_t outNumberAtOpen);

// Clear All: back to a new at-bat, keeping the players, the inning and the
// out number of the panel's opening.
void clearAllActions(AtBat& batter, int16_t outNumberAtOpen);
