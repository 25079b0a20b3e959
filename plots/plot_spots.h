#pragma once

#include "plots/plot_context.h"

#include <vector>

// The points of a plot as the spots the field shows: a season's balls fall
// on few places of the picture (imported games use a table of them), so each
// place is one marker with how many balls fell there.
struct PlotSpot {
    PlotPoint point;
    int count = 0;

    friend bool operator==(const PlotSpot&, const PlotSpot&) = default;
};

// Each point once, in the order first met, with its number of balls.
std::vector<PlotSpot> plotSpots(const std::vector<PlotPoint>& points);
