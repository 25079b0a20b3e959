/*
 * Keeps an at-bat's action list within its array and splits a side's at-bats into halves.
 */
#include "data/at_bat.h"

void NewAtBat(AtBat& atBat) {
    atBat = AtBat{};
}

bool actionListFull(const AtBat& atBat) {
    return atBat.lastAction >= kMaxActions - 1;
}

bool AppendAction(AtBat& atBat, ScoringAction action) {
    // An index below -1 is refused too, since -2 would write before the array.
    if (actionListFull(atBat) || atBat.lastAction < -1) {
        return false;
    }
    ++atBat.lastAction;
    atBat.actions[atBat.lastAction] = action;
    return true;
}

std::vector<std::pair<int, int>> halvesOf(std::span<const AtBat> atBats) {
    std::vector<std::pair<int, int>> halves;
    const int count = static_cast<int>(atBats.size());
    for (int first = 0; first < count;) {
        int end = first + 1;
        // Only neighbours are compared: innings 1, 1, 2 give (0, 2) and (2, 3).
        while (end < count && atBats[static_cast<std::size_t>(end)].inning ==
                                  atBats[static_cast<std::size_t>(first)].inning) {
            ++end;
        }
        halves.emplace_back(first, end);
        first = end;
    }
    return halves;
}
