/*
 * Recolours a connected area of an image in place, one horizontal run at a time, keeping the
 * points still to visit on a stack instead of recursing. The fill colour doubles as the mark of a
 * visited pixel: it stops the fill just as the border does, and that is what ends the loop.
 */
#include "kit/qt/flood_fill.h"

#include <algorithm>
#include <vector>

void floodFill(QImage& image, QPoint seed, QColor fill, QColor border) {
    if (!image.rect().contains(seed)) {
        return;
    }
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    const QRgb borderColour = border.rgb();
    // Read and written row by row as QImage::pixel() and setPixel() would:
    // a pixel without alpha counts as opaque.
    const QRgb opaque = image.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
    const QRgb fillColour = fill.rgba() | opaque;
    const auto row = [&image](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    const auto stops = [&](int x, int y) {
        const QRgb pixel = row(y)[x] | opaque;
        // The border is matched whatever the pixel's alpha, the fill colour with its alpha.
        return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == borderColour ||
               pixel == fillColour;
    };
    if (stops(seed.x(), seed.y())) {
        return;
    }
    // Span filling: each popped point fills its row segment and queues the
    // rows above and below.
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        const int y = point.y();
        // Another run may have filled this point since it was queued.
        if (stops(point.x(), y)) {
            continue;
        }
        int left = point.x();
        while (left > 0 && !stops(left - 1, y)) {
            --left;
        }
        int right = point.x();
        while (right + 1 < image.width() && !stops(right + 1, y)) {
            ++right;
        }
        std::fill(row(y) + left, row(y) + right + 1, fillColour);
        for (const int next : {y - 1, y + 1}) {
            if (next < 0 || next >= image.height()) {
                continue;
            }
            for (int x = left; x <= right; ++x) {
                // Only the first open pixel of each stretch is queued: with columns 3 to 9 open
                // except 6, that is 3 and 7.
                if (!stops(x, next) && (x == left || stops(x - 1, next))) {
                    pending.emplace_back(x, next);
                }
            }
        }
    }
}
