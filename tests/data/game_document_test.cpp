/*
 * Pins down the rules of the in-memory game record: its defaults, its two at-bat lists, its lineup
 * histories and its player lookups. At-bat indexes and the innings stored in at-bats count from 0,
 * with -1 for no at-bat, while batting slots count from 1. The histories are filled from the
 * rosters at the start of a game, and the lookups by position and slot then read them, so a lookup
 * test first puts its own entries there.
 */
#include "data/game_document.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

TEST(GameDocumentTest, Defaults) {
    const GameDocument doc;
    // An unset text reads as one space, not as an empty string, so a test for emptiness would take
    // it for filled in.
    EXPECT_EQ(textOf(doc.info.fieldName), " ");
    EXPECT_EQ(textOf(doc.info.umpires[3]), " ");
    EXPECT_EQ(doc.info.dateYear, 97);
    EXPECT_EQ(doc.info.dateDay, 1);
    EXPECT_EQ(doc.info.dateMonth, 1);
    EXPECT_EQ(doc.info.season, 97);
    EXPECT_EQ(doc.isNew, 1);
    EXPECT_EQ(doc.home.pitcher.position, PositionCode::DesignatedHitter);
    EXPECT_EQ(doc.visitor.pitcher.position, PositionCode::DesignatedHitter);
    EXPECT_EQ(doc.winningPitcher, Player{});
    // First and last are inclusive indexes, so first 0 with last -1 describes an inning without
    // at-bats: -1 - 0 + 1 = 0.
    EXPECT_EQ(doc.innings[39].home.lastAtBat, -1);
    EXPECT_EQ(doc.innings[0].visitor.firstAtBat, 0);
    EXPECT_FALSE(doc.hasStarted());

    const ProgramValues values;
    EXPECT_EQ(values.state.currentInning, 1);
    EXPECT_EQ(values.state.topHalf, 1);
    EXPECT_EQ(values.state.outs, 0);
    EXPECT_EQ(values.state.reserved116, 50);
    EXPECT_EQ(values.homeIndex, 0);
    EXPECT_EQ(values.gameActive, 0);
}

TEST(GameDocumentTest, LastAtBatUpTo) {
    GameDocument doc;
    EXPECT_EQ(doc.lastAtBatUpTo(Side::Visitor, 5), -1);
    for (const int inning : {0, 0, 1, 1, 2}) {
        doc.visitorAtBats.push_back(atBatIn(inning, Player{}));
    }
    // The innings 0, 0, 1, 1, 2 sit at indexes 0 to 4. The last one not later than inning 1 is
    // index 3, and a limit past the final inning gives the last index, 4.
    EXPECT_EQ(doc.lastAtBatUpTo(Side::Visitor, 1), 3);
    EXPECT_EQ(doc.lastAtBatUpTo(Side::Visitor, 0), 1);
    EXPECT_EQ(doc.lastAtBatUpTo(Side::Visitor, 7), 4);
    EXPECT_EQ(doc.lastAtBatUpTo(Side::Home, 7), -1);
    // The scan stops at the first at-bat of a later inning.
    doc.homeAtBats = {atBatIn(2, Player{}), atBatIn(0, Player{})};
    // Index 0 already belongs to inning 2, so the inning 0 entry behind it is not reached. The
    // lookup therefore relies on at-bats being stored in inning order.
    EXPECT_EQ(doc.lastAtBatUpTo(Side::Home, 0), -1);
}

