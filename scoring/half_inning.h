#pragma once

#include "data/game_document.h"
#include "data/program_state.h"

#include <array>
#include <cstdint>

// Questions about the half-inning being scored: the side at bat is the
// visitors while `topHalf` is 1, and the inning is `currentInning`. Only the
// stored at-bats count; the batter being scored is not among them.

Side battingSide(const ProgramValues& values);

// Array indexes of the batting side's runners still on base, in batting order.
struct RunnersOnBaseList {
    std::array<int16_t, 3> index{};
    int count = 0;
};

// At most three: a base holds one runner.
RunnersOnBaseList RunnersOnBase(const GameDocument& document, const ProgramValues& values);

// Outs recorded on the stored at-bats of the half-inning.
int16_t OutsInHalfInning(const GameDocument& document, const ProgramValues& values);
