/*
 * Checks the roster model in memory, with no file involved: position names, a player's defaults,
 * the two player comparisons, and the team calls that remove, copy, append and look up players.
 * Position names run from a table of codes. The team tests build rosters from the sample records
 * and compare the result with a copy or a second team, so a change to a neighbouring field shows
 * up too.
 */
#include "data/team.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

// code is a plain int so that a row can hold values outside 0 to 13, which the test casts to
// PositionCode.
struct PositionNames {
    int code;
    const char* longName;
    const char* shortName;
};

class PositionNameTest : public testing::TestWithParam<PositionNames> {};

TEST_P(PositionNameTest, NamesComeFromTheTables) {
    const auto& row = GetParam();
    EXPECT_EQ(positionLongName(static_cast<PositionCode>(row.code)), row.longName);
    EXPECT_EQ(positionShortName(static_cast<PositionCode>(row.code)), row.shortName);
}

// The rows 14 and -1 lie one step outside the codes on either side. Both must give the text "NULL"
// rather than index past a table.
INSTANTIATE_TEST_SUITE_P(
    Codes, PositionNameTest,
    testing::Values(PositionNames{0, "Bench", "B"}, PositionNames{1, "Pitcher", "P"},
                    PositionNames{6, "ShortStop", "SS"}, PositionNames{8, "CenterField", "CF"},
                    PositionNames{10, "ShortField", "SF"},
                    PositionNames{11, "DesignatedHitter", "DH"},
                    PositionNames{13, "PinchRunner", "PR"}, PositionNames{14, "NULL", "NULL"},
                    PositionNames{-1, "NULL", "NULL"}));

TEST(PlayerTest, DefaultPlayerAndUniformText) {
    const Player player;
    EXPECT_EQ(textOf(player.name), "");
    // -1 stands for the uniform "00" and differs from 0, which prints as "0", so a default player
    // wears "00".
    EXPECT_EQ(player.uniformNumber, -1);
    EXPECT_EQ(player.position, PositionCode::Pitcher);
    EXPECT_EQ(player.battingOrder, 0);
    EXPECT_EQ(player.entryInning, 0);
    EXPECT_EQ(player.entryTop, 1);
    EXPECT_EQ(uniformText(-1), "00");
    EXPECT_EQ(uniformText(0), "0");
    EXPECT_EQ(uniformText(42), "42");
}

TEST(PlayerTest, SamePlayerComparesMoreThanTheName) {
    const Player a = makePlayer("Lou Pell", 7, PositionCode::Third, 4);
    Player b = a;
    b.entryInning = 5; // entering later is still the same player
    EXPECT_TRUE(samePlayer(a, b));
    // The batting order counts in samePlayer but not in sameName: going from 4 to 5 splits the two
    // answers.
    b.battingOrder = 5;
    EXPECT_FALSE(samePlayer(a, b));
    EXPECT_TRUE(sameName(a, b));
}

TEST(TeamTest, FreshTeam) {
    const Team team;
    EXPECT_TRUE(team.players.empty());
    // The batter count is a stored field, not the roster's size: it starts at 9 while the roster
    // is empty.
    EXPECT_EQ(team.header.batterCount, 9);
    EXPECT_EQ(team.header.reserved75, 0);
    EXPECT_EQ(team.header.reserved79, 9);
    EXPECT_EQ(team.pitcher, Player{});
    EXPECT_EQ(team.usesDesignatedHitter, 0);
}

TEST(TeamTest, RemovePlayerShiftsLaterEntriesAndRefusesPastTheEnd) {
    Team team = nineManTeam("Harbor Cats");
    const Team before = team;
    // The player count is the first index past the end and -1 the first before the start. Both
    // must return false and change nothing in the team.
    EXPECT_FALSE(team.removePlayer(team.playerCount()));
    EXPECT_FALSE(team.removePlayer(-1));
    EXPECT_EQ(team, before);

    EXPECT_TRUE(team.removePlayer(1));
    ASSERT_EQ(team.playerCount(), before.playerCount() - 1);
    EXPECT_EQ(team.players[0], before.players[0]);
    EXPECT_EQ(team.players[1], before.players[2]);

    // Later entries move down after each removal, so index 0 stays valid until the roster is
    // empty.
    while (team.playerCount() > 0) {
        EXPECT_TRUE(team.removePlayer(0));
    }
    EXPECT_FALSE(team.removePlayer(0));
}

TEST(TeamTest, CopyRosterFromLongerAndShorterRosters) {
    const Team longer = nineManTeam("River Hawks");
    Team shorter;
    shorter.addPlayer(makePlayer("Only One", 1, PositionCode::Catcher, 1));
    shorter.pitcher = makePlayer("Keeps His Pitcher", 2, PositionCode::Pitcher, 0);

    // Both directions matter: growing from one player to ten must add entries, and shrinking from
    // ten to one must drop the surplus. The target keeps its own pitcher and header.
    Team grown = shorter;
    grown.copyRosterFrom(longer);
    EXPECT_EQ(grown.players, longer.players);
    EXPECT_EQ(grown.pitcher, shorter.pitcher);

    Team shrunk = longer;
    shrunk.copyRosterFrom(shorter);
    EXPECT_EQ(shrunk.players, shorter.players);
    EXPECT_EQ(shrunk.header, longer.header);
}

TEST(TeamTest, AppendRosterToKeepsOrder) {
    const Team source = nineManTeam("River Hawks");
    Team target;
    target.addPlayer(makePlayer("First In", 1, PositionCode::Catcher, 1));
    source.appendRosterTo(target);
    ASSERT_EQ(target.playerCount(), 1 + source.playerCount());
    EXPECT_EQ(textOf(target.players[0].name), "First In");
    EXPECT_EQ(target.players[1], source.players[0]);
    EXPECT_EQ(target.players.back(), source.players.back());
}

TEST(TeamTest, LineupLookups) {
    Team team = nineManTeam("Harbor Cats");
    team.pitcher = makePlayer("Ace", 21, PositionCode::Pitcher, 0);
    // Batting order 3 is found at index 2. The pitcher comes from team.pitcher although his
    // batting order is 0, which for a roster player means the bench.
    EXPECT_EQ(team.findByBattingOrder(3), team.players[2]);
    EXPECT_EQ(team.lineupPlayerAt(PositionCode::Pitcher), team.pitcher);
    EXPECT_EQ(team.lineupPlayerAt(PositionCode::ShortStop), team.players[5]);

    // A benched player at a position does not play it.
    team.addPlayer(makePlayer("Bench Short", 30, PositionCode::ShortField, 0));
    const Player nobody = team.lineupPlayerAt(PositionCode::ShortField);
    // A failed lookup returns a blank player, not an error. His name is 24 spaces, unlike the
    // empty name of a default Player, so callers should ask isBlankPlayer.
    EXPECT_TRUE(isBlankPlayer(nobody));
    EXPECT_EQ(textOf(nobody.name), std::string(24, ' '));
}

} // namespace