TEST(GameDocumentTest, AppendIsSkippedOnceAfterDeleteLastAtBat) {
    GameDocument doc;
    // The flag is passed by reference and used up by the first append, which stores nothing and
    // clears it. Both sides are given the same variable, so after one skip the appends for either
    // team go through.
    bool skipNextAppend = true;
    const AtBat atBat = atBatIn(0, makePlayer("Lead Off", 1, PositionCode::Second, 1));
    EXPECT_EQ(doc.appendVisitorAtBat(atBat, skipNextAppend), AppendResult::Skipped);
    EXPECT_FALSE(skipNextAppend);
    EXPECT_TRUE(doc.visitorAtBats.empty());
    EXPECT_EQ(doc.appendVisitorAtBat(atBat, skipNextAppend), AppendResult::Appended);
    EXPECT_EQ(doc.appendHomeAtBat(atBat, skipNextAppend), AppendResult::Appended);
    ASSERT_EQ(doc.visitorAtBatCount(), 1);
    EXPECT_EQ(doc.visitorAtBats[0], atBat);
    EXPECT_EQ(doc.homeAtBatCount(), 1);
}

class LineupHistoryTest : public testing::Test {
protected:
    // The two teams cover both cases for the pitcher. The home pitcher is the tenth roster entry
    // and does not bat, so he adds a history entry: 9 + 1 = 10. The visiting pitcher is already
    // the first of the nine batters and adds none.
    LineupHistoryTest() {
        doc.home = nineManTeam("Harbor Cats");
        doc.visitor = nineManTeam("River Hawks");
        doc.home.pitcher = doc.home.players[9];
        doc.home.usesDesignatedHitter = 1;
        doc.visitor.pitcher = doc.visitor.players[0];
    }
    GameDocument doc;
    // A history that no build could produce from these rosters. Finding it afterwards proves that
    // the list was left alone; finding nine or ten entries proves that it was rebuilt.
    const LineupHistory stale = {makePlayer("Stale Entry", 1, PositionCode::First, 1)};
};

TEST_F(LineupHistoryTest, BuildsBothStartingLineups) {
    doc.buildLineupHistories();
    ASSERT_EQ(doc.homeHistory.size(), 10u); // nine batters and the pitcher a DH bats for
    EXPECT_EQ(doc.homeHistory[0], doc.home.players[0]);
    EXPECT_EQ(doc.homeHistory.back(), doc.home.pitcher);
    ASSERT_EQ(doc.visitorHistory.size(), 9u); // the bench reliever is left out
    EXPECT_EQ(doc.visitorHistory[8], doc.visitor.players[8]);
    EXPECT_TRUE(doc.hasStarted());
}

// A single home at-bat is enough to block the build for both teams: the visitors' history stays
// empty although their own at-bat list is empty too.
TEST_F(LineupHistoryTest, AGameWithHomeAtBatsIsLeftAlone) {
    doc.homeHistory = stale;
    doc.homeAtBats.push_back(AtBat{});
    doc.buildLineupHistories();
    EXPECT_EQ(doc.homeHistory, stale);
    EXPECT_TRUE(doc.visitorHistory.empty());
}

// The visitors' limit is one higher than the home team's. With one visiting at-bat both histories
// are replaced; with a second one the build does nothing, which the untouched stale entry shows.
TEST_F(LineupHistoryTest, OneVisitorAtBatStillCountsAsNotStarted) {
    doc.homeHistory = stale;
    doc.visitorHistory = stale;
    doc.visitorAtBats.push_back(AtBat{});
    doc.buildLineupHistories();
    EXPECT_EQ(doc.homeHistory.size(), 10u);
    EXPECT_EQ(doc.visitorHistory.size(), 9u);

    doc.visitorHistory = stale;
    doc.visitorAtBats.push_back(AtBat{});
    doc.buildLineupHistories();
    EXPECT_EQ(doc.homeHistory.size(), 10u);
    EXPECT_EQ(doc.visitorHistory, stale);
}

TEST_F(LineupHistoryTest, OnlyTheFirstFiftyRosterEntriesCount) {
    doc.home.players.clear();
    doc.home.usesDesignatedHitter = 0;
    // Slots run from 1 to 20 and then repeat, yet the first fifty players all get an entry, so
    // neither a high nor a repeated slot drops anyone here. Only the roster index decides: 49 is
    // the last one in.
    for (int i = 0; i < 60; ++i) {
        doc.home.addPlayer(
            makePlayer("Player " + std::to_string(i), i, PositionCode::LeftField, 1 + i % 20));
    }
    doc.buildLineupHistories();
    ASSERT_EQ(doc.homeHistory.size(), 50u);
    EXPECT_EQ(doc.homeHistory.back(), doc.home.players[49]);
}

