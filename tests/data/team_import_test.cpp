/*
 * Feeds roster text to the importer and checks the team or the refusal that comes back. The text
 * has three header lines, then one player to a line with a name, position, batting order and
 * uniform number between commas. Numbers that are absent or unreadable become 0, while a number
 * out of range or a bad name abandons the import with a line number and a reason. Names end up in
 * Windows-1252 whatever the input encoding.
 */
#include "data/team_import.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kHeader = "River Hawks\nSam Coach\nMo Manager\n";

TEST(TeamImportTest, HeaderOnlyGivesAnEmptyTeam) {
    const auto imported = importTeamText(kHeader);
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(textOf(imported.team.header.name), "River Hawks");
    EXPECT_EQ(textOf(imported.team.header.coach), "Sam Coach");
    EXPECT_EQ(textOf(imported.team.header.manager), "Mo Manager");
    // The importer counts batters from 0, unlike a new Team, which starts at 9.
    EXPECT_EQ(imported.team.header.batterCount, 0);
    EXPECT_EQ(imported.team.header.reserved75, 0);
    EXPECT_EQ(imported.team.header.reserved79, 9);
    EXPECT_TRUE(imported.team.players.empty());
}

// One player line and what it must parse to. The numbers stand in the same order as on the line.
struct PlayerLine {
    const char* line;
    const char* name;
    int position;
    int battingOrder;
    int uniformNumber;
};

class PlayerLineTest : public testing::TestWithParam<PlayerLine> {};

TEST_P(PlayerLineTest, ParsesNameAndNumbers) {
    const auto& row = GetParam();
    const auto imported = importTeamText(std::string(kHeader) + row.line + "\n");
    ASSERT_TRUE(imported.ok) << imported.reason;
    // Asserted first, because players[0] below needs an entry.
    ASSERT_EQ(imported.team.players.size(), 1u);
    const Player& player = imported.team.players[0];
    EXPECT_EQ(textOf(player.name), row.name);
    EXPECT_EQ(static_cast<int>(player.position), row.position);
    EXPECT_EQ(player.battingOrder, row.battingOrder);
    EXPECT_EQ(player.uniformNumber, row.uniformNumber);
    EXPECT_EQ(player.entryInning, 0);
    EXPECT_EQ(player.entryTop, 1);
}

// A missing uniform number gives 0, not -1. Blanks before a number are skipped, as in " 12", but a
// blank after one stops the reading: "Spaced, 6 , 2" keeps position 6 and leaves the batting order
// at 0. The x in "Letters" stops it too, so 4 and 5 are not read. The last name has 24 characters,
// the longest that fits.
INSTANTIATE_TEST_SUITE_P(Lines, PlayerLineTest,
                         testing::Values(PlayerLine{"Bench Arm,1,0,-1", "Bench Arm", 1, 0, -1},
                                         PlayerLine{"Left Fielder,7,3", "Left Fielder", 7, 3, 0},
                                         PlayerLine{"Only Name,", "Only Name", 0, 0, 0},
                                         PlayerLine{"Spaced, 6 , 2", "Spaced", 6, 0, 0},
                                         PlayerLine{"Short Stop, 6,2, 12", "Short Stop", 6, 2, 12},
                                         PlayerLine{"Letters,x,4,5", "Letters", 0, 0, 0},
                                         PlayerLine{"Twenty Four Characters!!,9,9,99",
                                                    "Twenty Four Characters!!", 9, 9, 99}));

// The lines follow the header and one good player, so their own first line is number 5.
struct Abandoned {
    const char* lines;
    int lineNumber;
    const char* reason;
};

class AbandonedImportTest : public testing::TestWithParam<Abandoned> {};

