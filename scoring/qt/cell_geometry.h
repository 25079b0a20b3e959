#pragma once

#include <array>
#include <utility>

#include <QColor>
#include <QLine>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

// Where the scorer's shorthand of one at-bat goes inside a cell: the small
// box of the on-screen scorecard and the half-inch box of the printed
// scoresheet show the same marks, each at its own size. All points are
// relative to the cell's top-left corner.
struct CellGeometry {
    int width = 0;
    int height = 0;
    // Home, first, second, third.
    std::array<QPoint, 4> bases;
    int pathPen = 0;  // the runner's path and the out stubs
    int heavyPen = 0; // the backwards K
    int textPixels = 0;
    int textWeight = 400;
    // Texts give up size down to this rather than run into each other,
    // cover the count boxes or the out circle, or leave `inside`.
    int smallestPixels = 0;
    QRect inside;
    QRect countBoxes;
    // How the batter reached, and how he was put out before reaching base,
    // centred on `topCentreX` this far below the top.
    int topCentreX = 0;
    int topTextY = 0;
    // How he gained second, third and home.
    std::array<QPoint, 3> advanceTexts;
    // The hit line, from home to the ball's place recorded on the panel's
    // picture: (hitX * hitScaleX.first / hitScaleX.second + hitOffset.x(),
    // likewise for y).
    QPen hitLinePen;
    std::pair<int, int> hitScaleX{1, 1};
    std::pair<int, int> hitScaleY{1, 1};
    QPoint hitOffset;
    bool hitLineOnOuts = false;
    // Which out he was: the number, circled.
    QPoint outNumber;
    QRect outCircle;
    int outCirclePen = 1;
    // An out number of 0 (not yet known) is left out.
    bool outNumberFromOne = false;
    int strikeOutPixels = 0;
    QPoint strikeOutAt;
    std::array<QLine, 3> backwardsK;
    // Out on base 0..3: the stub across his path and where the notation goes
    // (base 0 centres it at the top).
    std::array<QLine, 4> outStubs;
    std::array<QPoint, 4> outTexts;
    // The fielders, centred at the top, one text line down plus this.
    int fieldersBelowLine = 0;
    QPoint rbiAt;
    QString rbiFormat; // "%1" for the count
    QPoint scoredAt;
    QString earnedText = QStringLiteral("ER");
    QString unearnedText = QStringLiteral("UE");
    // The RBIs and the earned-run mark in a font of their own when above 0.
    int cornerPixels = 0;
    int cornerWeight = 400;
};

// The screen's 50 x 48 scorecard box.
CellGeometry screenCellGeometry();
// The printed scoresheet's 167 x 164 box.
CellGeometry paperCellGeometry();
