#pragma once

#include "printing/sheet_geometry.h"

// The grid of a blank score sheet: rows of blank cells from `firstRowTop`
// while a row starts more than three cells above the page's bottom, and
// cells from the grid's left edge while one starts before the last cell's
// width from the page's right edge.
struct BlankSheetGrid {
    int rows = 0;
    int cellsAcross = 0;
    int bottom = 0;    // gridBottom
    int rightEdge = 0; // the x after the last cell
};

BlankSheetGrid blankSheetGrid(int pageWidth, int pageHeight, int firstRowTop,
                              const SheetColumns& columns);
