#pragma once

#include "stats/stats_context.h"

#include <span>
#include <string_view>

// The Sort By choices of the Statistics window, in list order. A key reads
// one value of a row; "Earned Runs" and "ERA" sort lowest first, every other
// key highest first.
struct BattingSortKey {
    std::string_view name;
    double (*value)(const BattingStats&);
};

struct PitchingSortKey {
    std::string_view name;
    double (*value)(const PitchingStats&);
    bool lowestFirst;
};

std::span<const BattingSortKey> battingSortKeys();
std::span<const PitchingSortKey> pitchingSortKeys();

inline constexpr int kDefaultBattingSort = 2;   // "Batting Avg"
inline constexpr int kDefaultPitchingSort = 23; // "ERA"

// The index of the key called `name` in the shown table's list, or -1.
int sortKeyNamed(bool batting, std::string_view name);

// Orders the table chosen by `showBatting` by the key at `key`, TEAM TOTALS
// kept last. A selection sort: among equal keys the row met first in the
// present order comes first, as the scorer saw them before.
void SortStatistics(StatsContext& context, int key);
