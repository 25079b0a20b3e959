/*
 * Composes an at-bat's box as an image and copies it to the target. cellImage starts from the
 * plain or the highlight picture, shades the diamond of a runner who came home, draws the
 * shorthand and floods the count boxes last. The inning mark goes straight onto the target
 * instead, as it reaches beyond the box.
 */
#include "scorecard/qt/scorecard_cell_painter.h"

#include "kit/qt/flood_fill.h"
#include "kit/qt/pictures.h"
#include "resources/picture_geometry.h"
#include "scoring/qt/cell_shorthand_painter.h"

#include <QPainter>

namespace {

const QColor kFillGrey(128, 128, 128);

// A null picture is replaced by a white box of the cell's size; either way the result is ARGB32.
QImage blankCell(Picture picture) {
    QImage image = pictureImage(picture);
    if (image.isNull()) {
        image = QImage(cell_picture::kWidth, cell_picture::kHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

ScorecardCellPainter::ScorecardCellPainter()
    : m_cell(blankCell(Picture::Cell)), m_highlight(blankCell(Picture::CellHighlight)) {}

void ScorecardCellPainter::paintCell(QPainter& target, QPoint origin, const AtBat& atBat,
                                     bool current) const {
    target.drawImage(origin, cellImage(atBat, current));
}

void ScorecardCellPainter::paintHalfEnd(QPainter& target, QPoint origin) {
    target.save();
    target.setPen(QPen(Qt::red, 2));
    // The slash has its midpoint at (50, 48), the corner of a 50 x 48 box, so it runs 5 pixels
    // past the box each way.
    target.drawLine(origin + QPoint(45, 53), origin + QPoint(55, 43));
    target.restore();
}

QImage ScorecardCellPainter::cellImage(const AtBat& atBat, bool current) const {
    using namespace cell_picture;
    // QImage shares its pixels until a copy is changed, so drawing here leaves the two stored
    // pictures blank.
    QImage image = current ? m_highlight : m_cell;
    const int d = current ? kHighlightShift : 0;
    static const CellGeometry screen = screenCellGeometry();
    if (atBat.onBase == 1 && atBat.base >= kHomePlate) {
        // The diamond is filled inside the runner's path alone, before the
        // hit line crosses the path and lets the grey out over the box.
        AtBat path;
        path.onBase = 1;
        path.base = atBat.base;
        {
            QPainter painter(&image);
            paintCellMarks(painter, screen, path, QPoint(d, d));
        }
        // With home at (25, 32) and second at (25, 20), the seed (25, 26) is the middle of the
        // diamond; on the highlight it is (27, 28).
        floodFill(image, QPoint(25 + d, 26 + d), kFillGrey);
    }
    {
        QPainter painter(&image);
        paintCellShorthand(painter, QPoint(0, 0), screen, atBat, QPoint(d, d));
    }
    for (int j = 0; j < std::min<int>(atBat.strikes, 2); ++j) {
        const auto box = strikeBox(j);
        floodFill(image, QPoint(box.x, box.y), kFillGrey);
    }
    // The seeds for three balls are (46, 1), (46, 5) and (46, 9); a fourth ball has no box.
    for (int j = 0; j < std::min<int>(atBat.balls, kCountRows); ++j) {
        const auto box = ballBox(j);
        floodFill(image, QPoint(box.x, box.y), kFillGrey);
    }
    return image;
}
