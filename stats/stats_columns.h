#pragma once

#include "stats/stats_context.h"

#include <array>
#include <string>
#include <string_view>

// The 25 columns of each table as the Statistics window and the printout
// show them: the headings and each row's values, ratios as the scorer reads
// them (.375, 1.00).

inline constexpr int kStatsColumns = 25;

// Column names of the batting table ("GP" .. "RBI") and the pitching table
// ("GS" .. "ERA").
const std::array<std::string_view, kStatsColumns>& battingColumnNames();
const std::array<std::string_view, kStatsColumns>& pitchingColumnNames();

// A ratio below 1 as ".375", one of 1 or more as "1.00" or "4.50".
std::string ratioText(double value);

std::array<std::string, kStatsColumns> battingCells(const BattingStats& row);
// Innings pitched show as outs / 3: 7 outs are "2.33".
std::array<std::string, kStatsColumns> pitchingCells(const PitchingStats& row);
