/*
 * Checks the geometry and texts of the printed scoresheet by comparing values, with nothing drawn.
 * The layout tests build a game from a list of batters per inning, turn it into one block of cells
 * per inning, then into rows and cells, and finally cut that layout into pages. Expected positions
 * are written as whole cell widths added to the left edge of the grid, so they follow the column
 * measures. The totals, date, player line and blank sheet tests stand apart from that chain and
 * feed their functions directly.
 */
#include "printing/blank_sheet_layout.h"
#include "printing/game_sheet_layout.h"
#include "printing/sheet_texts.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

constexpr int cw = sheet::kCellWidth;
// Measures of a letter page at 300 dpi with a 48-pixel text font.
constexpr int kCharWidth = 45;
constexpr int kLine = 55;
// Shared by the layout tests; kColumns.grid is the x where the first inning's cells begin.
const SheetColumns kColumns = sheetColumns(kCharWidth);
const SheetPageMetrics kLetter{2550, 3300, kLine, 41};

// The visitors bat `perInning[i]` times in inning i, the order going round
// from the leadoff man; every half is closed with its first and last at-bat.
GameDocument visitorsBatting(const std::vector<int>& perInning) {
    // The innings are indexed straight from perInning, so the list must not be longer than the
    // game's innings. A half with 0 batters would get a lastAtBat one below its firstAtBat.
    GameDocument game = gameReadyToStart();
    int slot = 0;
    for (std::size_t inning = 0; inning < perInning.size(); ++inning) {
        HalfInningEntry& half = game.innings[inning].visitor;
        // Taken before the batters are added, while the count is still the index of the next
        // at-bat. For {3, 11} the second inning gets firstAtBat 3 and, after the loop, lastAtBat
        // 13.
        half.firstAtBat = game.visitorAtBatCount();
        for (int i = 0; i < perInning[inning]; ++i) {
            game.visitorAtBats.push_back(atBatIn(
                static_cast<int>(inning), game.visitor.players[static_cast<std::size_t>(slot)]));
            // The slot carries over from inning to inning: after 3 up, the second inning opens
            // with slot 3, the fourth man.
            slot = (slot + 1) % 9;
        }
        half.lastAtBat = static_cast<int16_t>(game.visitorAtBatCount() - 1);
        half.closed = 1;
    }
    return game;
}

// Gives the left edges of one row's cells in the order the layout holds them. Whole lists are
// compared, so a cell too many fails as surely as a misplaced one.
std::vector<int> cellXs(const GameSheetLayout& layout, int row) {
    std::vector<int> xs;
    for (const SheetCell& cell : layout.cells) {
        if (cell.row == row) {
            xs.push_back(cell.x);
        }
    }
    return xs;
}

TEST(ColumnBlocks, AHalfThatBatsAroundGetsOneCellMorePerTimeThrough) {
    // 3 up, 11 up (the order comes round once), 19 up (twice), 4 up.
    const GameDocument game = visitorsBatting({3, 11, 19, 4});
    const ColumnBlocks blocks = columnBlocks(game, Side::Visitor, kColumns.grid);
    // Batters divided by nine and rounded up give the cells: 3 and 4 need one, 11 needs two, 19
    // needs three. The right edges therefore stand at 1, 3, 6 and 7 cells from the grid.
    EXPECT_EQ(blocks.right[0], kColumns.grid + cw);
    EXPECT_EQ(blocks.right[1], kColumns.grid + 3 * cw);
    EXPECT_EQ(blocks.right[2], kColumns.grid + 6 * cw);
    EXPECT_EQ(blocks.right[3], kColumns.grid + 7 * cw);
    EXPECT_EQ(blocks.cells(2), 3);
    // Innings not played are one cell each, through the fortieth.
    EXPECT_EQ(blocks.right[39], kColumns.grid + (7 + 36) * cw);
}