TEST_P(AbandonedImportTest, GivesTheLineAndWhy) {
    const auto imported =
        importTeamText(std::string(kHeader) + "Good One,2,1,5\n" + GetParam().lines);
    EXPECT_FALSE(imported.ok);
    EXPECT_EQ(imported.lineNumber, GetParam().lineNumber);
    EXPECT_EQ(imported.reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AbandonedImportTest,
    testing::Values(
        Abandoned{"Bad Spot,14,1,5\n", 5, "the position 14 is not one of 0 to 13"},
        Abandoned{"Bad Spot,-1,1,5\n", 5, "the position -1 is not one of 0 to 13"},
        Abandoned{"Too Late,3,21,5\n", 5, "the batting order 21 is not one of 0 to 20"},
        Abandoned{"Too Big,3,2,100\n", 5, "the uniform number 100 is not one of -1 (for 00) to 99"},
        Abandoned{"Too Small,3,2,-2\n", 5, "the uniform number -2 is not one of -1 (for 00) to 99"},
        Abandoned{"\nNo Comma At All\n", 6,
                  "no comma ends the player's name within its first 25 characters"},
        Abandoned{"Twenty Five Characters!!!,3,2,1\n", 5,
                  "no comma ends the player's name within its first 25 characters"},
        Abandoned{"Ok,1,1,1\nSnowman \xE2\x98\x83,1,1,1\n", 6,
                  "it holds a character that a team file cannot store"}));

TEST(TeamImportTest, BatterCountCountsPlayersInTheOrder) {
    std::string text = kHeader;
    for (int slot = 1; slot <= 9; ++slot) {
        text += "Batter " + std::to_string(slot) + ",3," + std::to_string(slot) + ",1\n";
    }
    // Batting order 0 keeps these three out of the count, whatever their position: 12 players, but
    // 9 batters.
    text += "Bench A,0,0,2\nBench B,1,0,3\nBench C,9,0,4\n";
    const auto imported = importTeamText(text);
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(imported.team.playerCount(), 12);
    EXPECT_EQ(imported.team.header.batterCount, 9);
    EXPECT_EQ(textOf(imported.team.players[11].name), "Bench C");
}

TEST(TeamImportTest, LongHeaderLinesAreCutAndTheirRestReadOn) {
    // 30 characters: 24 are kept, the 25th stands where the line end would
    // be, and the last five are read as the coach.
    const auto imported =
        importTeamText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcd\nSecond Line\nPlayer,1,1,1\n");
    ASSERT_TRUE(imported.ok) << imported.reason;
    EXPECT_EQ(textOf(imported.team.header.name), "ABCDEFGHIJKLMNOPQRSTUVWX");
    // The Y is the 25th character and is lost. The coach taken from the rest moves "Second Line"
    // on to the manager, and the next line is still read as a player.
    EXPECT_EQ(textOf(imported.team.header.coach), "Zabcd");
    EXPECT_EQ(textOf(imported.team.header.manager), "Second Line");
    ASSERT_EQ(imported.team.players.size(), 1u);
}

TEST(TeamImportTest, WindowsLineEndsAndTextEncodings) {
    // The carriage returns must not end up in the names, and the empty last line adds no player.
    // The two UTF-8 bytes C3 A9 become the single byte E9.
    const auto crlf = importTeamText("Hawks\r\nCoach\r\nManager\r\nJos\xC3\xA9,4,2,8\r\n\r\n");
    ASSERT_TRUE(crlf.ok) << crlf.reason;
    EXPECT_EQ(textOf(crlf.team.header.name), "Hawks");
    ASSERT_EQ(crlf.team.players.size(), 1u);
    EXPECT_EQ(textOf(crlf.team.players[0].name), "Jos\xE9"); // stored as Windows-1252

    // A file that is not UTF-8 is taken as Windows-1252 already.
    const auto legacy = importTeamText("Hawks\nCoach\nManager\nJos\xE9,4,2,8");
    // E9 followed by a comma is not valid UTF-8, so the byte is kept as it stands.
    ASSERT_TRUE(legacy.ok) << legacy.reason;
    EXPECT_EQ(textOf(legacy.team.players[0].name), "Jos\xE9");
    EXPECT_EQ(legacy.team.players[0].uniformNumber, 8); // a last line without its end
}

TEST(TeamImportTest, AMissingFileImportsNothing) {
    const auto imported = importTeamFile("/nonexistent/roster.txt");
    EXPECT_FALSE(imported.ok);
    EXPECT_EQ(imported.lineNumber, 0);
    EXPECT_EQ(imported.reason, "The file /nonexistent/roster.txt does not exist.");
}

} // namespace
