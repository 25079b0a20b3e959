/*
 * Works out how wide each inning's block must be on one team's sheet. For each inning the span of
 * at-bats and the busiest batting slot both give a number of cells, and the larger wins. The
 * widths are summed from the left, so each block starts where the one before it ends, and a wider
 * inning pushes all later ones right.
 */
#include "printing/column_blocks.h"

#include "printing/sheet_geometry.h"

#include <algorithm>

namespace {

// These bounds keep both indexes inside TimesUp, whose slots run from 0 to 20.
bool onSheet(const AtBat& atBat) {
    return atBat.inning >= 0 && atBat.inning < kInningCount && atBat.batter.battingOrder >= 1 &&
           atBat.batter.battingOrder <= 20;
}

// The index of the half's last at-bat: as stored, or, while the half is
// still open, the last at-bat of that inning the side has.
int lastAtBatOfHalf(const HalfInningEntry& half, const std::vector<AtBat>& atBats, int inning) {
    if (half.lastAtBat >= half.firstAtBat) {
        return half.lastAtBat;
    }
    // Stays as stored when the side has no at-bat in the inning.
    int last = half.lastAtBat;
    for (int i = std::max<int>(half.firstAtBat, 0); i < static_cast<int>(atBats.size()); ++i) {
        if (atBats[static_cast<std::size_t>(i)].inning == inning) {
            last = i;
        }
    }
    return last;
}

} // namespace

int ColumnBlocks::cells(int inning) const {
    return (right[static_cast<std::size_t>(inning)] - start(inning)) / sheet::kCellWidth;
}

TimesUp timesUpByInning(const std::vector<AtBat>& atBats) {
    TimesUp times{};
    for (const AtBat& atBat : atBats) {
        if (onSheet(atBat)) {
            ++times[static_cast<std::size_t>(atBat.inning)]
                   [static_cast<std::size_t>(atBat.batter.battingOrder)];
        }
    }
    return times;
}

ColumnBlocks columnBlocks(const GameDocument& game, Side side, int gridLeft) {
    const std::vector<AtBat>& atBats = game.atBats(side);
    // At least 1, because the span is divided by it below.
    const int batterCount = std::max<int>(game.team(side).header.batterCount, 1);
    const TimesUp times = timesUpByInning(atBats);
    ColumnBlocks blocks;
    blocks.gridLeft = gridLeft;
    int x = gridLeft;
    for (int i = 0; i < kInningCount; ++i) {
        const HalfInningEntry& half = game.innings[static_cast<std::size_t>(i)].half(side);
        const int span = lastAtBatOfHalf(half, atBats, i) - half.firstAtBat;
        const auto& slots = times[static_cast<std::size_t>(i)];
        const int mostTimesUp = *std::max_element(slots.begin(), slots.end());
        // With 9 batters, at-bats 10 to 20 give a span of 10 and 10 / 9 + 1 = 2 cells. A slot that
        // came up three times would raise that to 3, and an empty inning still gets 1.
        const int k = std::max({span / batterCount + 1, mostTimesUp, 1});
        x += k * sheet::kCellWidth;
        blocks.right[static_cast<std::size_t>(i)] = x;
    }
    return blocks;
}
