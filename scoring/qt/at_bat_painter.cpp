#include "scoring/qt/at_bat_painter.h"

#include "data/qt/record_text.h"
#include "kit/qt/fitted_text.h"
#include "kit/qt/flood_fill.h"
#include "kit/qt/pictures.h"
#include "kit/qt/text_placement.h"
#include "scoring/qt/cell_shorthand_painter.h"

#include <QPainter>

namespace {

// The field picture sits at (8, 20); these are its bases in the view.
constexpr QPoint kFieldAt(8, 20);
constexpr QPoint kHome(91, 137);
constexpr QPoint kFirst(114, 114);
constexpr QPoint kSecond(91, 90);
constexpr QPoint kThird(68, 113);
constexpr int kFieldCentre = 8 + 167 / 2;

constexpr std::array<QPoint, 10> kFielderSpots = {
    QPoint(91, 103), QPoint(91, 135), QPoint(133, 98), QPoint(114, 78), QPoint(41, 98),
    QPoint(68, 78),  QPoint(48, 54),  QPoint(91, 28),  QPoint(132, 51), QPoint(83, 59)};
constexpr std::array<QPoint, 3> kRunnerSpots = {QPoint(133, 98), QPoint(91, 78), QPoint(41, 98)};

const QColor kHitLine(128, 128, 255);
const QColor kDarkGrey(96, 96, 96);
const QColor kCountGrey(160, 160, 160);

// A name with a blank goes on two lines: the first word at the spot, the
// rest below it. Neighbouring fielders stand about 42 pixels apart, so a
// longer line is drawn narrower or smaller.
void drawName(QPainter& painter, QPoint spot, const std::string& name) {
    if (name.empty()) {
        return;
    }
    constexpr int kNameRoom = 38;
    constexpr int kSmallestNamePixels = 7;
    const QString full = fromRecordText(name).trimmed();
    const auto blank = full.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? full : full.left(blank);
    const QString rest = blank < 0 ? QString() : full.mid(blank + 1);
    const QFontMetrics metrics = painter.fontMetrics();
    const QString wider =
        metrics.horizontalAdvance(first) >= metrics.horizontalAdvance(rest) ? first : rest;
    painter.save();
    painter.setFont(fontToFit(painter.font(), wider, kNameRoom, kSmallestNamePixels));
    drawTextCentred(painter, spot.x(), spot.y(), first);
    if (!rest.isEmpty()) {
        drawTextCentred(painter, spot.x(), spot.y() + painter.fontMetrics().height() - 4, rest);
    }
    painter.restore();
}

// The panel's picture of the shorthand: the scorecard's marks and texts at
// the picture's own places and sizes. Its texts keep their size: the
// picture has room for them.
CellGeometry panelGeometry() {
    constexpr int w = AtBatPainter::kWidth;
    constexpr int h = AtBatPainter::kHeight;
    const QFont textFont = programFont(QStringLiteral("Arial"), 22, 600);
    const QFontMetrics metrics(textFont);
    const int lineHeight = metrics.boundingRect(QStringLiteral("abcdefgHIWJ")).height();
    const int threeHeight = metrics.height();
    const int threeWidth = metrics.horizontalAdvance(QLatin1Char('3'));
    const QFontMetrics strikeOut(programFont(QStringLiteral("Arial"), 100, 600));

    CellGeometry g;
    g.width = w;
    g.height = h;
    g.bases = {kHome, kFirst, kSecond, kThird};
    g.pathPen = 4;
    g.heavyPen = 8;
    g.textPixels = 22;
    g.textWeight = 600;
    g.smallestPixels = g.textPixels + 1;
    g.inside = QRect(0, 0, w, h);
    g.topCentreX = kFieldCentre;
    g.topTextY = lineHeight * 3 / 2;
    g.advanceTexts = {QPoint(109, 89), QPoint(53, 89), QPoint(53, 125)};
    g.hitLinePen = QPen(kHitLine, 2, Qt::DotLine);
    g.hitLineOnOuts = true;
    g.outNumber = QPoint(w - threeWidth * 21 / 10, h - threeHeight * 7 / 4);
    g.outCircle =
        QRect(QPoint(w - threeHeight * 3 / 2, h - 2 * threeHeight), QPoint(w - 1, h - 11));
    g.outNumberFromOne = true;
    g.strikeOutPixels = 100;
    g.strikeOutAt = QPoint(kFieldCentre - strikeOut.horizontalAdvance(QLatin1Char('K')) / 2,
                           strikeOut.height() / 2 - strikeOut.ascent() / 2);
    g.backwardsK = {QLine(108, 72, 108, 135), QLine(108, 113, 73, 72), QLine(98, 105, 73, 135)};
    g.outStubs = {QLine(kHome, QPoint(108, 120)), QLine(114, 113, 97, 96),
                  QLine(kSecond, QPoint(74, 107)), QLine(68, 114, 84, 130)};
    g.outTexts = {QPoint(kFieldCentre, g.topTextY), QPoint(109, 89), QPoint(53, 89),
                  QPoint(53, 125)};
    g.fieldersBelowLine = lineHeight * 5 / 2 - metrics.height();
    g.rbiAt = QPoint(0, 0);
    g.rbiFormat = QStringLiteral("RBIs: %1");
    g.scoredAt = QPoint(0, 15);
    g.earnedText = QStringLiteral("Earned");
    g.unearnedText = QStringLiteral("UnEarned");
    // In the picture's big font these two lines would run into each other.
    g.cornerPixels = 13;
    g.cornerWeight = 600;
    return g;
}

} // namespace

AtBatPainter::AtBatPainter() : m_field(pictureImage(Picture::Field)) {}

QImage AtBatPainter::paint(const AtBat& atBat, const AtBatPictureNames& names) const {
    static const CellGeometry panel = panelGeometry();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(kFieldAt, m_field);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(panel.outCircle);
    }
    if (atBat.onBase == 1 && atBat.base >= kHomePlate) {
        // The diamond of a run scored is filled in, inside the runner's path
        // alone, before the hit line crosses the path.
        AtBat path;
        path.onBase = 1;
        path.base = atBat.base;
        {
            QPainter painter(&image);
            paintCellMarks(painter, panel, path);
        }
        floodFill(image, QPoint(83, 120), kDarkGrey);
    }

    QPainter painter(&image);
    paintCellShorthand(painter, QPoint(0, 0), panel, atBat);

    // The count: two strikes and three balls at most show.
    painter.setPen(Qt::black);
    for (int j = 0; j < 2; ++j) {
        painter.setBrush(j < atBat.strikes ? QBrush(kCountGrey) : QBrush(Qt::white));
        painter.drawRect(kWidth - 31, 15 * j, 15, 15);
    }
    for (int j = 0; j < 3; ++j) {
        painter.setBrush(j < atBat.balls ? QBrush(kCountGrey) : QBrush(Qt::white));
        painter.drawRect(kWidth - 16, 15 * j, 15, 15);
    }
    painter.setBrush(Qt::NoBrush);

    painter.setFont(programFont(QStringLiteral("Arial"), 13, 400));
    for (std::size_t i = 0; i < kFielderSpots.size(); ++i) {
        drawName(painter, kFielderSpots[i], names.fielders[i]);
    }
    for (std::size_t i = 0; i < kRunnerSpots.size(); ++i) {
        drawName(painter, kRunnerSpots[i], names.runners[i]);
    }
    return image;
}