TEST(ColumnBlocks, FortyInningsOfBlocks) {
    std::vector<int> perInning(kInningCount, 3);
    // Ten is the fewest batters that bring a man up twice, so the last inning needs a second cell.
    // With three cells for the 19 and one for each of the other 38 innings, the sheet is 38 + 3 +
    // 2 = 43 cells wide.
    perInning[39] = 10;
    perInning[20] = 19;
    const GameDocument game = visitorsBatting(perInning);
    const ColumnBlocks blocks = columnBlocks(game, Side::Visitor, kColumns.grid);
    for (int i = 0; i < kInningCount; ++i) {
        EXPECT_GT(blocks.right[static_cast<std::size_t>(i)], blocks.start(i)) << "inning " << i;
    }
    EXPECT_EQ(blocks.cells(20), 3);
    EXPECT_EQ(blocks.cells(39), 2);
    EXPECT_EQ(blocks.right[39], kColumns.grid + (40 + 2 + 1) * cw);
    const GameSheetLayout layout = layOutGameSheet(game, Side::Visitor, kColumns, kLine);
    EXPECT_EQ(layout.lastInning, 39);
    EXPECT_EQ(layout.rightEdge, blocks.right[39]);
    EXPECT_EQ(layout.cellColumns(), 43);
}

TEST(ColumnBlocks, AHalfSavedBeforeItsLastAtBatSpansTheAtBatsItHas) {
    // Saved in the middle of the second inning, after the order came round:
    // its lastAtBat is still -1.
    GameDocument game = visitorsBatting({3, 11});
    // With lastAtBat at -1 the entry no longer says where the half ends, so the two cells must
    // come from the at-bats already stored, indexes 3 to 13.
    game.innings[1].visitor.lastAtBat = -1;
    game.innings[1].visitor.closed = 0;
    const ColumnBlocks blocks = columnBlocks(game, Side::Visitor, kColumns.grid);
    EXPECT_EQ(blocks.cells(1), 2);
    // Even with its first at-bat lost too, no batter's cell runs into the
    // next block.
    game.innings[1].visitor.firstAtBat = 0;
    game.innings[1].visitor.lastAtBat = -1;
    EXPECT_EQ(columnBlocks(game, Side::Visitor, kColumns.grid).cells(1), 2);
}

TEST(GameSheetLayout, EachTimeUpInAnInningTakesTheNextCell) {
    // The cleanup man comes up three times in the second inning, the fifth
    // man twice and again in the third.
    const GameDocument game = visitorsBatting({3, 19, 4});
    const GameSheetLayout layout = layOutGameSheet(game, Side::Visitor, kColumns, kLine);
    const int second = layout.blocks.start(1);
    // Rows count from 0, so row 3 is the fourth slot. He bats at indexes 3, 12 and 21, all in the
    // second inning; slot 4 bats at 4 and 13 and then opens the third inning at 22.
    EXPECT_EQ(cellXs(layout, 3), (std::vector<int>{second, second + cw, second + 2 * cw}));
    EXPECT_EQ(cellXs(layout, 4), (std::vector<int>{second, second + cw, layout.blocks.start(2)}));
    // The leadoff man is the seventh batter of the second inning, yet he takes the block's first
    // cell: what counts is how often he himself has been up in the inning.
    EXPECT_EQ(cellXs(layout, 0), (std::vector<int>{kColumns.grid, second, second + cw}));
    // Batter 5 leads off the third inning: its cell opens the half with the
    // red slash; the sheet's very first at-bat does not.
    const auto third = std::find_if(layout.cells.begin(), layout.cells.end(),
                                    [](const SheetCell& c) { return c.atBatIndex == 22; });
    // Asserted, not just expected, because the iterator is dereferenced next.
    ASSERT_NE(third, layout.cells.end());
    EXPECT_EQ(third->row, 4);
    EXPECT_TRUE(third->startsHalf);
    EXPECT_FALSE(layout.cells.front().startsHalf);
    EXPECT_EQ(layout.rightEdge, layout.blocks.right[2]);
}

