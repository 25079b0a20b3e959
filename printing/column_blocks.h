#pragma once

#include "data/game_document.h"

#include <array>

// The column blocks of one team's printed sheet: one block per inning, one
// cell wide and one cell more for each time the batting order came around
// again in that team's half.
struct ColumnBlocks {
    int gridLeft = 0;
    // Right edge of inning i's block, in sheet units (`blockRight`).
    std::array<int, kInningCount> right{};

    int start(int inning) const { return inning == 0 ? gridLeft : right[inning - 1]; }
    int cells(int inning) const;
};

// The blocks of `side`'s halves of all 40 innings, from `gridLeft` on. A half
// is never narrower than the at-bats it holds: a half saved before its last
// at-bat was stored (`lastAtBat` still -1) spans the at-bats it has, and no
// batter's later times up in an inning run into the next inning's block.
ColumnBlocks columnBlocks(const GameDocument& game, Side side, int gridLeft);

// How many times each batting slot came up in each inning: [inning][slot],
// slots 1..20. At-bats outside those ranges are not counted.
using TimesUp = std::array<std::array<int, 21>, kInningCount>;
TimesUp timesUpByInning(const std::vector<AtBat>& atBats);
