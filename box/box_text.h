#pragma once

#include "box/box_score.h"

#include <string>

// The box score as a newspaper prints it, in fixed columns: the line score,
// each team's batters (AB R H RBI BB SO) with its totals and the lettered
// notes of pinch hitters and runners, each team's pitchers (IP H R ER BB SO
// HR BF P-S, the decision after the name), then the notes. UTF-8, every
// line ending with a newline. The name column is as wide as the box's
// longest entry, so the columns line up in any game.
std::string boxScoreText(const BoxScore& box);

// A batter's entry: "a-Hunter Pence ph-rf", a replacement indented a space.
std::string batterEntry(const BoxBatter& batter);
// The positions of a line as the box writes them, lower case: "ph-rf".
std::string positionsText(const BoxBatter& batter);
