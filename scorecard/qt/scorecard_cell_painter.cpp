#include "scorecard/qt/scorecard_cell_painter.h"

#include "app/qt/flood_fill.h"
#include "app/qt/pictures.h"
#include "app/qt/text_placement.h"
#include "resources/picture_geometry.h"
#include "scorecard/qt/scorecard_cell_texts.h"
#include "scoring/batter_out.h"
#include "scoring/on_base.h"

#include <QPainter>

namespace {

const QColor kFillGrey(128, 128, 128);

QImage blankCell(Picture picture) {
    QImage image = pictureImage(picture);
    if (image.isNull()) {
        image = QImage(cell_picture::kWidth, cell_picture::kHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QPoint point(PicturePoint p, int shift) {
    return {p.x + shift, p.y + shift};
}

// Where the scorer's picture put the ball, scaled from the panel's field
// picture into the box.
QPoint scaledHitLocation(const AtBat& atBat) {
    return {atBat.hitX * 25 / 83, atBat.hitY * 32 / 137};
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
    target.drawLine(origin + QPoint(45, 53), origin + QPoint(55, 43));
    target.restore();
}

QImage ScorecardCellPainter::cellImage(const AtBat& atBat, bool current) const {
    using namespace cell_picture;
    QImage image = current ? m_highlight : m_cell;
    const int d = current ? kHighlightShift : 0;
    const QPoint home = point(kHome, d);
    const QPoint first = point(kFirst, d);
    const QPoint second = point(kSecond, d);
    const QPoint third = point(kThird, d);
    const QPen path(Qt::black, 2);
    const QPen heavy(Qt::black, 3);
    const QPen hitLine(Qt::cyan, 1);
    {
        QPainter painter(&image);
        painter.setPen(path);
        if (atBat.onBase == 1) {
            painter.drawLine(home, first);
            if (atBat.base >= 2) {
                painter.drawLine(first, second);
            }
            if (atBat.base >= 3) {
                painter.drawLine(second, third);
            }
            if (atBat.base >= kHomePlate) {
                painter.drawLine(third, home);
            }
            if (isBattedBallReach(atBat.reachCode)) {
                painter.setPen(hitLine);
                painter.drawLine(home, scaledHitLocation(atBat));
                painter.setPen(path);
            }
        }

        if (atBat.isOut == 1) {
            painter.drawEllipse(scorecardOutCircle());
            if (atBat.outCode == OutCode::StrikeOutLooking) {
                // The K written backwards: called out on strikes.
                painter.setPen(heavy);
                painter.drawLine(QPoint(30, 16), QPoint(30, 34));
                painter.drawLine(QPoint(30, 27), QPoint(20, 16));
                painter.drawLine(QPoint(27, 24), QPoint(20, 34));
                painter.setPen(path);
            } else if (atBat.outCode != OutCode::StrikeOutSwinging) {
                switch (atBat.base) {
                case 0:
                    painter.drawLine(home, home + QPoint(4, -4));
                    break;
                case 1:
                    painter.drawLine(first, first + QPoint(-4, -4));
                    break;
                case 2:
                    painter.drawLine(second, second + QPoint(-4, 4));
                    break;
                default:
                    painter.drawLine(third, third + QPoint(4, 4));
                    break;
                }
            }
            if (isBattedBallOut(atBat.outCode)) {
                painter.setPen(hitLine);
                painter.drawLine(home, scaledHitLocation(atBat));
                painter.setPen(path);
            }
        }

        for (const CellText& shown : scorecardCellTexts(atBat)) {
            painter.setFont(shown.font);
            drawTextAt(painter, shown.at.x(), shown.at.y(), shown.text);
        }
    }
    if (atBat.onBase == 1 && atBat.base >= kHomePlate) {
        floodFill(image, QPoint(25 + d, 26 + d), kFillGrey);
    }
    for (int j = 0; j < std::min<int>(atBat.strikes, 2); ++j) {
        const auto box = strikeBox(j);
        floodFill(image, QPoint(box.x, box.y), kFillGrey);
    }
    for (int j = 0; j < std::min<int>(atBat.balls, kCountRows); ++j) {
        const auto box = ballBox(j);
        floodFill(image, QPoint(box.x, box.y), kFillGrey);
    }
    return image;
}
