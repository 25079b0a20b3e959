/*
 * Keeps each half-inning as an inclusive range of indices into its side's at-bat array. closeHalf
 * fixes where a range ends, and outsInHalf and skipCount later read those ends. `inning` is
 * 0-based and must be a valid table index, except in skipCount, which stops at kInningCount.
 */
#include "flow/half_innings.h"

#include <algorithm>

bool endedWithBatterAtPlate(const AtBat& atBat) {
    return atBat.isOut == 0 && atBat.base <= 0;
}

int16_t outsInHalf(const GameDocument& document, Side side, int16_t inning) {
    const auto& atBats = document.atBats(side);
    const auto& half = document.innings[static_cast<std::size_t>(inning)].half(side);
    int16_t outs = 0;
    const int end = std::min<int>(half.lastAtBat, static_cast<int>(atBats.size()) - 1);
    for (int i = std::max<int>(half.firstAtBat, 0); i <= end; ++i) {
        if (atBats[static_cast<std::size_t>(i)].isOut != 0) {
            ++outs;
        }
    }
    return outs;
}

int16_t skipCount(const GameDocument& document, Side side, int16_t inning) {
    const auto& atBats = document.atBats(side);
    int16_t skips = 0;
    for (int j = 0; j < inning && j < kInningCount; ++j) {
        const int16_t last = document.innings[static_cast<std::size_t>(j)].half(side).lastAtBat;
        // An empty half, with lastAtBat -1, adds no skip.
        if (last >= 0 && last < static_cast<int>(atBats.size()) &&
            endedWithBatterAtPlate(atBats[static_cast<std::size_t>(last)])) {
            ++skips;
        }
    }
    return skips;
}

void closeHalf(GameDocument& document, Side side, int16_t inning) {
    auto& atBats = document.atBats(side);
    auto& half = document.innings[static_cast<std::size_t>(inning)].half(side);
    int16_t i = document.lastAtBatUpTo(side, inning);
    // Only the array's last element is dropped, so indices held by other halves stay valid. With
    // firstAtBat 12 and blank at-bats at 14 and 15, both go and lastAtBat becomes 13. A placed
    // runner stays though his at-bat has no action.
    while (i > half.firstAtBat && i == static_cast<int>(atBats.size()) - 1 &&
           atBats[static_cast<std::size_t>(i)].lastAction == -1 &&
           !isPlacedRunner(atBats[static_cast<std::size_t>(i)].reachCode)) {
        atBats.pop_back();
        --i;
    }
    half.lastAtBat = i;
    half.closed = 1;
    if (i >= 0 && i < static_cast<int>(atBats.size()) &&
        endedWithBatterAtPlate(atBats[static_cast<std::size_t>(i)])) {
        ++half.unfinishedEnds;
    }
}

void emptyHalf(HalfInningEntry& half) {
    half.firstAtBat = 0;
    // With firstAtBat 0, this makes the loop in outsInHalf run zero times. unfinishedEnds keeps
    // its value.
    half.lastAtBat = -1;
    half.closed = 0;
}
