#pragma once

#include "flow/scoring_loop.h"

#include <string>
#include <vector>

// One player entering a place of his team's lineup during play: a sub
// record of an event file.
struct LineupEntry {
    Side side = Side::Visitor;
    std::string name; // as stored (Windows-1252)
    int16_t slot = 0; // 1..9, or 0 for the pitcher's place beside a designated hitter
    PositionCode position = PositionCode::Bench;
};

// Enters the sub records that stand together between two plays as one OK of
// the Lineup Changes dialog, so that a double switch or two fielders trading
// places is checked as a whole. False with `error` set, changing nothing,
// when the dialog would refuse it.
bool enterLineupChanges(ScoringLoop& loop, const std::vector<LineupEntry>& entries,
                        std::string& error);
