/*
 * Answers who is batting, who is on base and how many are out by scanning the batting side's
 * stored at-bats of the current inning afresh on each call, so an edit to those records shows in
 * the next answer.
 */
#include "scoring/half_inning.h"

Side battingSide(const ProgramValues& values) {
    return values.state.topHalf == 1 ? Side::Visitor : Side::Home;
}

RunnersOnBaseList RunnersOnBase(const GameDocument& document, const ProgramValues& values) {
    RunnersOnBaseList runners;
    const auto& atBats = document.atBats(battingSide(values));
    const auto [first, end] =
        document.atBatsOfInning(battingSide(values), values.state.currentInning);
    // Stopping at three keeps the write below inside the three-slot array even if the records hold
    // more runners.
    for (std::size_t i = first; i < end && runners.count < 3; ++i) {
        const AtBat& atBat = atBats[i];
        // A runner who scored has base 4 and drops out here without counting as an out.
        if (atBat.onBase == 1 && atBat.isOut == 0 && atBat.base < kHomePlate) {
            runners.index[static_cast<std::size_t>(runners.count++)] = static_cast<int16_t>(i);
        }
    }
    return runners;
}

int16_t OutsInHalfInning(const GameDocument& document, const ProgramValues& values) {
    const auto& atBats = document.atBats(battingSide(values));
    const auto [first, end] =
        document.atBatsOfInning(battingSide(values), values.state.currentInning);
    int16_t outs = 0;
    for (std::size_t i = first; i < end; ++i) {
        if (atBats[i].isOut == 1) {
            ++outs;
        }
    }
    return outs;
}
