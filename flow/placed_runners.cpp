/*
 * Counts, recognises and builds the at-bat records of runners put on base by rule. The counting
 * functions tell such a record from a real at-bat by its reach code, which the builder sets from
 * the base.
 */
#include "flow/placed_runners.h"

#include <algorithm>

int16_t placedBefore(const std::vector<AtBat>& atBats, int end) {
    int16_t placed = 0;
    for (int i = 0; i < end && i < static_cast<int>(atBats.size()); ++i) {
        if (isPlacedRunner(atBats[static_cast<std::size_t>(i)].reachCode)) {
            ++placed;
        }
    }
    return placed;
}

bool untouchedPlacedRunner(const AtBat& atBat) {
    return isPlacedRunner(atBat.reachCode) && atBat.lastAction == -1 && atBat.isOut == 0 &&
           atBat.scored == 0 && atBat.base == (atBat.reachCode == ReachCode::PlacedOnFirst ? 1 : 2);
}

// Stops at the first record that is not a placed runner; a negative `first` counts as 0.
int16_t placedAtStart(const std::vector<AtBat>& atBats, int first) {
    int16_t placed = 0;
    for (int i = std::max(first, 0); i < static_cast<int>(atBats.size()) &&
                                     isPlacedRunner(atBats[static_cast<std::size_t>(i)].reachCode);
         ++i) {
        ++placed;
    }
    return placed;
}

std::vector<AtBat> placedRunnersFor(const GameDocument& document, Side side, int16_t inning,
                                    int leadoffSlot, int order, const Player& pitcher) {
    const std::vector<int16_t> bases = document.placedBases(inning);
    std::vector<AtBat> placed;
    // The lead runner first, as the runners of a half stand in the array:
    // the batter just before the leadoff man on second, the one before him
    // on first.
    for (std::size_t k = bases.size(); k-- > 0;) {
        const int back = static_cast<int>(bases.size() - k);
        // The slot wraps round the order, and adding `order` keeps the remainder from going
        // negative. Leadoff slot 1 in an order of 9 with back 1 gives -1, then 8, then slot 9;
        // back 2 gives slot 8.
        const int slot = ((leadoffSlot - 1 - back) % order + order) % order + 1;
        AtBat runner;
        runner.batter = document.batterForSlot(side, static_cast<int16_t>(slot));
        runner.runner = runner.batter;
        runner.pitcher = pitcher;
        runner.inning = inning;
        runner.onBase = 1;
        runner.base = bases[k];
        runner.reachCode = runner.base == 1 ? ReachCode::PlacedOnFirst : ReachCode::PlacedOnSecond;
        placed.push_back(runner);
    }
    return placed;
}
