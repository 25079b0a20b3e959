/*
 * Draws an at-bat's lines, texts and out circle in cell coordinates, with positions and sizes
 * taken from the CellGeometry. paintCellShorthand moves the painter to the cell and sets the font,
 * pen and empty brush that drawOnBase and drawOut rely on; those two change the pen or font only
 * between save and restore. Reaching base, being out, RBIs and scoring are tested separately, so
 * one cell can carry several of them.
 */
#include "scorecard/qt/cell_shorthand_painter.h"

#include "app/qt/text_placement.h"
#include "scoring/batter_out.h"
#include "scoring/notation.h"
#include "scoring/on_base.h"

#include <QPainter>

namespace {

QString text(const std::string& shorthand) {
    return QString::fromStdString(shorthand);
}

// Multiplying before dividing keeps the precision of a whole-number scale: with 1 / 3 a hitX of 50
// gives 16, where dividing first would give 0.
QPoint hitPoint(const CellGeometry& g, const AtBat& atBat) {
    return {atBat.hitX * g.hitScaleX.first / g.hitScaleX.second + g.hitOffset.x(),
            atBat.hitY * g.hitScaleY.first / g.hitScaleY.second + g.hitOffset.y()};
}

void drawHitLine(QPainter& p, const CellGeometry& g, const AtBat& atBat) {
    p.save();
    p.setPen(QPen(g.hitLineColour, 1));
    p.drawLine(g.bases[0], hitPoint(g, atBat));
    p.restore();
}

void drawOnBase(QPainter& p, const CellGeometry& g, const AtBat& atBat) {
    // errorFielders[0] belongs to reaching base, so the fielder for advance k sits at k + 1.
    const auto advance = [&atBat](int k) {
        return text(advanceText(
            atBat.advanceCodes[static_cast<std::size_t>(k)],
            positionNumber(atBat.errorFielders[static_cast<std::size_t>(k + 1)].position)));
    };
    p.drawLine(g.bases[0], g.bases[1]);
    // A runner on third has base 3, so k = 0 and 1 draw the lines to second and third. Coming home
    // takes base 4, where (k + 2) % 4 leads back to bases[0].
    for (int k = 0; k < 3 && atBat.base >= k + 2; ++k) {
        // First to second, second to third, third home.
        p.drawLine(g.bases[static_cast<std::size_t>(k + 1)],
                   g.bases[static_cast<std::size_t>((k + 2) % 4)]);
        const QPoint at = g.advanceTexts[static_cast<std::size_t>(k)];
        drawTextAt(p, at.x(), at.y(), advance(k));
    }
    drawTextCentred(
        p, g.topCentreX, g.topTextY,
        text(reachText(atBat.reachCode, positionNumber(atBat.errorFielders[0].position))));
    if (isBattedBallReach(atBat.reachCode)) {
        drawHitLine(p, g, atBat);
    }
}

void drawOut(QPainter& p, const CellGeometry& g, const AtBat& atBat) {
    const QString number = QString::number(atBat.outNumber);
    QPoint corner = g.outCircleBottomRight;
    // In this case the size of a digit in the current font is added to the corner, so the circle
    // grows with the text.
    if (g.outCircleFitsDigit) {
        const QSize digit = p.fontMetrics().size(0, QStringLiteral("3"));
        corner += QPoint(digit.width(), digit.height());
    }
    p.save();
    p.setPen(QPen(Qt::black, g.outCirclePen));
    p.drawEllipse(QRect(g.outCircleTopLeft, corner));
    p.restore();
    drawTextAt(p, g.outNumber.x(), g.outNumber.y(), number);

    // Both kinds of strikeout return early: the K tells the whole out, and no stub, fielders or
    // hit line follow it.
    if (atBat.outCode == OutCode::StrikeOutSwinging) {
        p.save();
        p.setFont(programFont(QStringLiteral("Arial"), g.strikeOutPixels, 600));
        drawTextAt(p, g.strikeOutAt.x(), g.strikeOutAt.y(), QStringLiteral("K"));
        p.restore();
        return;
    }
    if (atBat.outCode == OutCode::StrikeOutLooking) {
        // The K written backwards: called out on strikes.
        p.save();
        p.setPen(QPen(Qt::black, g.heavyPen));
        for (const QLine& line : g.backwardsK) {
            p.drawLine(line);
        }
        p.restore();
        return;
    }
    // The clamp keeps the index within 0 to 3. At base 0 the out text is centred on its point; at
    // the others the point is where the text starts.
    const std::size_t base = static_cast<std::size_t>(std::clamp<int>(atBat.base, 0, 3));
    const QString how = text(outText(atBat.outCode));
    p.drawLine(g.outStubs[base]);
    const QPoint at = g.outTexts[base];
    if (base == 0) {
        drawTextCentred(p, at.x(), at.y(), how);
    } else {
        drawTextAt(p, at.x(), at.y(), how);
    }
    if (atBat.fielderCount > 0) {
        drawTextCentred(p, g.topCentreX, p.fontMetrics().height() + g.fieldersBelowLine,
                        text(fielderSequenceText(atBat)));
    }
    if (g.hitLineOnOuts && isBattedBallOut(atBat.outCode)) {
        drawHitLine(p, g, atBat);
    }
}

} // namespace

void paintCellShorthand(QPainter& painter, QPoint origin, const CellGeometry& geometry,
                        const AtBat& atBat) {
    painter.save();
    painter.translate(origin);
    painter.setFont(programFont(QStringLiteral("Arial"), geometry.textPixels, 400));
    painter.setPen(QPen(Qt::black, geometry.pathPen));
    painter.setBrush(Qt::NoBrush);
    if (atBat.onBase == 1) {
        drawOnBase(painter, geometry, atBat);
    }
    if (atBat.isOut == 1) {
        drawOut(painter, geometry, atBat);
    }
    if (atBat.rbi >= 1) {
        drawTextAt(painter, geometry.rbiAt.x(), geometry.rbiAt.y(),
                   geometry.rbiFormat.arg(atBat.rbi));
    }
    // Any earned value other than 1 is written as UE.
    if (atBat.scored == 1) {
        drawTextAt(painter, geometry.scoredAt.x(), geometry.scoredAt.y(),
                   atBat.earned == 1 ? QStringLiteral("ER") : QStringLiteral("UE"));
    }
    painter.restore();
}
