/*
 * Lays out one team's score sheet and cuts it into pages. layOutGameSheet turns the batting order
 * into rows and the at-bats into cells placed by the column blocks. sheetPages then splits that
 * layout into runs of whole rows and strips of whole columns, using the space sheetPageLines
 * leaves between heading and footer. Row positions count from the grid's own top, while x
 * positions already include the grid's left edge.
 */
#include "printing/game_sheet_layout.h"

#include <algorithm>

namespace {

// The innings a team that has not batted yet gets on paper.
constexpr int kRegulationInnings = 9;

// Stricter than the slot range of 1 to 20, since a cell needs a row to sit in.
bool onSheet(const AtBat& atBat, int batterCount) {
    return atBat.inning >= 0 && atBat.inning < kInningCount && atBat.batter.battingOrder >= 1 &&
           atBat.batter.battingOrder <= batterCount;
}

std::vector<SheetRow> layOutRows(const GameDocument& game, Side side, int lineHeight) {
    std::vector<SheetRow> rows;
    int top = 0;
    for (int16_t slot = 1; slot <= game.team(side).header.batterCount; ++slot) {
        SheetRow row;
        row.slot = slot;
        row.top = top;
        for (const Player& entry : game.history(side)) {
            if (entry.battingOrder == slot) {
                row.lines.push_back(entry);
            }
        }
        // Grows with the number of players who held the slot: five lines of 12 need 60, but a row
        // never drops below one cell's height.
        row.height = std::max(sheet::kCellHeight, static_cast<int>(row.lines.size()) * lineHeight);
        top += row.height;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

GameSheetLayout layOutGameSheet(const GameDocument& game, Side side, const SheetColumns& columns,
                                int lineHeight) {
    GameSheetLayout layout;
    layout.side = side;
    layout.blocks = columnBlocks(game, side, columns.grid);
    layout.rows = layOutRows(game, side, lineHeight);
    const std::vector<AtBat>& atBats = game.atBats(side);
    layout.totals = inningTotals(atBats);

    // Equal to the number of rows, so it must not pass 20, the last slot in the table below.
    const int batterCount = static_cast<int>(layout.rows.size());
    std::array<std::array<int, 21>, kInningCount> used{};
    int latest = -1;
    for (int i = 0; i < static_cast<int>(atBats.size()); ++i) {
        const AtBat& atBat = atBats[static_cast<std::size_t>(i)];
        if (!onSheet(atBat, batterCount)) {
            continue;
        }
        int& times = used[static_cast<std::size_t>(atBat.inning)]
                         [static_cast<std::size_t>(atBat.batter.battingOrder)];
        SheetCell cell;
        // The index into the full at-bat list, not into the cells, which lack the at-bats skipped
        // above.
        cell.atBatIndex = i;
        cell.row = atBat.batter.battingOrder - 1;
        // Each earlier time up in the same inning moves the cell one place right, so a slot's
        // second at-bat lands in the block's second column.
        cell.x = layout.blocks.start(atBat.inning) + times * sheet::kCellWidth;
        // The very first at-bat in the list is left unmarked even though it opens a half.
        cell.startsHalf =
            i != 0 &&
            i == game.innings[static_cast<std::size_t>(atBat.inning)].half(side).firstAtBat;
        ++times;
        layout.cells.push_back(cell);
        latest = std::max<int>(latest, atBat.inning);
    }
    // Inning indexes start at 0, so a team without any placed at-bat gets 8, which is nine
    // innings.
    layout.lastInning = latest >= 0 ? latest : kRegulationInnings - 1;
    layout.rightEdge = layout.blocks.right[static_cast<std::size_t>(layout.lastInning)];
    layout.gridHeight =
        layout.rows.empty() ? 0 : layout.rows.back().top + layout.rows.back().height;
    return layout;
}

// All distances are in text lines. With a line of 20 and a heading of 15, the title is at 60, the
// header at 100, the grid at 120, and the footer takes 60 + 5 + 120 = 185.
SheetPageLines sheetPageLines(const SheetPageMetrics& metrics) {
    const int h = metrics.lineHeight;
    const int t = metrics.headingHeight;
    SheetPageLines lines;
    lines.title = 3 * h;
    lines.header = lines.title + 2 * h;
    lines.gridTop = lines.header + h;
    // The totals band (4t + 5), five lines of pitchers, date and field, and
    // one line of margin.
    lines.footer = 4 * t + 5 + 6 * h;
    return lines;
}

std::vector<SheetPage> sheetPages(const GameSheetLayout& layout, const SheetColumns& columns,
                                  const SheetPageMetrics& metrics) {
    const int perPage = std::max(1, (metrics.pageWidth - columns.grid) / sheet::kCellWidth);
    // Rounds up so a partly filled last page counts: 20 columns at 9 to a page give (20 + 8) / 9 =
    // 3.
    const int across = std::max(1, (layout.cellColumns() + perPage - 1) / perPage);

    // Runs of whole rows that fit between the grid's top and the footer.
    const SheetPageLines lines = sheetPageLines(metrics);
    const int room = metrics.pageHeight - lines.footer - lines.gridTop;
    std::vector<std::pair<int, int>> runs;
    const int rowCount = static_cast<int>(layout.rows.size());
    // The test for an empty list lets the loop run once even without rows, so there is at least
    // one page.
    for (int first = 0; first < rowCount || runs.empty();) {
        int end = first;
        int height = 0;
        // The first row of a run is taken whatever its height. Otherwise a row taller than the
        // page would never be placed. With room for 100, three rows of 40 split into two and one.
        while (
            end < rowCount &&
            (end == first || height + layout.rows[static_cast<std::size_t>(end)].height <= room)) {
            height += layout.rows[static_cast<std::size_t>(end)].height;
            ++end;
        }
        runs.emplace_back(first, end);
        if (end == first) {
            break; // a team without a batting order: one empty page
        }
        first = end;
    }

    std::vector<SheetPage> pages;
    for (int down = 0; down < static_cast<int>(runs.size()); ++down) {
        // Pages go across before down, so all strips of one run of rows follow each other.
        for (int a = 0; a < across; ++a) {
            SheetPage page;
            page.across = a;
            page.down = down;
            page.firstRow = runs[static_cast<std::size_t>(down)].first;
            page.rowEnd = runs[static_cast<std::size_t>(down)].second;
            // How far right in the whole grid this page begins; firstX and endX stay in the
            // sheet's coordinates, not the page's.
            page.shift = a * perPage * sheet::kCellWidth;
            page.firstX = columns.grid + page.shift;
            // The last strip stops at the grid's edge instead of filling its page.
            page.endX = std::min(layout.rightEdge, page.firstX + perPage * sheet::kCellWidth);
            pages.push_back(page);
        }
    }
    return pages;
}

std::vector<Side> sheetsToPrint(const GameDocument& game, bool printVisitor, bool printHome) {
    std::vector<Side> sides;
    if (printVisitor && !game.visitorAtBats.empty()) {
        sides.push_back(Side::Visitor);
    }
    if (printHome && !game.homeAtBats.empty()) {
        sides.push_back(Side::Home);
    }
    // When neither requested side has batted, one sheet is still printed, the visitor's if it was
    // asked for. A request for neither returns an empty list.
    if (sides.empty() && (printVisitor || printHome)) {
        sides.push_back(printVisitor ? Side::Visitor : Side::Home);
    }
    return sides;
}
