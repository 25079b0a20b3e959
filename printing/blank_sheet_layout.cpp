/*
 * Steps down and across one cell at a time to count the blank rows and cells, leaving the grid's
 * edges where each walk stopped.
 */
#include "printing/blank_sheet_layout.h"

BlankSheetGrid blankSheetGrid(int pageWidth, int pageHeight, int firstRowTop,
                              const SheetColumns& columns) {
    BlankSheetGrid grid;
    int y = firstRowTop;
    while (y < pageHeight - 3 * sheet::kCellHeight) {
        ++grid.rows;
        y += sheet::kCellHeight;
    }
    // With no room for a row this is simply firstRowTop.
    grid.bottom = y;
    const int last = pageWidth - sheet::kCellWidth;
    int x = columns.grid;
    while (x < last) {
        ++grid.cellsAcross;
        x += sheet::kCellWidth;
    }
    grid.rightEdge = x;
    return grid;
}
