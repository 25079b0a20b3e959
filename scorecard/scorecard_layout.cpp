/*
 * Works out which box of the scorecard each at-bat takes and which at-bat a point falls on. One
 * pass over the array carries the column from each at-bat to the next, so a place depends on the
 * at-bats before it and the array must be in playing order. atBatAtPoint then tests a point
 * against the finished cells, and the index it returns leads back into the same array. Nothing is
 * kept between calls.
 */
#include "scorecard/scorecard_layout.h"

#include <algorithm>

namespace {

// Null for an inning outside 0 to kInningCount - 1. Such an at-bat still gets a cell, but it is
// never marked as closing a half.
const HalfInningEntry* halfOf(const GameDocument& document, Side side, int16_t inning) {
    if (inning < 0 || inning >= kInningCount) {
        return nullptr;
    }
    return &document.innings[static_cast<std::size_t>(inning)].half(side);
}

} // namespace

std::vector<ScorecardCell> scorecardCells(const GameDocument& document, Side side,
                                          int currentIndex) {
    return scorecardCells(document.atBats(side), document, side, currentIndex);
}

std::vector<ScorecardCell> scorecardCells(const std::vector<AtBat>& atBats,
                                          const GameDocument& document, Side side,
                                          int currentIndex) {
    std::vector<ScorecardCell> cells;
    cells.reserve(atBats.size());
    int column = 0;
    // The rows of the column's placed runners: one of them coming up to bat
    // in the same inning needs the next column.
    std::vector<int16_t> placedRows;
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        const AtBat& atBat = atBats[i];
        const int index = static_cast<int>(i);
        const HalfInningEntry* half = halfOf(document, side, atBat.inning);
        if (i > 0) {
            const AtBat& previous = atBats[i - 1];
            // With slot 4 placed on base and slots 5 to 9 and 1 to 3 batting after it in one
            // column, slot 4 coming up finds its box taken and opens the next column.
            const bool placedHere = !isPlacedRunner(atBat.reachCode) &&
                                    std::find(placedRows.begin(), placedRows.end(),
                                              atBat.batter.battingOrder) != placedRows.end();
            // One step even when the inning number jumps by more, so an inning without at-bats
            // leaves no empty column.
            if (atBat.inning > previous.inning) {
                ++column;
                placedRows.clear();
            } else if (placedHere ||
                       (half != nullptr && index != half->firstAtBat && half->firstAtBat >= 0 &&
                        static_cast<std::size_t>(half->firstAtBat) < atBats.size() &&
                        atBat.batter.battingOrder ==
                            atBats[static_cast<std::size_t>(half->firstAtBat)]
                                .batter.battingOrder)) {
                ++column; // the order came around again
                placedRows.clear();
            }
        }
        if (isPlacedRunner(atBat.reachCode)) {
            placedRows.push_back(atBat.batter.battingOrder);
        }
        ScorecardCell cell;
        cell.index = index;
        cell.column = column;
        cell.row = atBat.batter.battingOrder - 1;
        cell.inning = atBat.inning;
        cell.closesHalf = half != nullptr && half->closed == 1 && half->lastAtBat == index;
        cell.current = index == currentIndex;
        cells.push_back(cell);
    }
    return cells;
}

std::optional<int> atBatAtPoint(const std::vector<ScorecardCell>& cells, int x, int y,
                                int headerHeight, int firstRow) {
    // With a header of 20 and firstRow 2, y = 30 becomes 126, which lies between 116 and 164: row
    // 2.
    const int rowY = y + firstRow * kCellHeight;
    for (const ScorecardCell& cell : cells) {
        const bool inColumn = cell.column * kCellWidth < x && x < (cell.column + 1) * kCellWidth;
        const bool inRow = cell.row * kCellHeight + headerHeight < rowY &&
                           rowY < (cell.row + 1) * kCellHeight + headerHeight;
        if (inColumn && inRow) {
            return cell.index;
        }
    }
    return std::nullopt;
}
