#pragma once

#include "data/game_document.h"

#include <optional>
#include <vector>

// Where the batting side's at-bats stand on the scorecard: one row per
// batting slot, one column per time through the order in an inning.

inline constexpr int kCellWidth = 50;
inline constexpr int kCellHeight = 48;

struct ScorecardCell {
    int index = 0; // in the side's at-bat array
    int column = 0;
    int row = 0; // batting order - 1
    int16_t inning = 0;
    bool closesHalf = false; // the last at-bat of a half with its inning mark
    bool current = false;    // the at-bat the panel shows
};

// Every at-bat of `side`, in array order. A new column starts with a new
// inning, and within an inning when the order comes around to the half's
// first batter again.
std::vector<ScorecardCell> scorecardCells(const GameDocument& document, Side side,
                                          int currentIndex);
// The same over `atBats` in place of the side's stored ones: the scorecard
// shows the at-bat being scored as it stands, stored or not yet.
std::vector<ScorecardCell> scorecardCells(const std::vector<AtBat>& atBats,
                                          const GameDocument& document, Side side,
                                          int currentIndex);

// The at-bat under a double click: `x` counted from the scorecard's left
// edge (scrolling included), `y` from its top with the rows scrolled away
// (`firstRow`) added back. Borders belong to no cell.
std::optional<int> atBatAtPoint(const std::vector<ScorecardCell>& cells, int x, int y,
                                int headerHeight, int firstRow);
