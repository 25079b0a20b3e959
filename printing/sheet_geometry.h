#pragma once

// The printed score sheet is laid out in the dots of a 300 dpi page. A cell
// is the blank box of the printed sheet, about half an inch square.
namespace sheet {
inline constexpr int kCellWidth = 167;
inline constexpr int kCellHeight = 164;
} // namespace sheet

// The player table down the left of a sheet, from the width w of "W" in the
// sheet's text font: the uniform number from `left`, the name from `tab1`,
// the position from `tab2`, the inning a substitute came in from `tab3`,
// and the cells from `grid` on.
struct SheetColumns {
    int left = 0;
    int tab1 = 0;
    int tab2 = 0;
    int tab3 = 0;
    int grid = 0;
};

constexpr SheetColumns sheetColumns(int charWidth) {
    SheetColumns c;
    c.left = 3 * charWidth;
    c.tab1 = c.left + 2 * charWidth;
    c.tab2 = c.tab1 + 12 * charWidth;
    c.tab3 = c.tab2 + 2 * charWidth;
    c.grid = c.tab3 + 2 * charWidth;
    return c;
}
