/*
 * Draws an empty score sheet in the same form on every page; only the page number differs. The
 * fonts are measured on the printing device and supply the column positions, and blankSheetGrid
 * decides how many cells fit. Vertical places are then chained from the top down: title, table
 * header, rows, totals and closing line, so a change to one moves those below it. hasNextPage
 * relies on the page number that printPage stores.
 */
#include "printing/qt/blank_sheets_printout.h"

#include "kit/qt/pictures.h"
#include "kit/qt/text_placement.h"
#include "printing/blank_sheet_layout.h"
#include "printing/qt/sheet_fonts.h"

#include <algorithm>

#include <QPainter>

BlankSheetsPrintout::BlankSheetsPrintout(int pages)
    : m_pages(std::clamp(pages, 1, kMaxPages)), m_blankCell(pictureImage(Picture::PrintCell)) {}

void BlankSheetsPrintout::printPage(QPainter& painter, int page, QSize pageSize, QRect area) {
    Q_UNUSED(area);
    // With three pages asked for, hasNextPage is true after page 2 (3 <= 3) and false after page 3
    // (4 <= 3).
    m_printed = page;
    const SheetFonts fonts = sheetFonts(*painter.device());
    const SheetColumns& c = fonts.columns;
    const int pw = pageSize.width();
    const int h = fonts.h;
    const int t = fonts.t;
    painter.save();
    painter.setPen(Qt::black);

    painter.setFont(fonts.title);
    // Two title lines above the VS line: with h = 40 and a title font 45 high, the date starts at
    // 120 - 90 = 30.
    const int dateY = 3 * h - 2 * painter.fontMetrics().height();
    const QString date = todaysDate();
    drawTextAt(painter, pw - painter.fontMetrics().horizontalAdvance(date), dateY, date);
    drawTextAt(painter, c.left, dateY, QStringLiteral("Page %1").arg(page));

    painter.setFont(fonts.text);
    const int y0 = 3 * h;
    drawTextCentred(painter, pw / 2, y0,
                    QStringLiteral("____________________________ VS "
                                   "____________________________"));
    // y1 is the top of the frame. The table header takes the band of height h below it, and the
    // first row starts at y1 + h.
    const int y1 = y0 + painter.fontMetrics().height() + h;
    drawTableHeader(painter, fonts, y1 + 2);

    const BlankSheetGrid grid = blankSheetGrid(pw, pageSize.height(), y1 + h, c);
    for (int r = 0; r < grid.rows; ++r) {
        const int y = y1 + h + r * sheet::kCellHeight;
        fillStarterLine(painter, c, y, h);
        for (int i = 0; i < grid.cellsAcross; ++i) {
            painter.drawImage(c.grid + i * sheet::kCellWidth, y, m_blankCell);
        }
    }
    // Room for the four totals labels: with t = 20 the box is 85 high, and the labels, starting 3
    // down, end at 83.
    const int b = grid.bottom + 4 * t + 5;

    painter.setFont(fonts.heading);
    for (int i = 0; i < grid.cellsAcross; ++i) {
        const int x = c.grid + i * sheet::kCellWidth;
        int y = grid.bottom + 3;
        for (const char* label : {"Runs:", "Hits:", "Errors:", "LOB:"}) {
            drawTextAt(painter, x + 2, y, QString::fromLatin1(label));
            y += t;
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(x, grid.bottom, x, b);
    }

    // The frame comes after the cell pictures, so that they can't cover its lines.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(c.left, y1, grid.rightEdge, y1);
    painter.drawLine(c.left, y1, c.left, b);
    painter.drawLine(c.left, grid.bottom, grid.rightEdge, grid.bottom);
    painter.drawLine(grid.rightEdge, b, grid.rightEdge, y1);
    painter.drawLine(c.left, b, grid.rightEdge, b);
    // The column lines stop at the grid's bottom, leaving the totals band below the player table
    // undivided.
    for (const int x : {c.tab1, c.tab2, c.tab3, c.grid}) {
        painter.drawLine(x, y1, x, grid.bottom);
    }
    // The inning heading boxes above every column of cells.
    for (int i = 0; i < grid.cellsAcross; ++i) {
        const int x = c.grid + i * sheet::kCellWidth;
        painter.drawLine(x, y1, x, y1 + 4 * t + 5);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(c.grid, y1, c.grid, grid.bottom);

    painter.setFont(fonts.title);
    drawTextCentred(painter, pw / 2, b + painter.fontMetrics().height(),
                    QStringLiteral("Quorvel Kestrova, scorekeeping for baseball and softball"));
    painter.restore();
}