TEST(GameSheetLayout, SubstitutesStretchTheirRow) {
    GameDocument game = visitorsBatting({3});
    for (int i = 0; i < 3; ++i) {
        // The slot passed here counts from 1, so all three land in rows[1]. With the starter that
        // makes four lines, and the row takes its height from them: 4 * 55 = 220 pixels.
        Player sub = makePlayer("Sub " + std::to_string(i), 40 + i, PositionCode::PinchHitter, 2);
        sub.entryInning = static_cast<int16_t>(i + 4);
        game.visitorHistory.push_back(sub);
    }
    const GameSheetLayout layout = layOutGameSheet(game, Side::Visitor, kColumns, kLine);
    ASSERT_EQ(layout.rows.size(), 9u);
    EXPECT_EQ(layout.rows[1].lines.size(), 4u);
    EXPECT_EQ(layout.rows[1].height, 4 * kLine);
    EXPECT_EQ(layout.rows[0].height, sheet::kCellHeight);
    // Tops are measured from the first row and add up, so a stretched row pushes down the ones
    // below it.
    EXPECT_EQ(layout.rows[2].top, sheet::kCellHeight + 4 * kLine);
    EXPECT_EQ(layout.lastInning, 0);
}

struct TotalsCase {
    const char* name;
    AtBat atBat;
    // In order: runs, hits, errors, men left on base.
    InningTotals expected;
};

// Base 4 means he came home. The scored field keeps its default, so the runs expected below rest
// on the base alone.
AtBat reached(ReachCode code, int base) {
    AtBat atBat;
    atBat.onBase = 1;
    atBat.reachCode = code;
    atBat.base = static_cast<int16_t>(base);
    return atBat;
}

std::vector<TotalsCase> totalsCases() {
    AtBat homeRun = reached(ReachCode::HomeRun, 4);
    AtBat stranded = reached(ReachCode::Double, 2);
    AtBat walkScored = reached(ReachCode::BaseOnBalls, 4);
    AtBat caughtStealing = reached(ReachCode::Single, 1);
    // He stays marked as on base although he is out: the single still counts as a hit, but the out
    // keeps him from being left on base.
    caughtStealing.isOut = 1;
    caughtStealing.outCode = OutCode::CaughtStealing;
    AtBat twoErrors = reached(ReachCode::Error, 3);
    setText(twoErrors.errorFielders[0].name, "Har Batter 6");
    setText(twoErrors.errorFielders[1].name, "Har Batter 9");
    // Only names with something in them count, so three filled entries give two errors. The batter
    // is on third and not out, hence also one man left on base.
    setText(twoErrors.errorFielders[2].name, "    ");
    AtBat flyOut;
    flyOut.isOut = 1;
    flyOut.outCode = OutCode::FlyOut;
    return {
        {"home run", homeRun, {1, 1, 0, 0}},
        {"double left on second", stranded, {0, 1, 0, 1}},
        {"walk who scored", walkScored, {1, 0, 0, 0}},
        {"single caught stealing", caughtStealing, {0, 1, 0, 0}},
        {"two errors, a blank name", twoErrors, {0, 0, 2, 1}},
        {"fly out", flyOut, {0, 0, 0, 0}},
    };
}

TEST(InningTotals, CountedFromTheCells) {
    for (const TotalsCase& c : totalsCases()) {
        InningTotals totals;
        countCell(c.atBat, totals);
        EXPECT_EQ(totals, c.expected) << c.name;
    }
}

TEST(InningTotals, EachInningCountsItsOwnCells) {
    std::vector<AtBat> atBats;
    for (const TotalsCase& c : totalsCases()) {
        atBats.push_back(c.atBat);
        atBats.back().inning = 2;
    }
    atBats.push_back(reached(ReachCode::HomeRun, 4));
    atBats.back().inning = 5;
    const auto totals = inningTotals(atBats);
    // The six cases summed: runs 1 + 1, hits 1 + 1 + 1 (home run, double, single), errors 2, left
    // on base 1 + 1. The lone home run in inning 5 brings the team to 3 runs.
    EXPECT_EQ(totals[2], (InningTotals{2, 3, 2, 2}));
    EXPECT_EQ(totals[5], (InningTotals{1, 1, 0, 0}));
    EXPECT_EQ(totals[0], InningTotals{});
    EXPECT_EQ(teamRuns(atBats), 3);
}

