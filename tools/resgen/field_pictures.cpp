// The field pictures: the coloured field of the screen, its black-and-white
// outline for paper, the printed blank box and the small scorecard box.

#include "resources/picture_geometry.h"
#include "tools/resgen/resgen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace {

const QColor kGrass(46, 139, 60);
const QColor kInfieldGrass(70, 160, 75);
const QColor kPaths(170, 170, 170);
const QColor kWarningTrack(150, 150, 150);

QPoint at(PicturePoint p, int dx = 0, int dy = 0) {
    return {p.x + dx, p.y + dy};
}

QPolygon diamond(PicturePoint home, PicturePoint first, PicturePoint second, PicturePoint third,
                 int dy = 0) {
    return QPolygon({at(home, 0, dy), at(first, 0, dy), at(second, 0, dy), at(third, 0, dy)});
}

// Fair territory: a quarter circle around home between the foul lines.
QPainterPath fairTerritory(QPoint home, int radius) {
    QPainterPath path;
    path.moveTo(home);
    path.arcTo(QRectF(home.x() - radius, home.y() - radius, 2 * radius, 2 * radius), 45, 90);
    path.closeSubpath();
    return path;
}

void drawBaseSquare(QPainter& p, QPoint centre, int half, const QColor& fill, const QColor& line) {
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
    p.drawPolygon(QPolygon({centre + QPoint(0, -half), centre + QPoint(half, 0),
                            centre + QPoint(0, half), centre + QPoint(-half, 0)}));
}

void drawHomePlate(QPainter& p, QPoint home, int size, const QColor& fill, const QColor& line) {
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
    p.drawPolygon(
        QPolygon({home + QPoint(-size, -size), home + QPoint(size, -size), home + QPoint(size, 0),
                  home + QPoint(0, size), home + QPoint(-size, 0)}));
}

} // namespace

QImage drawFieldPicture() {
    using namespace field_picture;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(30, 110, 45));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint home = at(kHome);
    // Warning track and outfield grass.
    p.setPen(Qt::NoPen);
    p.setBrush(kWarningTrack);
    p.drawPath(fairTerritory(home, 114));
    p.setBrush(kGrass);
    p.drawPath(fairTerritory(home, 108));
    // Skin of the infield: a grey band along the base paths.
    p.setBrush(kPaths);
    const QPolygon bases = diamond(kHome, kFirst, kSecond, kThird);
    p.setPen(QPen(kPaths, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(bases);
    p.drawEllipse(home, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(kInfieldGrass);
    p.drawPolygon(bases);
    // Pitcher's mound.
    p.setBrush(kPaths);
    p.drawEllipse(QPoint(kHome.x, (kHome.y + kSecond.y) / 2), 5, 5);
    // Foul lines to the edges and the white diamond.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(home, home + QPoint(-110, -110));
    p.drawLine(home, home + QPoint(110, -110));
    p.drawPolygon(bases);
    for (PicturePoint base : {kFirst, kSecond, kThird}) {
        drawBaseSquare(p, at(base), 3, Qt::white, Qt::white);
    }
    drawHomePlate(p, home, 3, Qt::white, Qt::white);
    return image;
}

QImage drawFieldOutline() {
    using namespace field_picture;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint home = at(kHome, 0, kOutlineDrop);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fairTerritory(home, 112));
    p.drawPolygon(diamond(kHome, kFirst, kSecond, kThird, kOutlineDrop));
    // The edge of the infield dirt, an arc behind the bases.
    p.drawArc(QRect(home.x() - 62, home.y() - 62, 124, 124), 45 * 16, 90 * 16);
    p.drawEllipse(QPoint(kHome.x, (kHome.y + kSecond.y) / 2 + kOutlineDrop), 5, 5);
    for (PicturePoint base : {kFirst, kSecond, kThird}) {
        drawBaseSquare(p, at(base, 0, kOutlineDrop), 3, Qt::white, Qt::black);
    }
    drawHomePlate(p, home, 3, Qt::white, Qt::black);
    return image;
}

// Black and white only, without smoothing: no grey edges for the printer to
// dither.
QImage drawPrintCell() {
    using namespace print_cell_picture;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
    // Count boxes: strikes in the left column, balls in the right.
    for (int i = 0; i < kCountRows; ++i) {
        const int top = kBoxTop + kBoxPitch * i;
        p.drawRect(kStrikeLeft, top, kBoxSize - 1, kBoxSize);
        p.drawRect(kBallLeft, top, kBoxSize - 1, kBoxSize);
    }
    const QPoint home = at(kHome);
    // Foul lines and the outfield arc, faint so the scorer's marks stand out.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(home, home + QPoint(-80, -80));
    p.drawLine(home, home + QPoint(80, -80));
    // Kept clear of the count boxes in the top right corner.
    p.drawArc(QRect(home.x() - 90, home.y() - 90, 180, 180), 50 * 16, 80 * 16);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawPolygon(diamond(kHome, kFirst, kSecond, kThird));
    for (PicturePoint base : {kFirst, kSecond, kThird}) {
        drawBaseSquare(p, at(base), 4, Qt::white, Qt::black);
    }
    drawHomePlate(p, home, 4, Qt::white, Qt::black);
    return image;
}

QImage drawCell(bool highlight) {
    using namespace cell_picture;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QColor grass = highlight ? QColor(235, 225, 120) : QColor(120, 190, 120);
    const QColor paths = highlight ? QColor(200, 170, 90) : QColor(175, 175, 175);
    image.fill(grass);
    QPainter p(&image);
    const int shift = highlight ? kHighlightShift : 0;
    const auto shifted = [shift](PicturePoint point) { return at(point, shift, shift); };
    const QPolygon bases({shifted(kHome), shifted(kFirst), shifted(kSecond), shifted(kThird)});
    // Grey paths a few pixels wide, the white diamond on them.
    p.setPen(QPen(paths, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(bases);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(shifted(kHome), shifted(kHome) + QPoint(-18, -18));
    p.drawLine(shifted(kHome), shifted(kHome) + QPoint(16, -16));
    p.drawPolygon(bases);
    // The outline of the box; a highlighted box has a second red frame.
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
    if (highlight) {
        // Inside the outline and around the count boxes, which must stay
        // closed for the scorecard's fill.
        const PicturePoint corner = strikeBox(0);
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.drawPolyline(
            QPolygon({QPoint(corner.x - 2, 1), QPoint(1, 1), QPoint(1, kHeight - 2),
                      QPoint(kWidth - 2, kHeight - 2), QPoint(kWidth - 2, 4 * kCountRows + 1)}));
    }
    // Count boxes: white insides of 3 x 3 pixels in black outlines, strikes in
    // the left column, balls in the right, closed by the box's own edges.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const PicturePoint corner = strikeBox(0);
    p.drawRect(corner.x - 1, 0, kWidth - corner.x + 1, 4 * kCountRows + 1);
    p.setPen(QPen(Qt::black, 1));
    for (int k = 0; k <= kCountRows; ++k) {
        p.drawLine(corner.x - 1, 4 * k, kWidth - 1, 4 * k);
    }
    for (int x : {corner.x - 1, ballBox(0).x - 1, kWidth - 1}) {
        p.drawLine(x, 0, x, 4 * kCountRows);
    }
    return image;
}
