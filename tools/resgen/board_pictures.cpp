// The splash, the scoreboard behind the Current Score window and the tile
// behind the pitcher window.

#include "resources/picture_geometry.h"
#include "tools/resgen/resgen.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A baseball seen from the side: a white ball, a grey rim and two red seams.
void paintBaseball(QPainter& p, QPointF centre, qreal radius, qreal fade) {
    const auto mix = [fade](const QColor& c, const QColor& background) {
        return QColor::fromRgbF(c.redF() * (1 - fade) + background.redF() * fade,
                                c.greenF() * (1 - fade) + background.greenF() * fade,
                                c.blueF() * (1 - fade) + background.blueF() * fade);
    };
    const QColor background(225, 225, 225);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(mix(QColor(140, 140, 140), background), qMax(1.0, radius / 12)));
    p.setBrush(mix(QColor(250, 250, 245), background));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(mix(QColor(200, 30, 30), background), qMax(1.0, radius / 10)));
    p.setBrush(Qt::NoBrush);
    const qreal r = radius;
    p.drawArc(QRectF(centre.x() - 1.6 * r, centre.y() - r, 1.2 * r, 2 * r), -60 * 16, 120 * 16);
    p.drawArc(QRectF(centre.x() + 0.4 * r, centre.y() - r, 1.2 * r, 2 * r), 120 * 16, 120 * 16);
    p.restore();
}

QFont arial(int pixelSize, int weight, bool italic = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

} // namespace

QImage drawBall(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintBaseball(p, QPointF(size / 2.0, size / 2.0), size / 2.0 - 1.5, 0.0);
    return image;
}

QImage drawTile() {
    // 290 x 261 holds a 5 x 4 lattice of balls, every other row shifted by
    // half a step, so the tiles meet without a seam.
    QImage image(290, 261, QImage::Format_RGB32);
    image.fill(QColor(225, 225, 225));
    QPainter p(&image);
    const qreal stepX = 290.0 / 5;
    const qreal stepY = 261.0 / 4;
    for (int row = 0; row <= 4; ++row) {
        for (int column = -1; column <= 5; ++column) {
            const qreal x = column * stepX + (row % 2 ? stepX / 2 : 0) + stepX / 4;
            const qreal y = row * stepY + stepY / 2;
            paintBaseball(p, QPointF(x, y), 15, 0.75);
            paintBaseball(p, QPointF(x, y - 261), 15, 0.75);
        }
    }
    return image;
}

QImage drawSplash() {
    const int width = 334;
    const int height = 260;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(16, 72, 40));
    QPainter p(&image);
    // A lattice of faded baseballs behind the name.
    for (int row = 0; row < 6; ++row) {
        for (int column = -1; column < 8; ++column) {
            const qreal x = column * 48 + (row % 2 ? 24 : 0) + 12;
            paintBaseball(p, QPointF(x, row * 46 + 20), 13, 0.55);
        }
    }
    // The visible picture ends ten pixels before the right edge.
    const QRect shown(0, 0, width - 10, height);
    p.setPen(QPen(QColor(255, 235, 120), 3));
    p.setBrush(QColor(10, 40, 90, 225));
    p.drawRoundedRect(shown.adjusted(18, 38, -18, -38), 12, 12);
    p.setPen(QColor(255, 235, 120));
    p.setFont(arial(40, 700, true));
    p.drawText(shown.adjusted(0, 48, 0, -160), Qt::AlignCenter, QStringLiteral("Quorvel"));
    p.drawText(shown.adjusted(0, 96, 0, -112), Qt::AlignCenter, QStringLiteral("Kestrova"));
    p.setPen(Qt::white);
    p.setFont(arial(14, 600));
    p.drawText(shown.adjusted(0, 152, 0, -80), Qt::AlignCenter,
               QStringLiteral("Baseball & Softball Scorekeeping"));
    p.setFont(arial(12, 400));
    p.drawText(shown.adjusted(0, 178, 0, -56), Qt::AlignCenter, QStringLiteral("Version 1.7s"));
    p.end();
    // A picture of at most 256 colours with its own colour table.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
}

QImage drawScoreboard() {
    using namespace scoreboard_picture;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(25, 70, 40));
    QPainter p(&image);
    // The frame of the board and two balls at the top corners.
    p.setPen(QPen(QColor(90, 60, 30), 4));
    p.drawRect(2, 2, kWidth - 5, kHeight - 5);
    paintBaseball(p, QPointF(20, 18), 11, 0);
    paintBaseball(p, QPointF(kWidth - 21, 18), 11, 0);
    p.setPen(QColor(230, 230, 200));
    p.setFont(arial(14, 700));
    p.drawText(QRect(40, 6, kWidth - 80, 24), Qt::AlignCenter, QStringLiteral("SCOREBOARD"));
    // The light banner behind the title and status lines.
    p.setPen(QPen(QColor(120, 120, 90), 1));
    p.setBrush(QColor(245, 240, 215));
    p.drawRect(6, kBannerTop, kWidth - 13, kBannerBottom - kBannerTop);
    // The line-score grid: a header row, then the visitors and home.
    p.setBrush(QColor(15, 40, 22));
    p.setPen(QPen(QColor(70, 110, 80), 1));
    const int rowTops[] = {kBannerBottom + 2, kVisitorRowText - 3, kHomeRowText - 3};
    const int rowHeight = 22;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            p.drawRect(kFirstColumn - 2 + column * kColumnPitch, rowTops[row], kColumnPitch - 2,
                       row == 0 ? kVisitorRowText - 5 - rowTops[0] : rowHeight);
        }
    }
    p.drawRect(8, kVisitorRowText - 3, kFirstColumn - 14, rowHeight);
    p.drawRect(8, kHomeRowText - 3, kFirstColumn - 14, rowHeight);
    p.setPen(QColor(240, 240, 240));
    p.setFont(arial(13, 600));
    p.drawText(QRect(12, kVisitorRowText - 3, kFirstColumn - 20, rowHeight),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Visitor"));
    p.drawText(QRect(12, kHomeRowText - 3, kFirstColumn - 20, rowHeight),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Home"));
    return image;
}

QImage drawIcon(int which) {
    return drawIconAt(which, 64);
}

QImage drawIconAt(int which, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-pixel grid and scaled, so every size shows the same picture.
    p.scale(size / 64.0, size / 64.0);
    if (which == 0) {
        // A ball on a green diamond.
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(46, 139, 60));
        p.drawPolygon(QPolygon({QPoint(32, 2), QPoint(62, 32), QPoint(32, 62), QPoint(2, 32)}));
        paintBaseball(p, QPointF(32, 32), 16, 0);
    } else {
        // A small scoreboard.
        p.setPen(QPen(QColor(90, 60, 30), 3));
        p.setBrush(QColor(25, 70, 40));
        p.drawRoundedRect(3, 8, 58, 48, 4, 4);
        p.setPen(QColor(255, 235, 120));
        p.setFont(arial(18, 700));
        p.drawText(QRect(3, 8, 58, 48), Qt::AlignCenter, QStringLiteral("3-2"));
    }
    return image;
}
