#include "plots/qt/plot_painter.h"

#include "data/qt/record_text.h"
#include "kit/qt/text_placement.h"
#include "plots/plot_spots.h"

#include <QPainter>

namespace {

constexpr int kMarkerPen = 2;

const QColor kHitColour(255, 0, 0);
const QColor kOutColour(0, 0, 255);

void drawMarkers(QPainter& painter, const std::vector<PlotSpot>& spots, const QColor& colour,
                 const PlotPlacement& placement, std::initializer_list<int> copies) {
    painter.setPen(QPen(colour, kMarkerPen));
    for (const int copy : copies) {
        for (const PlotSpot& spot : spots) {
            const PlotMarker m = placement.marker(spot.point, copy);
            painter.drawLine(m.left, m.y, m.right, m.y);
            painter.drawLine(m.x, m.bottom, m.x, m.top);
        }
    }
}

// How many balls fell on a spot hit more than once, right of its marker:
// above the horizontal arm, or below it (the outs' counts in Combined, where
// the hits' counts sit above).
void drawCounts(QPainter& painter, const std::vector<PlotSpot>& spots, const QColor& colour,
                const PlotPlacement& placement, int copy, bool below) {
    const QFontMetrics metrics = painter.fontMetrics();
    for (const PlotSpot& spot : spots) {
        if (spot.count < 2) {
            continue;
        }
        const PlotMarker m = placement.marker(spot.point, copy);
        const QString count = QString::number(spot.count);
        const int left = m.right + kMarkerPen;
        const int top = below ? m.y : m.y - metrics.height();
        // A light plate, as under the labels: the count reads on grass and dirt.
        painter.fillRect(QRect(left, top, metrics.horizontalAdvance(count), metrics.height()),
                         QColor(255, 255, 255, 200));
        painter.setPen(colour);
        drawTextAt(painter, left, top, count);
    }
}

} // namespace

void paintPlotPictures(QPainter& painter, const QImage& field, const PlotPlacement& placement) {
    for (const QRect& picture : placement.pictures) {
        painter.drawImage(picture, field);
    }
}

void paintPlotMarkers(QPainter& painter, const PlotContext& context,
                      const PlotPlacement& placement) {
    const std::vector<PlotSpot> hits = plotSpots(context.hitPoints);
    const std::vector<PlotSpot> outs = plotSpots(context.outPoints);
    painter.save();
    // The outs first, so that in Combined the hits lie above them.
    drawMarkers(painter, outs, kOutColour, placement, {1, 2});
    drawMarkers(painter, hits, kHitColour, placement, {0, 2});
    painter.setFont(programFont(QStringLiteral("Arial"), placement.countPixels, 700));
    drawCounts(painter, hits, kHitColour, placement, 0, false);
    drawCounts(painter, outs, kOutColour, placement, 1, false);
    drawCounts(painter, hits, kHitColour, placement, 2, false);
    drawCounts(painter, outs, kOutColour, placement, 2, true);
    painter.restore();
}

QString plotTitle(const PlotContext& context) {
    return QStringLiteral("%1 vs. %2")
        .arg(fromRecordText(context.batterName), fromRecordText(context.pitcherName));
}
