/*
 * Checks how the season statistics tables are sorted, shown as text and exported. The tests build
 * a StatsContext from hand-made rows, pass it to the sort or export functions and compare names,
 * cells or whole file texts. One flag in the context, showBatting, decides which table both
 * SortStatistics and exportText work on. Expected orders depend on the order the rows already had,
 * so consecutive sorts within a test build on each other. The file tests write into a temporary
 * folder and read the bytes back.
 */
#include "stats/stats_columns.h"
#include "stats/stats_export.h"
#include "stats/stats_sort.h"
#include "stats_rows.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/sample_records.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::vector<std::string> namesOf(const auto& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back(textOf(row.name));
    }
    return names;
}

// The figures are chosen for ties and for a totals row that would not end up last by value. Ann
// and Cal both bat .333; Ike (3 * 9 / 9 innings) and Kit (1 * 9 / 3) both have an ERA of 3.00. The
// totals bat .500 like Bea, and their ERA of about 6.23 lies between Kit's 3.00 and Lu's 45.00, so
// only special treatment keeps them at the bottom.
StatsContext smallSeason() {
    StatsContext context;
    context.batting = {batter("Ann", 1, 3), batter("Bea", 2, 4), batter("Cal", 1, 3),
                       batter("Dot", 3, 4), batter("TEAM TOTALS", 7, 14)};
    context.pitching = {pitcher("Ike", 3, 27), pitcher("Jo", 0, 0), pitcher("Kit", 1, 9),
                        pitcher("Lu", 5, 3), pitcher("TEAM TOTALS", 9, 39)};
    reindexRows(context);
    return context;
}

TEST(SortStatisticsTest, BattingAverageHighestFirstTiesKeepTheirOrderTotalsLast) {
    StatsContext context = smallSeason();
    SortStatistics(context, sortKeyNamed(true, "Batting Avg"));
    // Whole rows are exchanged: bringing Dot up sent Ann below Cal, with
    // whom she ties.
    EXPECT_EQ(namesOf(context.batting),
              (std::vector<std::string>{"Dot", "Bea", "Cal", "Ann", "TEAM TOTALS"}));
    // Hits: Dot 3, Bea 2, then Ann and Cal tied, left in their present order.
    std::swap(context.batting[2], context.batting[3]);
    SortStatistics(context, sortKeyNamed(true, "Hits"));
    EXPECT_EQ(namesOf(context.batting),
              (std::vector<std::string>{"Dot", "Bea", "Ann", "Cal", "TEAM TOTALS"}));
    // Positions count from 0. Cal stood at 2 before the manual swap, so a position remembered from
    // the first sort would be wrong here.
    EXPECT_EQ(findBatting(context, "Cal"), 3);
}

TEST(SortStatisticsTest, EraLowestFirstWithAPitcherWithoutOutsOnTop) {
    StatsContext context = smallSeason();
    context.showBatting = 0;
    // Jo has no outs, so pitcher() gives him an ERA of 0, which ranks ahead of the tied 3.00s.
    SortStatistics(context, kDefaultPitchingSort);
    EXPECT_EQ(namesOf(context.pitching),
              (std::vector<std::string>{"Jo", "Ike", "Kit", "Lu", "TEAM TOTALS"}));
    // Innings run from most to least (27, 9, 3 and 0 outs), unlike ERA and earned runs, where the
    // lowest comes first.
    SortStatistics(context, sortKeyNamed(false, "Innings Pitched"));
    EXPECT_EQ(namesOf(context.pitching),
              (std::vector<std::string>{"Ike", "Kit", "Lu", "Jo", "TEAM TOTALS"}));
    SortStatistics(context, sortKeyNamed(false, "Earned Runs"));
    EXPECT_EQ(namesOf(context.pitching),
              (std::vector<std::string>{"Jo", "Kit", "Ike", "Lu", "TEAM TOTALS"}));
    // The batting table is left as it was.
    EXPECT_EQ(namesOf(context.batting),
              (std::vector<std::string>{"Ann", "Bea", "Cal", "Dot", "TEAM TOTALS"}));
}

TEST(SortStatisticsTest, KeyNamesOfBothLists) {
    EXPECT_EQ(battingSortKeys().size(), 22u);
    EXPECT_EQ(pitchingSortKeys().size(), 24u);
    EXPECT_EQ(sortKeyNamed(true, "Batting Avg"), kDefaultBattingSort);
    EXPECT_EQ(sortKeyNamed(false, "ERA"), kDefaultPitchingSort);
    // Keys are positions from 0, so 21 is the last of the 22 batting keys.
    EXPECT_EQ(sortKeyNamed(true, "RBIs"), 21);
    EXPECT_EQ(sortKeyNamed(false, "HomeRuns"), 8);
    // A name missing from the chosen list gives -1; spelling and case must match exactly.
    EXPECT_EQ(sortKeyNamed(true, "ERA"), -1);
    EXPECT_EQ(sortKeyNamed(false, "Home Runs"), -1);
    EXPECT_EQ(sortKeyNamed(true, "batting avg"), -1);
}

TEST(StatsColumnsTest, RatiosAsTheScorerReadsThem) {
    // Below 1 a ratio has three decimals and no leading zero; from 1 up it has two decimals.
    EXPECT_EQ(ratioText(1.0f / 3.0f), ".333");
    EXPECT_EQ(ratioText(0.375f), ".375");
    EXPECT_EQ(ratioText(0.0f), ".000");
    EXPECT_EQ(ratioText(1.0f), "1.00");
    EXPECT_EQ(ratioText(4.5f), "4.50");
    EXPECT_EQ(ratioText(13.5f), "13.50");
    PitchingStats row = pitcher("Ike", 3, 7);
    // Cell positions leave out the name column, so 22 is IP: 7 outs / 3 = 2.33.
    EXPECT_EQ(pitchingCells(row)[22], "2.33");
    row.outs = 2;
    EXPECT_EQ(pitchingCells(row)[22], ".667");
    EXPECT_EQ(battingCells(batter("Ann", 1, 3))[2], ".333");
    EXPECT_EQ(battingColumnNames()[4], "OAB");
    EXPECT_EQ(pitchingColumnNames()[21], "FPS");
}

