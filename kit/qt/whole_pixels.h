#pragma once

#include <cmath>

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

// Whether the painter draws into pixels of its own (a window, an image) and
// is moved by whole pixels only: what it draws once can then be copied to
// another place and come out the same. Printers and PDFs keep their shapes
// and texts as such.
inline bool drawsWholePixels(const QPainter& painter) {
    const QTransform& placed = painter.worldTransform();
    return painter.paintEngine() != nullptr &&
           painter.paintEngine()->type() == QPaintEngine::Raster &&
           placed.type() <= QTransform::TxTranslate && placed.dx() == std::floor(placed.dx()) &&
           placed.dy() == std::floor(placed.dy());
}
