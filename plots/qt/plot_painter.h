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
// second and third.
struct PlotPlacement {
    std::array<QRect, 3> pictures;
    // Where a point's plus sign goes on copy k.
    std::function<PlotMarker(PlotPoint point, int copy)> marker;
};

inline constexpr const char* kPlotLabels[3] = {"Hits & On Base", "Ground & Fly Outs", "Combined"};

void paintPlotPictures(QPainter& painter, const QImage& field, const PlotPlacement& placement);
void paintPlotMarkers(QPainter& painter, const PlotContext& context,
                      const PlotPlacement& placement);
// "%s vs. %s" with the batter's and the pitcher's names.
QString plotTitle(const PlotContext& context);
