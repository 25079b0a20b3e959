#pragma once

#include "data/at_bat.h"
#include "kit/qt/measured_font.h"
#include "scoring/qt/cell_geometry.h"

#include <vector>

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

// One text of a scorecard box as it is drawn: the top-left corner of its
// line (as drawTextAt takes it), its font, and the box its letters cover,
// all in the box's own coordinates.
struct CellText {
    QString text;
    QFont font;
    QPoint at;
    QRect letters;
    // The font as it measured the text, which draws it from the glyphs it
    // shaped then.
    const MeasuredFont* face = nullptr;
};

// The texts of an at-bat's box at `geometry` in the scorer's shorthand, each in its usual
// place: how he reached and the fielders at the top, the advance codes by
// second, third and home, the out number in its circle, RBIs at the bottom
// left and the earned-run mark at the top left. Each text is made just
// small enough (narrow face, then smaller) that no two touch, none covers
// the count boxes or the out circle (but for the out number, which goes
// inside it) and none leaves the box.
std::vector<CellText> cellTexts(const AtBat& atBat, const CellGeometry& geometry);
// The texts of the screen's scorecard box.
std::vector<CellText> scorecardCellTexts(const AtBat& atBat);

// Where the out circle of a screen box is drawn.
QRect scorecardOutCircle();