TEST(SheetPages, AFifteenInningGameContinuesSideways) {
    const GameDocument game = visitorsBatting(std::vector<int>(15, 3));
    const GameSheetLayout layout = layOutGameSheet(game, Side::Visitor, kColumns, kLine);
    const std::vector<SheetPage> pages = sheetPages(layout, kColumns, kLetter);
    // Nine whole cells fit beside the player table on a letter page.
    const int perPage = (kLetter.pageWidth - kColumns.grid) / cw;
    ASSERT_EQ(perPage, 9);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].shift, 0);
    // Layout x minus the page's shift gives x on the paper. The second page's first cell, at grid
    // + 9 * cw, lands at the grid's edge again, and its six cells end at grid + 6 * cw.
    EXPECT_EQ(pages[1].shift, 9 * cw);
    EXPECT_EQ(pages[1].firstX, kColumns.grid + 9 * cw);
    EXPECT_EQ(pages[1].endX, layout.rightEdge);
    EXPECT_LE(pages[0].endX, kLetter.pageWidth);
    EXPECT_LE(pages[1].endX - pages[1].shift, kLetter.pageWidth);
    for (const SheetPage& page : pages) {
        EXPECT_EQ(page.firstRow, 0);
        EXPECT_EQ(page.rowEnd, 9);
    }
    // Innings count from 0: the first page holds 0 to 8, the second 9 to 14, and none is checked
    // as being on both.
    EXPECT_TRUE(pages[0].showsBlock(layout.blocks, 8));
    EXPECT_FALSE(pages[0].showsBlock(layout.blocks, 9));
    EXPECT_TRUE(pages[1].showsBlock(layout.blocks, 9));
    EXPECT_TRUE(pages[1].showsBlock(layout.blocks, 14));
    EXPECT_FALSE(pages[1].showsBlock(layout.blocks, 8));
}

TEST(SheetPages, TallRowsContinueDownwardWithWholeRows) {
    GameDocument game = visitorsBatting(std::vector<int>(15, 3));
    // Eight substitutes in every slot: each row is nine lines high.
    for (int slot = 1; slot <= 9; ++slot) {
        for (int i = 0; i < 8; ++i) {
            game.visitorHistory.push_back(
                makePlayer("Sub", 50 + i, PositionCode::PinchRunner, slot));
        }
    }
    const GameSheetLayout layout = layOutGameSheet(game, Side::Visitor, kColumns, kLine);
    const std::vector<SheetPage> pages = sheetPages(layout, kColumns, kLetter);
    // Nine rows of 9 * 55 = 495 pixels make 4455, more than the 3300 of the page, so there are at
    // least two pages down and two across. The count must be even because the loop reads pages[p +
    // 1].
    ASSERT_GE(pages.size(), 4u);
    ASSERT_EQ(pages.size() % 2, 0u);
    const SheetPageLines lines = sheetPageLines(kLetter);
    int nextRow = 0;
    for (std::size_t p = 0; p < pages.size(); p += 2) {
        // Sideways pages first, then the next rows further down.
        EXPECT_EQ(pages[p].across, 0);
        EXPECT_EQ(pages[p + 1].across, 1);
        EXPECT_EQ(pages[p].firstRow, nextRow);
        EXPECT_EQ(pages[p + 1].firstRow, nextRow);
        const auto& first = layout.rows[static_cast<std::size_t>(pages[p].firstRow)];
        const auto& last = layout.rows[static_cast<std::size_t>(pages[p].rowEnd - 1)];
        // Row tops run on through the whole sheet, so subtracting first.top leaves the height of
        // this page's rows alone.
        EXPECT_LE(lines.gridTop + last.top + last.height - first.top,
                  kLetter.pageHeight - lines.footer);
        // rowEnd is one past the page's last row and must be the next page's firstRow; reaching 9
        // at the end shows that no row was skipped or repeated.
        nextRow = pages[p].rowEnd;
    }
    EXPECT_EQ(nextRow, 9);
}

