#pragma once

#include "plots/plot_spots.h"

#include <string>
#include <vector>

// A batter's hit chart as an SVG picture: the field of the Scatter Plots
// (its picture's size and bases), his hits as green dots and his outs as
// red squares at their spots, a spot hit more than once marked with how
// often. The SVG is inline markup for an HTML page and holds no text of a
// file's.
std::string hitChartSvg(const std::vector<PlotSpot>& hits, const std::vector<PlotSpot>& outs);