TEST(GameDocumentTest, HistoryPlayerAtFollowsSubstitutions) {
    GameDocument doc;
    Player starter = makePlayer("Starter", 6, PositionCode::ShortStop, 6);
    Player substitute = makePlayer("Substitute", 16, PositionCode::ShortStop, 6);
    substitute.entryInning = 4;
    doc.visitorHistory = {starter, makePlayer("Other", 3, PositionCode::First, 3), substitute};
    // Both shortstops are in the history throughout, but the substitute counts only from his entry
    // inning, 4, onwards. From then on both entries qualify by inning and the later one wins.
    for (int16_t inning = 0; inning <= 3; ++inning) {
        EXPECT_EQ(doc.historyPlayerAt(Side::Visitor, PositionCode::ShortStop, inning), starter);
    }
    EXPECT_EQ(doc.historyPlayerAt(Side::Visitor, PositionCode::ShortStop, 4), substitute);
    EXPECT_EQ(doc.historyPlayerAt(Side::Visitor, PositionCode::ShortStop, 9), substitute);
    EXPECT_TRUE(isBlankPlayer(doc.historyPlayerAt(Side::Visitor, PositionCode::Catcher, 4)));
    EXPECT_TRUE(isBlankPlayer(doc.historyPlayerAt(Side::Home, PositionCode::ShortStop, 4)));
    // The comparison is unsigned: an entry inning of -1 is later than any inning.
    doc.homeHistory = {starter};
    doc.homeHistory[0].entryInning = -1;
    // Read as an unsigned 16-bit number, -1 is 65535, which is greater than 30, so the starter
    // never qualifies and a blank player comes back.
    EXPECT_TRUE(isBlankPlayer(doc.historyPlayerAt(Side::Home, PositionCode::ShortStop, 30)));
}

TEST(GameDocumentTest, EveryoneWhoHeldABattingSlot) {
    const LineupHistory history = {makePlayer("First Six", 6, PositionCode::ShortStop, 6),
                                   makePlayer("Leadoff", 1, PositionCode::Second, 1),
                                   makePlayer("Second Six", 16, PositionCode::ShortStop, 6)};
    std::vector<std::string> names;
    // The call moves start forward to the index it found, and the loop's increment steps past that
    // match. Here start stops at 0, goes from 1 to 2 over the leadoff batter, and at 3 the search
    // fails. Without the increment the same entry would be found again.
    for (int start = 0; historyNextForSlot(history, 6, start); ++start) {
        names.push_back(textOf(history[static_cast<std::size_t>(start)].name));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"First Six", "Second Six"}));
    EXPECT_EQ(textOf(historyLastForSlot(history, 6).name), "Second Six");
    // An unused slot gives a recognisable player, not a blank one, so isBlankPlayer is not the way
    // to detect this result.
    const Player notFound = historyLastForSlot(history, 9);
    EXPECT_EQ(textOf(notFound.name), "Not Found");
    EXPECT_EQ(notFound.uniformNumber, -1);
}

TEST(GameDocumentTest, FielderAtAsksTheFieldingTeam) {
    GameDocument doc;
    doc.home = nineManTeam("Harbor Cats");
    doc.visitor = nineManTeam("River Hawks");
    doc.home.pitcher = doc.home.players[9];
    EXPECT_EQ(doc.fielderAt(PositionCode::Catcher, true), doc.home.players[1]);
    EXPECT_EQ(doc.fielderAt(PositionCode::Catcher, false), doc.visitor.players[1]);
    EXPECT_EQ(doc.fielderAt(PositionCode::Pitcher, true), doc.home.players[9]);
    // Slot 4 is roster index 3, because slots start at 1.
    EXPECT_EQ(doc.batterForSlot(Side::Visitor, 4), doc.visitor.players[3]);
}

} // namespace
