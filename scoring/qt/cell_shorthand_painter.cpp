/*
 * Draws one at-bat's marks and texts in a cell, taking every place and size from the CellGeometry
 * it is given. paintCellShorthand moves the painter to the cell's corner, has paintCellMarks lay
 * the lines, then draws the texts from cellTexts over them. Both save and restore the painter, so
 * the caller's pen, brush and position survive. The only state kept between calls is a store of
 * ready-drawn out circles.
 */
#include "scoring/qt/cell_shorthand_painter.h"

#include "kit/qt/whole_pixels.h"
#include "scoring/batter_out.h"
#include "scoring/on_base.h"
#include "scoring/qt/scorecard_cell_texts.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <QPainter>

namespace {

QPoint hitPoint(const CellGeometry& g, const AtBat& atBat) {
    // Multiplying before dividing matters in whole numbers: 25 / 83 taken first would be 0 and put
    // every ball at the offset.
    return {atBat.hitX * g.hitScaleX.first / g.hitScaleX.second + g.hitOffset.x(),
            atBat.hitY * g.hitScaleY.first / g.hitScaleY.second + g.hitOffset.y()};
}

// Unsmoothed, a black mark lays plain black pixels whatever is under it:
// drawn once, its pixels can be copied into every box.
bool copiesMarks(const QPainter& p) {
    return drawsWholePixels(p) && !p.testRenderHint(QPainter::Antialiasing);
}

// The out circle, the dearest of the marks and the same in every box.
void drawOutCircle(QPainter& p, const CellGeometry& g) {
    const QPen pen(Qt::black, g.outCirclePen);
    if (!copiesMarks(p)) {
        p.setPen(pen);
        p.drawEllipse(g.outCircle);
        return;
    }
    // The pen straddles the ellipse's edge, so the image needs a margin or the stroke would be
    // clipped. With corners (37, 34) and (48, 46) and a pen of 2, it covers (35, 32) to (50, 48).
    const QRect around =
        g.outCircle.adjusted(-g.outCirclePen, -g.outCirclePen, g.outCirclePen, g.outCirclePen);
    // Kept until the program ends, one image for each place, size and pen width. It is shared by
    // all callers, so painting must stay on one thread at a time.
    static std::map<std::tuple<int, int, int, int, int>, QImage> drawn;
    const auto key =
        std::make_tuple(around.x(), around.y(), around.width(), around.height(), g.outCirclePen);
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        QImage circle(around.size(), QImage::Format_ARGB32_Premultiplied);
        circle.fill(Qt::transparent);
        QPainter stamp(&circle);
        stamp.translate(-around.topLeft());
        stamp.setPen(pen);
        stamp.drawEllipse(g.outCircle);
        // The painter must let go of the image before it is moved into the map.
        stamp.end();
        found = drawn.emplace(key, std::move(circle)).first;
    }
    p.drawImage(around.topLeft(), found->second);
}

} // namespace

// The shift applies to the bases, the placed runner's square and the out stubs. The out circle,
// the backwards K and the ball's end of the hit line stay where they are.
void paintCellMarks(QPainter& p, const CellGeometry& g, const AtBat& atBat, QPoint diamondShift) {
    const auto base = [&](int k) { return g.bases[static_cast<std::size_t>(k)] + diamondShift; };
    const QPen path(Qt::black, g.pathPen);
    const auto hitLine = [&] {
        p.setPen(g.hitLinePen);
        p.drawLine(base(0), hitPoint(g, atBat));
        p.setPen(path);
    };
    p.save();
    p.setPen(path);
    p.setBrush(Qt::NoBrush);
    if (atBat.onBase == 1) {
        // A runner the extra-inning rule placed ran no base before his own:
        // his path starts there, at a filled square of its own.
        const bool placed = isPlacedRunner(atBat.reachCode);
        const int from = placed ? baseOfReach(atBat.reachCode) : 0;
        if (from == 0) {
            p.drawLine(base(0), base(1));
        }
        // First to second, second to third, third home.
        for (int k = std::max(2, from + 1); k <= 4 && atBat.base >= k; ++k) {
            // Base 4 is home again, hence k % 4. With from at 2 and base at 4, k takes 3 and 4:
            // second to third, then third to home.
            p.drawLine(base(k - 1), base(k % 4));
        }
        if (placed) {
            // Grows with the path so that it stands out: a pen of 2 gives 8 pixels, a pen of 4
            // gives 14.
            const int side = 3 * g.pathPen + 2;
            const QPoint at = base(from);
            p.fillRect(QRect(at.x() - side / 2, at.y() - side / 2, side, side), Qt::black);
        }
        if (isBattedBallReach(atBat.reachCode)) {
            hitLine();
        }
    }
    if (atBat.isOut == 1) {
        drawOutCircle(p, g);
        // Drawing the circle may have left its own pen set.
        p.setPen(path);
        if (atBat.outCode == OutCode::StrikeOutLooking) {
            // The K written backwards: called out on strikes.
            p.setPen(QPen(Qt::black, g.heavyPen));
            for (const QLine& line : g.backwardsK) {
                p.drawLine(line);
            }
            p.setPen(path);
        } else if (atBat.outCode != OutCode::StrikeOutSwinging) {
            // A swinging strikeout gets no line here. The clamp keeps the index within the four
            // stubs: a base of 4 uses third's.
            const QLine stub =
                g.outStubs[static_cast<std::size_t>(std::clamp<int>(atBat.base, 0, 3))];
            p.drawLine(stub.translated(diamondShift));
        }
        if (g.hitLineOnOuts && isBattedBallOut(atBat.outCode)) {
            hitLine();
        }
    }
    p.restore();
}

void paintCellShorthand(QPainter& painter, QPoint origin, const CellGeometry& geometry,
                        const AtBat& atBat, QPoint diamondShift) {
    painter.save();
    painter.translate(origin);
    paintCellMarks(painter, geometry, atBat, diamondShift);
    // paintCellMarks has put back the caller's pen, which may be of another colour.
    painter.setPen(Qt::black);
    for (const CellText& shown : cellTexts(atBat, geometry)) {
        shown.face->draw(painter, shown.at, shown.text);
    }
    painter.restore();
}
