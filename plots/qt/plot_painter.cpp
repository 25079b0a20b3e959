/*
 * Draws the pictures and markers for screen and paper alike. The caller's PlotPlacement supplies
 * the rectangles and a function from point and copy to plus sign, so no geometry is worked out
 * here. Pictures and markers are separate calls because the pictures must go down first or they
 * would cover the markers.
 */
#include "plots/qt/plot_painter.h"

#include "data/qt/record_text.h"

#include <QPainter>

namespace {

constexpr int kMarkerPen = 2;

void drawMarkers(QPainter& painter, const std::vector<PlotPoint>& points, const QColor& colour,
                 const PlotPlacement& placement, std::initializer_list<int> copies) {
    painter.setPen(QPen(colour, kMarkerPen));
    for (const int copy : copies) {
        for (const PlotPoint point : points) {
            const PlotMarker m = placement.marker(point, copy);
            painter.drawLine(m.left, m.y, m.right, m.y);
            painter.drawLine(m.x, m.bottom, m.x, m.top);
        }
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
    // The marker pen is undone at the end, so the caller's own pen survives the call.
    painter.save();
    drawMarkers(painter, context.hitPoints, QColor(255, 0, 0), placement, {0, 2});
    // Drawn after the hits, so on the combined copy blue lies over red where two markers meet.
    drawMarkers(painter, context.outPoints, QColor(0, 0, 255), placement, {1, 2});
    painter.restore();
}

QString plotTitle(const PlotContext& context) {
    return QStringLiteral("%1 vs. %2")
        .arg(fromRecordText(context.batterName), fromRecordText(context.pitcherName));
}
