// The small pictures: the runner on the runner diamond and the season arrows.

#include "tools/resgen/resgen.h"

#include <QPainter>
#include <QPainterPath>

QImage drawRunner() {
    // A runner in full stride, leaning toward the next base, on a clear
    // background so the field shows around him.
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor uniform(30, 50, 150);
    const QPen limb(uniform, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(limb);
    // Legs: the front one reaching, the back one pushing off.
    p.drawPolyline(QPolygonF({QPointF(24, 30), QPointF(32, 37), QPointF(38, 46)}));
    p.drawPolyline(QPolygonF({QPointF(24, 30), QPointF(17, 38), QPointF(9, 40)}));
    // Body and arms.
    p.drawLine(QPointF(24, 30), QPointF(29, 16));
    p.drawPolyline(QPolygonF({QPointF(28, 19), QPointF(36, 23), QPointF(41, 17)}));
    p.drawPolyline(QPolygonF({QPointF(28, 19), QPointF(21, 22), QPointF(16, 17)}));
    // Head and batting helmet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 185, 150));
    p.drawEllipse(QPointF(32, 10), 5, 5);
    p.setBrush(uniform);
    QPainterPath helmet;
    helmet.moveTo(26.5, 9);
    helmet.arcTo(QRectF(26.5, 4, 11, 11), 180, -180);
    helmet.lineTo(40, 9);
    helmet.closeSubpath();
    p.drawPath(helmet);
    return image;
}

QImage drawSeasonArrow(bool up) {
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (up) {
        p.drawPolygon(QPolygonF({QPointF(1, 7), QPointF(11, 7), QPointF(6, 1)}));
    } else {
        p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(11, 1), QPointF(6, 7)}));
    }
    return image;
}
