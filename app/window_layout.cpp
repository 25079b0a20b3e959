/*
 * Plain arithmetic from sizes to rectangles, with no state kept; splash and pane widths obtained
 * by subtraction are clamped at zero.
 */
#include "app/window_layout.h"

#include <algorithm>

PixelRect mainWindowPlacement(const PixelRect& desktop) {
    const int right = desktop.x + desktop.width;
    const int bottom = desktop.y + desktop.height;
    return {desktop.x + 20, desktop.y + 20, right - 50, bottom - 50};
}

PixelRect splashPlacement(const PixelRect& desktop, int pictureWidth, int pictureHeight) {
    const int shown = std::max(0, pictureWidth - kSplashHiddenColumns);
    // Centring uses the full picture width: on a 1000-pixel desktop at x 0, a 400-pixel picture
    // starts at 300 and shows 390.
    return {desktop.x + (desktop.width - pictureWidth) / 2,
            desktop.y + (desktop.height - pictureHeight) / 2, shown, pictureHeight};
}

PaneLayout paneLayout(int clientWidth, int clientHeight, int lineWidth) {
    const int height = std::max(0, clientHeight);
    return {{0, 0, lineWidth, height},
            {lineWidth, 0, std::max(0, clientWidth - lineWidth), height}};
}
