#pragma once

#include "plots/plot_context.h"
#include "plots/plot_layout.h"

#include <array>
#include <functional>

#include <QImage>
#include <QRect>

class QPainter;

// The three field pictures with their markers, on screen and on paper
// alike: hits in red on the first and third copy, outs in blue on the
// second and third, the hits above the outs. A spot of several balls is one
// marker with their number beside it.
struct PlotPlacement {
    std::array<QRect, 3> pictures;
    // Where a point's plus sign goes on copy k.
    std::function<PlotMarker(PlotPoint point, int copy)> marker;
    // The height of the counts, in the painter's units.
    int countPixels = 10;
};

inline constexpr const char* kPlotLabels[3] = {"Hits & On Base", "Ground & Fly Outs", "Combined"};

void paintPlotPictures(QPainter& painter, const QImage& field, const PlotPlacement& placement);
void paintPlotMarkers(QPainter& painter, const PlotContext& context,
                      const PlotPlacement& placement);
// "%s vs. %s" with the batter's and the pitcher's names.
QString plotTitle(const PlotContext& context);
