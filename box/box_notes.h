#pragma once

#include "box/box_score.h"

#include <vector>

// The notes under a box score, in the newspaper's order: 2B, 3B, HR (with
// the men on base, the inning and the pitcher), SF, SH, SB, CS, HBP, GIDP,
// E, DP, TP, LOB, WP, PB, BK, then the umpires, the field, the date and the
// start time. A heading with nothing to say is left out. The counts are the
// lines' of `box`; the rest is read from the game's at-bats.
std::vector<BoxNote> boxNotesOf(const GameDocument& game, const BoxScore& box);
