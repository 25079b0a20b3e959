#pragma once

#include "data/game_document.h"

#include <array>
#include <cstdint>
#include <vector>

// What the foot of each inning's block on the printed sheet adds up, counted
// from the cells drawn for that inning.
struct InningTotals {
    int16_t runs = 0;
    int16_t hits = 0;
    int16_t errors = 0;
    int16_t leftOnBase = 0;

    friend bool operator==(const InningTotals&, const InningTotals&) = default;
};

// Adds one at-bat's cell to its inning's totals: an error for each charged
// fielder, a hit for a single, bunt single, double, triple or home run, a run
// when the batter came all the way round, left on base when he reached and
// was neither retired nor brought home.
void countCell(const AtBat& atBat, InningTotals& totals);

// The totals of all 40 innings over one side's at-bats.
std::array<InningTotals, kInningCount> inningTotals(const std::vector<AtBat>& atBats);

// A team's runs: its at-bats whose batter reached home.
int16_t teamRuns(const std::vector<AtBat>& atBats);
