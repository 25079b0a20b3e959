#pragma once

#include "printing/sheet_geometry.h"

#include <QFont>
#include <QString>

class QPaintDevice;
class QPainter;

// The fonts of the printed score sheets, all Arial, and the measures taken
// with them on the printer: h and w are the height and width of "W" in the
// text font, t the line height of the heading font.
struct SheetFonts {
    QFont title;   // 36, semi-bold, italic: page header and footer
    QFont heading; // 36, semi-bold: inning headings, totals, "Final Score:"
    QFont text;    // d high, semi-bold: team lines and player lines
    int d = 0;     // the height of "W" in the printer's default font
    int h = 0;
    int w = 0;
    int t = 0;
    SheetColumns columns;
};

// d is the height of "W" in the printer's default font, 10 points.
SheetFonts sheetFonts(QPaintDevice& device);

// Today's date as the printouts head their pages: "12/22/2026".
QString todaysDate();

// The player table's heading " #", "Player's Name", "Pos", " S", each at its
// tab stop; "Pos" fitted between the lines of its narrow column.
void drawTableHeader(QPainter& painter, const SheetFonts& fonts, int y);

// The light grey band under a starter's line, from the left margin to the
// cells, one line (h) high.
void fillStarterLine(QPainter& painter, const SheetColumns& columns, int y, int h);

// A text that must fit a column: narrowed to its width, and shortened
// only when even the narrowest face is too wide.
void drawFittedText(QPainter& painter, int x, int y, int width, const QString& text);

// A text centred between `left` and `right` that keeps inside them: narrowed
// as drawFittedText narrows it, then a pixel smaller at a time, down to two
// thirds of its size.
void drawCentredFitted(QPainter& painter, int left, int right, int y, const QString& text);
