/*
 * Tests the texts of the game header and the steps that prepare a game for its start. headerTexts
 * turns a GameInfo into texts and applyHeaderTexts reads them back leniently, keeping the old
 * value where a text does not parse, while headerRefusal is strict and names the field at fault.
 * The setup tests follow storeGameInfo, loadTeamIntoGame and checkLineupsForStart as they change a
 * GameDocument. Each test builds its own data, so their order does not matter.
 */
#include "data/team_file.h"
#include "support/recording_prompts.h"
#include "support/sample_records.h"
#include "teams/game_setup.h"

#include <gtest/gtest.h>

namespace {

TEST(GameHeaderTest, ANewGameShowsTodayAndBlanks) {
    GameInfo info;
    dateToday(info, 1998, 6, 15);
    const auto texts = headerTexts(info);
    EXPECT_EQ(texts.date, "6/15/1998");
    EXPECT_EQ(texts.time, "00:00");
    EXPECT_EQ(texts.season, "98");
    // An unset text shows as one space, not as an empty string.
    EXPECT_EQ(texts.field, " ");
    EXPECT_EQ(texts.umpires[2], " ");
    dateToday(info, 2026, 12, 22);
    // The text adds 1900 to the stored year: 126 + 1900 = 2026. The season keeps only the last two
    // digits, 2026 % 100 = 26.
    EXPECT_EQ(dateText(info), "12/22/2026");
    EXPECT_EQ(info.dateYear, 126); // the file keeps years since 1900
    EXPECT_EQ(info.season, 26);    // fits the two-character season edit
    EXPECT_EQ(headerTexts(info).season, "26");
}

TEST(GameHeaderTest, TimeAndSeasonTexts) {
    GameInfo info;
    info.timeHour = 7;
    info.timeMinute = 5;
    EXPECT_EQ(timeText(info), "07:05");
    info.timeHour = 14;
    info.timeMinute = 30;
    EXPECT_EQ(timeText(info), "14:30");
    // Seasons run in a ring from 0 to 99, so a step past either end comes out at the other. The
    // flag of seasonText asks for padding to two characters.
    EXPECT_EQ(seasonUp(99), 0);
    EXPECT_EQ(seasonText(seasonUp(99), true), " 0");
    EXPECT_EQ(seasonDown(0), 99);
    EXPECT_EQ(seasonUp(41), 42);
    EXPECT_EQ(seasonText(7, false), "7");
}

// Three texts as typed, then the six values info must hold after they are applied.
struct HeaderEdit {
    std::string date;
    std::string time;
    std::string season;
    int month, day, year, hour, minute, seasonValue;
};

class HeaderParseTest : public testing::TestWithParam<HeaderEdit> {};

TEST_P(HeaderParseTest, KeepsWhatDoesNotParse) {
    const auto& row = GetParam();
    // A row that expects one of these starting values in a field shows that the field was kept.
    GameInfo info; // 1/1/97, 00:00, season 97
    GameHeaderTexts texts = headerTexts(info);
    texts.date = row.date;
    texts.time = row.time;
    texts.season = row.season;
    applyHeaderTexts(texts, info);
    EXPECT_EQ(info.dateMonth, row.month);
    EXPECT_EQ(info.dateDay, row.day);
    EXPECT_EQ(info.dateYear, row.year);
    EXPECT_EQ(info.timeHour, row.hour);
    EXPECT_EQ(info.timeMinute, row.minute);
    EXPECT_EQ(info.season, row.seasonValue);
}

// Numbers are taken from the left until the text stops fitting. "13/40" sets month and day with no
// range check and keeps year 97; "8-1-99" gives only the month; "12" gives only the hour; ":30"
// gives nothing, not even the minutes. Years 2026 and 126 both store 126.
INSTANTIATE_TEST_SUITE_P(Edits, HeaderParseTest,
                         testing::Values(HeaderEdit{"6/15/98", "19:05", "98", 6, 15, 98, 19, 5, 98},
                                         HeaderEdit{"7/4/2026", "7:5", " 3", 7, 4, 126, 7, 5, 3},
                                         HeaderEdit{"7/4/126", "7:5", "3", 7, 4, 126, 7, 5, 3},
                                         HeaderEdit{"13/40", "x", "", 13, 40, 97, 0, 0, 97},
                                         HeaderEdit{"8-1-99", "12", "abc", 8, 1, 97, 12, 0, 97},
                                         HeaderEdit{"", ":30", "-1", 1, 1, 97, 0, 0, -1}));

struct StrictHeader {
    std::string date;
    std::string time;
    std::string season;
    std::string refusedCaption; // empty: all three read
};

class HeaderRefusalTest : public testing::TestWithParam<StrictHeader> {};

TEST_P(HeaderRefusalTest, NamesTheFieldThatCannotBeRead) {
    const auto& row = GetParam();
    GameHeaderTexts texts;
    texts.date = row.date;
    texts.time = row.time;
    texts.season = row.season;
    const auto refusal = headerRefusal(texts);
    // No refusal counts as an empty caption, so this one check covers accepted and refused rows
    // alike.
    EXPECT_EQ(refusal ? refusal->caption : "", row.refusedCaption);
    if (refusal) {
        // The expected caption picks which typed text the message must quote. For an empty text
        // that is a bare pair of quotes.
        const std::string& typed = row.refusedCaption == "Date Not Read"   ? row.date
                                   : row.refusedCaption == "Time Not Read" ? row.time
                                                                           : row.season;
        EXPECT_NE(refusal->message.find("\"" + typed + "\""), std::string::npos);
    }
}

// 2/29 passes in 2024, a leap year, and fails in 2026. Outer spaces and a year such as 126 are
// accepted, but 24:00 is past the last minute of the day and "19" lacks its minutes. Season "-1"
// is refused here though applyHeaderTexts would store it.
INSTANTIATE_TEST_SUITE_P(
    Edits, HeaderRefusalTest,
    testing::Values(StrictHeader{"12/22/2026", "19:05", "26", ""},
                    StrictHeader{"6/15/98", "7:5", " 3", ""},
                    StrictHeader{" 2/29/2024 ", "00:00", "0", ""},
                    StrictHeader{"12/22/126", "23:59", "99", ""},
                    StrictHeader{"next tuesday", "19:05", "26", "Date Not Read"},
                    StrictHeader{"", "19:05", "26", "Date Not Read"},
                    StrictHeader{"2/29/2026", "19:05", "26", "Date Not Read"},
                    StrictHeader{"13/1/2026", "19:05", "26", "Date Not Read"},
                    StrictHeader{"6/15/1066", "19:05", "26", "Date Not Read"},
                    StrictHeader{"6/15", "19:05", "26", "Date Not Read"},
                    StrictHeader{"6/15/98", "7pm", "26", "Time Not Read"},
                    StrictHeader{"6/15/98", "24:00", "26", "Time Not Read"},
                    StrictHeader{"6/15/98", "19", "26", "Time Not Read"},
                    StrictHeader{"6/15/98", "19:05", "ab", "Season Not Read"},
                    StrictHeader{"6/15/98", "19:05", "", "Season Not Read"},
                    StrictHeader{"6/15/98", "19:05", "-1", "Season Not Read"}));

TEST(GameSetupTest, SummariesAndStoredHeader) {
    GameDocument game;
    game.home = nineManTeam("Harbor Cats");
    game.visitor = nineManTeam("River Hawks");
    EXPECT_EQ(teamSummary(game.home, Side::Home),
              "Name: Harbor Cats\nCoach: Harbor Cats Coach\nManager: Harbor Cats Manager\n"
              "Batters: 9");
    // The visitor's summary ends in a line break; the home team's, compared in full above, does
    // not.
    EXPECT_EQ(teamSummary(game.visitor, Side::Visitor).back(), '\n');

    GameHeaderTexts texts = headerTexts(game.info);
    texts.field = "Elm Park";
    texts.umpires = {"Ump One", "Ump Two", "", "Ump Four"};
    storeGameInfo(game, texts);
    EXPECT_EQ(textOf(game.info.fieldName), "Elm Park");
    EXPECT_EQ(textOf(game.info.umpires[2]), "");
    // Storing the header also builds both lineup histories, one entry for each of the nine
    // starters.
    EXPECT_EQ(game.homeHistory.size(), 9u);
    EXPECT_EQ(game.visitorHistory.size(), 9u);
}

TEST(GameSetupTest, LoadingATeamKeepsItsPitcherAndRefreshesTheName) {
    TemporaryFolder folder;
    Team hawks = nineManTeam("River Hawks");
    hawks.fileName = folder.file("hawks.tem");
    ASSERT_TRUE(writeTeamFile(hawks, hawks.fileName));

    GameDocument game;
    // This pitcher is not on the roster in the file, so finding him after the load proves that the
    // load left him alone.
    game.visitor.pitcher = makePlayer("Stays", 1, PositionCode::Pitcher, 0);
    game.visitor.usesDesignatedHitter = 1;
    ASSERT_TRUE(loadTeamIntoGame(game, Side::Visitor, hawks.fileName));
    EXPECT_EQ(game.visitor.players, hawks.players);
    EXPECT_EQ(game.visitor.fileName, hawks.fileName);
    EXPECT_EQ(textOf(game.visitor.pitcher.name), "Stays");
    EXPECT_EQ(game.visitor.usesDesignatedHitter, 1);
    EXPECT_EQ(textOf(game.info.visitorTeamName), "River Hawks");

    // A failed load must leave the whole document as it was, not half replaced.
    const GameDocument before = game;
    EXPECT_EQ(loadTeamIntoGame(game, Side::Visitor, folder.file("none.tem")).status(),
              FileResult::Status::Missing);
    EXPECT_EQ(game, before);
}

TEST(GameSetupTest, StartChecksOnlyANewGame) {
    GameDocument game;
    game.home = nineManTeam("Harbor Cats");
    game.visitor = nineManTeam("River Hawks");
    game.home.pitcher = game.visitor.pitcher = GameDocument{}.home.pitcher; // none chosen yet
    RecordingPrompts prompts;
    ASSERT_TRUE(checkLineupsForStart(game, prompts));
    // With no pitcher chosen, the check fills in the first player and needs no message to do so.
    EXPECT_EQ(game.visitor.pitcher, game.visitor.players[0]);

    EXPECT_TRUE(prompts.shown.empty());

    // Read from a file, the game keeps its pitchers and asks nothing.
    game.isNew = 0;
    game.home.players[0].battingOrder = 2; // a lineup the check would refuse
    EXPECT_TRUE(checkLineupsForStart(game, prompts));
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
