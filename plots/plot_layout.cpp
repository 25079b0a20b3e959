/*
 * Pure arithmetic that places the three field copies and turns a picture point into the arms of a
 * plus sign, at fixed size on screen and at a whole-number scale on paper.
 */
#include "plots/plot_layout.h"

#include <algorithm>

namespace {
constexpr int kArm = 5;
}

int plotViewCopyLeft(int k) {
    // The spare width is split evenly: (608 - 501) / 2 = 53, so the copies start at 53, 220 and
    // 387.
    return (kPlotViewWidth - 3 * kPlotPictureWidth) / 2 + kPlotPictureWidth * k;
}

PlotMarker screenMarker(PlotPoint point, int copyLeft) {
    const int x = copyLeft + point.x;
    const int y = kPlotViewTop + point.y;
    return {x - kArm, x + kArm, y, x, y + kArm, y - kArm};
}

PlotPageLayout plotPageLayout(int pageWidth, int pageHeight) {
    PlotPageLayout page;
    page.unit = pageWidth / 40;
    page.top = pageHeight / 10;
    page.scale = pageWidth / (3 * kPlotPictureWidth);
    // Width sets the first scale and height may lower it. A 3000 x 600 page starts at 5 with 540
    // units below the top, and 820 and 656 do not fit but 492 does, giving scale 3.
    while (page.scale > 1 && pageHeight - page.top < page.scale * kPlotPictureHeight) {
        --page.scale;
    }
    // A page narrower than 501 units divides to 0, which would make the pictures vanish.
    page.scale = std::max(page.scale, 1);
    page.left = (pageWidth - 3 * kPlotPictureWidth * page.scale) / 2;
    return page;
}

PlotMarker paperMarker(PlotPoint point, int copyLeft, const PlotPageLayout& page) {
    const int d = page.scale;
    const int x = copyLeft + d * point.x;
    return {x - kArm * d,
            x + kArm * d,
            page.top + d * (point.y + 8),
            x,
            page.top + d * (point.y + 13),
            page.top + d * (point.y + 3)};
}