TEST(SheetsToPrint, BothSheetsOnlyForTeamsThatBatted) {
    GameDocument game = visitorsBatting({3});
    EXPECT_EQ(sheetsToPrint(game, true, true), std::vector<Side>{Side::Visitor});
    // The home team has no at-bats yet. Asked for together with the visitors its sheet is dropped,
    // but asked for alone it is still given.
    EXPECT_EQ(sheetsToPrint(game, false, true), std::vector<Side>{Side::Home});
    game.homeAtBats.push_back(atBatIn(0, game.home.players[0]));
    EXPECT_EQ(sheetsToPrint(game, true, true), (std::vector<Side>{Side::Visitor, Side::Home}));
    EXPECT_EQ(sheetsToPrint(game, false, false), std::vector<Side>{});
}

TEST(SheetTexts, DatesHaveFourDigitYears) {
    GameInfo info;
    info.dateMonth = 6;
    info.dateDay = 15;
    // Years count from 1900, so 119 prints as 2019 and 97 as 1997. Minutes are padded to two
    // digits, the hour is not.
    info.dateYear = 119;
    info.timeHour = 7;
    info.timeMinute = 5;
    EXPECT_EQ(gameDateLine(info), "Date, Time: 6/15/2019, 7:05");
    info.dateYear = 97;
    info.timeMinute = 30;
    EXPECT_EQ(gameDateLine(info), "Date, Time: 6/15/1997, 7:30");
    EXPECT_EQ(printedDate(12, 22, fourDigitYear(126)), "12/22/2026");
}

TEST(SheetTexts, PlayerLinesAndFileLists) {
    Player sub = makePlayer("Ned Quill", -1, PositionCode::PinchHitter, 3);
    // Entry innings are stored from 0, so 6 prints as 7, and only when the flag is true. The
    // number -1 prints as 00; number, position and inning are each filled to three characters from
    // the left.
    sub.entryInning = 6;
    const PlayerLineTexts line = playerLineTexts(sub, true);
    EXPECT_EQ(line.number, " 00");
    EXPECT_EQ(line.name, "Ned Quill");
    EXPECT_EQ(line.position, " PH");
    EXPECT_EQ(playerLineTexts(makePlayer("Ada Pell", 7, PositionCode::Pitcher, 1), false).position,
              "  P");
    EXPECT_EQ(line.entryInning, "  7");
    EXPECT_EQ(playerLineTexts(sub, false).entryInning, "");
    // Three names go on a line, and a line that continues keeps its comma and space at the end.
    EXPECT_EQ(fileListLines({"a.gam", "b.gam", "c.gam", "d.gam"}),
              (std::vector<std::string>{"a.gam, b.gam, c.gam, ", "d.gam"}));
    EXPECT_EQ(fileListLines({"a.gam"}), std::vector<std::string>{"a.gam"});
}

TEST(BlankSheetGrid, RowsAndCellsFillTheLetterPage) {
    const BlankSheetGrid grid = blankSheetGrid(2550, 3300, 6 * kLine, kColumns);
    // Rows start while y < 3300 - 3 * 164; cells while x < 2550 - 167.
    EXPECT_EQ(grid.rows, (3300 - 3 * 164 - 6 * kLine + 163) / 164);
    EXPECT_EQ(grid.bottom, 6 * kLine + grid.rows * 164);
    EXPECT_GE(grid.bottom, 3300 - 3 * 164);
    EXPECT_EQ(grid.cellsAcross, 9);
    EXPECT_EQ(grid.rightEdge, kColumns.grid + 9 * cw);
    EXPECT_LE(grid.rightEdge, 2550);
}

} // namespace
