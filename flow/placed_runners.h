#pragma once

#include "data/game_document.h"

#include <cstdint>
#include <vector>

// The runners the extra-inning rule puts on base (game_rules.h). Each is an
// at-bat record of his own at the start of his side's half, before the
// leadoff man's: he holds a base and is scored like any runner from there,
// but he did not bat, so he takes no place in the batting order.

// The placed runners among atBats[0, end): the batting order does not count
// them.
int16_t placedBefore(const std::vector<AtBat>& atBats, int end);

// A placed runner still on the base he was put on, with nothing recorded.
bool untouchedPlacedRunner(const AtBat& atBat);

// How many placed runners open the half whose first at-bat is `first`.
int16_t placedAtStart(const std::vector<AtBat>& atBats, int first);

// The at-bats of the runners the rule puts on base for the side's half of
// `inning` (0-based), whose leadoff man bats in `leadoffSlot` of a batting
// order `order` long: the batter before him goes to second, the one before
// that to first when two are placed. The lead runner first, as runners
// stand in the array. Empty when the rule does not reach the inning.
std::vector<AtBat> placedRunnersFor(const GameDocument& document, Side side, int16_t inning,
                                    int leadoffSlot, int order, const Player& pitcher);
