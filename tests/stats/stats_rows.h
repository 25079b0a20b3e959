#pragma once

#include "stats/stats_context.h"

#include <string>

// Table rows built in code, with the ratios the sort keys read.

inline BattingStats batter(const std::string& name, int hits, int atBats) {
    BattingStats row;
    setText(row.name, name);
    row.H = hits;
    row.AB = atBats;
    row.AVG = atBats > 0 ? static_cast<float>(double(hits) / atBats) : 0.0f;
    return row;
}

inline PitchingStats pitcher(const std::string& name, int earned, int outs) {
    PitchingStats row;
    setText(row.name, name);
    row.ER = earned;
    row.outs = outs;
    row.ERA = outs > 0 ? static_cast<float>(earned * 9 / (outs / 3.0)) : 0.0f;
    return row;
}
