/*
 * Adds up at-bats for the foot of each inning block, inningTotals passing every at-bat with an
 * inning in range to countCell, while teamRuns makes its own pass over the whole list whatever the
 * inning.
 */
#include "printing/inning_totals.h"

#include <algorithm>

namespace {

bool isHit(ReachCode code) {
    switch (code) {
    case ReachCode::Single:
    case ReachCode::Double:
    case ReachCode::Triple:
    case ReachCode::HomeRun:
    case ReachCode::Bunt:
        return true;
    default:
        return false;
    }
}

// An empty text counts as blank too, since all_of is true over no characters.
bool isBlankName(const PlayerName& name) {
    const std::string text = textOf(name);
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

void countCell(const AtBat& atBat, InningTotals& totals) {
    // Errors are counted ahead of the on-base test, so a charged fielder counts even when the
    // batter did not reach.
    for (const FielderEntry& fielder : atBat.errorFielders) {
        if (!isBlankName(fielder.name)) {
            ++totals.errors;
        }
    }
    if (atBat.onBase != 1) {
        return;
    }
    if (isHit(atBat.reachCode)) {
        ++totals.hits;
    }
    // Home is tested first, so one at-bat never adds both a run and a man left on base.
    if (atBat.base >= kHomePlate) {
        ++totals.runs;
    } else if (atBat.isOut != 1) {
        ++totals.leftOnBase;
    }
}

std::array<InningTotals, kInningCount> inningTotals(const std::vector<AtBat>& atBats) {
    std::array<InningTotals, kInningCount> totals{};
    for (const AtBat& atBat : atBats) {
        if (atBat.inning >= 0 && atBat.inning < kInningCount) {
            countCell(atBat, totals[static_cast<std::size_t>(atBat.inning)]);
        }
    }
    return totals;
}

int16_t teamRuns(const std::vector<AtBat>& atBats) {
    return static_cast<int16_t>(std::count_if(atBats.begin(), atBats.end(),
                                              [](const AtBat& a) { return a.base == kHomePlate; }));
}
