#pragma once

#include "data/game_document.h"
#include "printing/column_blocks.h"
#include "printing/inning_totals.h"
#include "printing/sheet_geometry.h"

#include <vector>

// Where everything of one team's printed sheet goes, in sheet units: x from
// the page's left edge as if the sheet were one endless page, y from the top
// of the first row. The printout cuts it into pages (sheetPages below).

// One batting-order slot: the starter and every substitute who batted there,
// in the order they entered; the row is at least one cell high.
struct SheetRow {
    int16_t slot = 0;
    int top = 0;
    int height = 0;
    std::vector<Player> lines;
};

// One at-bat's cell: each time a batter comes up in an inning he takes the
// next cell of that inning's block.
struct SheetCell {
    int atBatIndex = 0;
    int row = 0; // index into rows
    int x = 0;
    // The first at-bat of a half-inning other than the sheet's first: its
    // cell gets the red slash.
    bool startsHalf = false;
};

struct GameSheetLayout {
    Side side = Side::Visitor;
    ColumnBlocks blocks;
    // Innings 0..lastInning get a block: through the sheet's last at-bat (the
    // first nine when the team has not batted).
    int lastInning = 0;
    std::vector<SheetRow> rows;
    std::vector<SheetCell> cells;
    std::array<InningTotals, kInningCount> totals{};
    int rightEdge = 0; // right edge of the last block
    int gridHeight = 0;

    int cellColumns() const { return (rightEdge - blocks.gridLeft) / sheet::kCellWidth; }
};

// `lineHeight` is the height of one player line (h).
GameSheetLayout layOutGameSheet(const GameDocument& game, Side side, const SheetColumns& columns,
                                int lineHeight);

// The measures a sheet's page is laid out with: the page, the text font's
// line height h and the heading font's line height t.
struct SheetPageMetrics {
    int pageWidth = 0;
    int pageHeight = 0;
    int lineHeight = 0;
    int headingHeight = 0;
};

// Fixed places on every page of a sheet, from the top of the page.
struct SheetPageLines {
    int title = 0;   // y0: "%s vs %s"
    int header = 0;  // y1: the table header and the top of the frame
    int gridTop = 0; // top of the first row shown
    int footer = 0;  // room kept below the grid: totals, score, pitchers, date, field
};
SheetPageLines sheetPageLines(const SheetPageMetrics& metrics);

// One printed page of a sheet: a run of whole rows and a run of whole cell
// columns. Sheet x maps to page x - shift.
struct SheetPage {
    int across = 0; // 0-based horizontal page of the sheet
    int down = 0;   // 0-based vertical page of the sheet
    int firstRow = 0;
    int rowEnd = 0; // one past the last row shown
    int shift = 0;
    int firstX = 0; // sheet x range of the cells shown
    int endX = 0;

    bool showsBlock(const ColumnBlocks& blocks, int inning) const {
        return blocks.start(inning) < endX &&
               blocks.right[static_cast<std::size_t>(inning)] > firstX;
    }
};

// Every page the sheet needs, sideways pages first, then the next rows
// further down; at least one page. Each page shows the header, the team
// lines, the headings and totals of the innings it shows.
std::vector<SheetPage> sheetPages(const GameSheetLayout& layout, const SheetColumns& columns,
                                  const SheetPageMetrics& metrics);

// The sheets a Print Game job prints, visitors first: each chosen team that
// has batted; when none has, the first chosen team with an empty grid.
std::vector<Side> sheetsToPrint(const GameDocument& game, bool printVisitor, bool printHome);
