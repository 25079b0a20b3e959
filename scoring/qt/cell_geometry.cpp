/*
 * Fills in the measurements that let one painter draw an at-bat's shorthand at two sizes, for the
 * screen and for paper. Each function starts from CellGeometry's defaults and sets what differs,
 * so a field left out keeps its default. Bases come from the shared picture constants, while most
 * marks and texts have places of their own here; moving a base therefore means moving its stubs
 * and texts by hand.
 */
#include "scoring/qt/cell_geometry.h"

#include "kit/qt/text_placement.h"
#include "resources/picture_geometry.h"

#include <QFontMetrics>

namespace {

// The order is the painter's index: 0 is home, 1 to 3 the other bases.
std::array<QPoint, 4> bases(PicturePoint home, PicturePoint first, PicturePoint second,
                            PicturePoint third) {
    return {QPoint(home.x, home.y), QPoint(first.x, first.y), QPoint(second.x, second.y),
            QPoint(third.x, third.y)};
}

} // namespace

CellGeometry screenCellGeometry() {
    CellGeometry g;
    g.width = cell_picture::kWidth;
    g.height = cell_picture::kHeight;
    g.bases = bases(cell_picture::kHome, cell_picture::kFirst, cell_picture::kSecond,
                    cell_picture::kThird);
    g.pathPen = 2;
    g.heavyPen = 3;
    g.textPixels = 12;
    // Below this a text can no longer be read on screen.
    g.smallestPixels = 7;
    // Covers 1 to 48 across and 1 to 46 down, leaving a one-pixel edge in the 50 x 48 box.
    g.inside = QRect(1, 1, 48, 46);
    g.countBoxes = QRect(41, 0, 9, 13);
    g.topCentreX = 25;
    g.topTextY = 0;
    g.advanceTexts = {QPoint(30, 15), QPoint(8, 15), QPoint(8, 30)};
    g.hitLinePen = QPen(Qt::cyan, 1);
    // Whole-number scaling from the panel's picture: its home plate (91, 137) gives 91 * 25 / 83 =
    // 27 across and 137 * 32 / 137 = 32 down.
    g.hitScaleX = {25, 83};
    g.hitScaleY = {32, 137};
    g.hitLineOnOuts = true;
    g.outNumber = QPoint(41, 35);
    g.outCircle = QRect(QPoint(37, 34), QPoint(48, 46));
    g.outCirclePen = 2;
    g.strikeOutPixels = 27;
    g.strikeOutAt = QPoint(17, 12);
    g.backwardsK = {QLine(30, 16, 30, 34), QLine(30, 27, 20, 16), QLine(27, 24, 20, 34)};
    g.outStubs = {QLine(25, 32, 29, 28), QLine(31, 26, 27, 22), QLine(25, 20, 21, 24),
                  QLine(19, 26, 23, 30)};
    // Out on first, second or third, the notation takes the place of the text for the next base's
    // advance.
    g.outTexts = {QPoint(25, 0), QPoint(30, 15), QPoint(8, 15), QPoint(8, 30)};
    g.fieldersBelowLine = -2;
    g.rbiAt = QPoint(2, 37);
    g.rbiFormat = QStringLiteral("RBIs: %1");
    g.scoredAt = QPoint(2, 0);
    return g;
}

// Measures a font for the out circle, so the Qt GUI application must exist before this is called.
CellGeometry paperCellGeometry() {
    CellGeometry g;
    const int r = print_cell_picture::kWidth;
    const int b = print_cell_picture::kHeight;
    g.width = r;
    g.height = b;
    g.bases = bases(print_cell_picture::kHome, print_cell_picture::kFirst,
                    print_cell_picture::kSecond, print_cell_picture::kThird);
    g.pathPen = 4;
    g.heavyPen = 6;
    g.textPixels = 26;
    // Five points at 300 dpi: still legible on paper.
    g.smallestPixels = 20;
    g.inside = QRect(2, 1, r - 3, b - 2);
    // Runs from one pixel left of the strike column to the cell's last column, r - 1.
    g.countBoxes =
        QRect(print_cell_picture::kStrikeLeft - 1, 0, r - print_cell_picture::kStrikeLeft + 1,
              print_cell_picture::kBoxTop +
                  print_cell_picture::kBoxPitch * print_cell_picture::kCountRows + 1);
    g.topCentreX = r / 2;
    g.topTextY = 3;
    // Beside the base paths, as the screen's box has them: to second above
    // first base right of its path, to third and home left of theirs.
    g.advanceTexts = {QPoint(104, 68), QPoint(10, 68), QPoint(10, 104)};
    // The hit scales stay at 1 to 1, so a ball is only shifted: (132, 51) on the panel lands at
    // (123, 41).
    g.hitLinePen = QPen(Qt::blue, 1);
    // The panel's home plate (91, 137) is the box's (82, 127).
    g.hitOffset = QPoint(-9, -10);
    g.outNumber = QPoint(r - 35, b - 35);
    // Sized to the digit it circles.
    const QSize digit = QFontMetrics(programFont(QStringLiteral("Arial"), g.textPixels, 400))
                            .size(0, QStringLiteral("3"));
    // The sides stand 9 pixels left of outNumber and 9 beyond outNumber plus the digit's width, so
    // the margins stay even if the font measures differently.
    g.outCircle =
        QRect(QPoint(r - 44, b - 40), QPoint(r + digit.width() - 26, b + digit.height() - 33));
    g.strikeOutPixels = 66;
    g.strikeOutAt = QPoint(65, 65);
    g.backwardsK = {QLine(95, 73, 95, 113), QLine(95, 100, 70, 73), QLine(85, 90, 70, 113)};
    g.outStubs = {QLine(82, b - 37, 99, 109), QLine(106, 102, 90, 85), QLine(82, 77, 65, 94),
                  QLine(58, 102, 74, 118)};
    g.outTexts = {QPoint(r / 2, 3), QPoint(94, 73), QPoint(48, 73), QPoint(55, 117)};
    g.fieldersBelowLine = 1;
    g.rbiAt = QPoint(2, b - 30);
    g.rbiFormat = QStringLiteral("RBIs %1");
    g.scoredAt = QPoint(2, 0);
    return g;
}