TEST(ExportTest, TheShownTableLineByLineWithoutAFinalLineBreak) {
    StatsContext context;
    context.batting = {batter("Ann Lee", 1, 3), batter("TEAM TOTALS", 1, 3)};
    context.batting[0].GP = 2;
    context.batting[0].RBI = 4;
    context.pitching = {pitcher("Ike Lund", 1, 7), pitcher("TEAM TOTALS", 1, 7)};
    // The export writes ratios with six decimals, not as ratioText does. Ann's GP and RBI do not
    // reach the totals row, which is written as it stands rather than summed.
    EXPECT_EQ(exportText(context),
              "PLAYER,GP,IP,AVG,H,OAB,1B,2B,3B,HR,PCT,BB,HBP,RE,SAC,AVG,SB,ATT,PCT,PO,A,E,AVG,SO,"
              "R,RBI\r\n"
              "Ann Lee,2,0,0.333333,1,3,0,0,0,0,0.000000,0,0,0,0,0.000000,0,0,0.000000,0,0,0,"
              "0.000000,0,0,4\r\n"
              "TEAM TOTALS,0,0,0.333333,1,3,0,0,0,0,0.000000,0,0,0,0,0.000000,0,0,0.000000,0,0,0,"
              "0.000000,0,0,0");
    context.showBatting = 0;
    EXPECT_EQ(exportText(context),
              "PITCHERS,GS,GC,SAV,BF,H,1B,2B,3B,HR,R,BB,HP,BK,WP,SO,W,L,PCT,PC,TS,TB,FPS,IP,ER,"
              "ERA\r\n"
              "Ike Lund,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.000000,0,0,0,0.000000,2.333333,1,"
              "3.857143\r\n"
              "TEAM TOTALS,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.000000,0,0,0,0.000000,2.333333,1,"
              "3.857143");
}

TEST(ExportTest, NamesWithACommaOrAQuoteAreQuotedAsCsvDoes) {
    StatsContext context;
    context.batting = {batter("Lee, Ann", 0, 0), batter("Bo \"Ace\" Ray", 0, 0),
                       batter("TEAM TOTALS", 0, 0)};
    std::istringstream lines(exportText(context));
    std::vector<std::string> starts;
    for (std::string line; std::getline(lines, line);) {
        // Cutting at the first ",0" leaves just the name field, as the comma in "Lee, Ann" is
        // followed by a space. The header has no ",0" and stays whole, with the \r that getline
        // leaves.
        starts.push_back(line.substr(0, line.find(",0")));
    }
    EXPECT_EQ(starts,
              (std::vector<std::string>{"PLAYER,GP,IP,AVG,H,OAB,1B,2B,3B,HR,PCT,BB,HBP,RE,"
                                        "SAC,AVG,SB,ATT,PCT,PO,A,E,AVG,SO,R,RBI\r",
                                        "\"Lee, Ann\"", "\"Bo \"\"Ace\"\" Ray\"", "TEAM TOTALS"}));
}

TEST(ExportTest, FileNamesAndTheThreeWaysOfWriting) {
    EXPECT_EQ(exportPath("/stats/season"), "/stats/season.txt");
    EXPECT_EQ(exportPath("/stats/season.csv"), "/stats/season.csv");
    // A dot in a folder name does not count as an extension.
    EXPECT_EQ(exportPath("/stats.2026/season"), "/stats.2026/season.txt");

    TemporaryFolder folder;
    const std::string path = folder.file("season.txt");
    const auto contents = [&] {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    };
    ASSERT_TRUE(writeExport(path, "H\r\nrow", ExportMode::Create));
    // The old text has no final line break, so appending must put one before the new table.
    ASSERT_TRUE(writeExport(path, "H\r\nrow", ExportMode::Append));
    EXPECT_EQ(contents(), "H\r\nrow\r\nH\r\nrow");
    ASSERT_TRUE(writeExport(path, "H2", ExportMode::Overwrite));
    EXPECT_EQ(contents(), "H2");
    EXPECT_FALSE(writeExport(folder.file("no/such/folder.txt"), "H", ExportMode::Create));
}

// An export that cannot be written whole (a disk full part-way: a limit of
// 64 bytes on the files this process writes) fails, overwriting or
// appending: the old file stays as it was and nothing is left beside it. A
// full device fails too.
TEST(ExportTest, AnExportThatCannotBeWrittenKeepsTheOldFile) {
    TemporaryFolder folder;
    const std::string path = folder.file("season.txt");
    // 11 + 100 = 111 bytes, over the limit of 64, while the old table's 13 bytes fit.
    const std::string table = "PLAYER,GP\r\n" + std::string(100, 'x');
    for (const ExportMode mode : {ExportMode::Overwrite, ExportMode::Append}) {
        // In the second round the file already exists, and Create must still succeed.
        ASSERT_TRUE(writeExport(path, "the old table", ExportMode::Create));
        bool written = true;
        {
            // The inner block lifts the limit again before the checks run.
            FileSizeLimit limit(64);
            written = writeExport(path, table, mode);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(fileText(path), "the old table");
        // A count of 1 means that no partly written helper file remains in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
    EXPECT_FALSE(writeExport("/dev/full", table, ExportMode::Overwrite));
}

} // namespace
