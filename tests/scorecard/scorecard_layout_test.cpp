#include "scorecard/lineup_slots.h"
#include "scorecard/scorecard_layout.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

// The visitors bat around in the first inning: ten at-bats, the tenth by
// the leadoff man again, then two in the second.
GameDocument battedAround() {
    GameDocument game;
    game.visitor = nineManTeam("River Hawks");
    for (int i = 0; i < 10; ++i) {
        game.visitorAtBats.push_back(
            atBatIn(0, game.visitor.players[static_cast<std::size_t>(i % 9)]));
    }
    game.innings[0].visitor.lastAtBat = 9;
    game.innings[0].visitor.closed = 1;
    game.visitorAtBats.push_back(atBatIn(1, game.visitor.players[1]));
    game.visitorAtBats.push_back(atBatIn(1, game.visitor.players[2]));
    game.innings[1].visitor.firstAtBat = 10;
    game.innings[1].visitor.lastAtBat = 11;
    return game;
}

TEST(ScorecardLayoutTest, ColumnsFollowInningsAndTheOrderComingAround) {
    const GameDocument game = battedAround();
    const auto cells = scorecardCells(game, Side::Visitor, 11);
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[0].column, 0);
    EXPECT_EQ(cells[8].column, 0);
    EXPECT_EQ(cells[8].row, 8);
    EXPECT_EQ(cells[9].column, 1); // the leadoff man again
    EXPECT_EQ(cells[9].row, 0);
    EXPECT_TRUE(cells[9].closesHalf);
    EXPECT_FALSE(cells[8].closesHalf);
    EXPECT_EQ(cells[10].column, 2); // a new inning
    EXPECT_EQ(cells[10].row, 1);
    EXPECT_EQ(cells[11].column, 2);
    EXPECT_TRUE(cells[11].current);
    EXPECT_FALSE(cells[11].closesHalf); // its half has no mark yet
}

TEST(ScorecardLayoutTest, ADoubleClickHitsInsideABoxOnly) {
    const auto cells = scorecardCells(battedAround(), Side::Visitor, 0);
    constexpr int header = 17;
    // The second row of the second column holds nothing; the first row of
    // the second column holds the tenth at-bat.
    EXPECT_EQ(atBatAtPoint(cells, 75, header + 24, header, 0), 9);
    EXPECT_EQ(atBatAtPoint(cells, 25, header + 48 + 24, header, 0), 1);
    EXPECT_EQ(atBatAtPoint(cells, 75, header + 48 + 24, header, 0), std::nullopt);
    // Borders belong to no box.
    EXPECT_EQ(atBatAtPoint(cells, 50, header + 24, header, 0), std::nullopt);
    EXPECT_EQ(atBatAtPoint(cells, 25, header + 48, header, 0), std::nullopt);
    EXPECT_EQ(atBatAtPoint(cells, 25, header, header, 0), std::nullopt);
    // With the lineup scrolled down a row the second slot sits at the top.
    EXPECT_EQ(atBatAtPoint(cells, 25, header + 24, header, 1), 1);
}

TEST(LineupSlotsTest, ASubstituteInTheBottomOfTheFourth) {
    LineupHistory history = {makePlayer("Starter", 6, PositionCode::ShortStop, 6),
                             makePlayer("Other", 3, PositionCode::First, 3)};
    Player substitute = makePlayer("Substitute", 16, PositionCode::ShortStop, 6);
    substitute.entryInning = 3;
    substitute.entryTop = 0;
    history.push_back(substitute);

    const auto early = slotHolders(history, 6, 2);
    ASSERT_TRUE(early.has_value());
    EXPECT_FALSE(early->substituted);
    EXPECT_EQ(textOf(early->current.name), "Starter");

    const auto later = slotHolders(history, 6, 3);
    ASSERT_TRUE(later.has_value());
    EXPECT_TRUE(later->substituted);
    EXPECT_EQ(textOf(later->previous.name), "Starter");
    EXPECT_EQ(textOf(later->current.name), "Substitute");
    EXPECT_EQ(later->current.entryTop, 0);

    EXPECT_FALSE(slotHolders(history, 9, 3).has_value());
}

TEST(LineupSlotsTest, OnlyTheLastTwoHoldersShow) {
    LineupHistory history = {makePlayer("First", 1, PositionCode::LeftField, 7)};
    for (int inning = 2; inning <= 4; ++inning) {
        Player next =
            makePlayer("Sub " + std::to_string(inning), inning, PositionCode::LeftField, 7);
        next.entryInning = static_cast<int16_t>(inning);
        history.push_back(next);
    }
    const auto holders = slotHolders(history, 7, 9);
    ASSERT_TRUE(holders.has_value());
    EXPECT_EQ(textOf(holders->previous.name), "Sub 3");
    EXPECT_EQ(textOf(holders->current.name), "Sub 4");
}

} // namespace
