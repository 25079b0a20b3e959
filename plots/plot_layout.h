#pragma once

#include "plots/plot_context.h"

// Where the three field pictures and their markers go, on screen and on the
// printed page. The pictures are 167 x 164; copy 0 shows the hits, copy 1 the
// outs, copy 2 both.

inline constexpr int kPlotPictureWidth = 167;
inline constexpr int kPlotPictureHeight = 164;
inline constexpr int kPlotViewWidth = 608;
inline constexpr int kPlotViewHeight = 230;
// The screen's pictures start this far down, below the title.
inline constexpr int kPlotViewTop = 36;

// A plus sign: its horizontal arm from (x1, y) to (x2, y), its vertical one
// from (x, y1) to (x, y2).
struct PlotMarker {
    int left = 0;
    int right = 0;
    int y = 0;
    int x = 0;
    int bottom = 0;
    int top = 0;

    friend bool operator==(const PlotMarker&, const PlotMarker&) = default;
};

// The left edge of copy `k` in the screen's view.
int plotViewCopyLeft(int k);
PlotMarker screenMarker(PlotPoint point, int copyLeft);

// The printed page: u = PW / 40, top = PH / 10, the largest whole scale d
// up to PW / 501 that leaves the pictures room below the top.
struct PlotPageLayout {
    int unit = 0;
    int top = 0;
    int scale = 0;
    int left = 0;

    int copyLeft(int k) const { return left + kPlotPictureWidth * scale * k; }
};
PlotPageLayout plotPageLayout(int pageWidth, int pageHeight);
// On paper the outline picture's diamond lies 8 units lower than the
// screen's, so markers move down with it.
PlotMarker paperMarker(PlotPoint point, int copyLeft, const PlotPageLayout& page);
