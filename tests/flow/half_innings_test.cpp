/*
 * Checks when the batting order steps back a slot after a half, and that closing a half drops
 * trailing at-bats without actions from the side's list and moves the half's last index to match.
 */
#include "flow/half_innings.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

// How the last at-bat of each of three halves ended, and whether the order
// skips back a slot for it.
TEST(HalfInningsTest, OnlyABatterStillAtThePlateIsSkippedBack) {
    GameDocument doc;
    AtBat out = atBatIn(0, Player{});
    out.isOut = 1;
    AtBat onBase = atBatIn(1, Player{});
    onBase.onBase = 1;
    onBase.base = 1;
    AtBat atThePlate = atBatIn(2, Player{});
    atThePlate.balls = 2;
    doc.visitorAtBats = {out, onBase, atThePlate};
    // Each inning gets a single at-bat, so its first and last index are the same.
    for (int inning = 0; inning < 3; ++inning) {
        doc.innings[static_cast<std::size_t>(inning)].visitor.firstAtBat =
            static_cast<int16_t>(inning);
        doc.innings[static_cast<std::size_t>(inning)].visitor.lastAtBat =
            static_cast<int16_t>(inning);
    }
    EXPECT_EQ(skipCount(doc, Side::Visitor, 2), 0);
    // Inning 3 looks back to inning 2, whose last batter has two balls and is neither out nor on
    // base. Inning 2 looks back to a batter on base and skips nothing.
    EXPECT_EQ(skipCount(doc, Side::Visitor, 3), 1);
    EXPECT_EQ(skipCount(doc, Side::Home, 3), 0);
}

TEST(HalfInningsTest, ClosingKeepsTheFirstAtBatAndAnyWithActions) {
    GameDocument doc;
    AtBat recorded = atBatIn(0, Player{});
    AppendAction(recorded, ScoringAction::Ball);
    doc.visitorAtBats = {atBatIn(0, Player{}), recorded, atBatIn(0, Player{}),
                         atBatIn(0, Player{})};
    // Indexes 2 and 3 hold no action and go, which leaves 1 as the last index. Index 0 is just as
    // bare but stays because it opens the half.
    closeHalf(doc, Side::Visitor, 0);
    EXPECT_EQ(doc.visitorAtBats.size(), 2u);
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 1);
    EXPECT_EQ(doc.innings[0].visitor.closed, 1);
    EXPECT_EQ(doc.innings[0].visitor.unfinishedEnds, 1);

    GameDocument empty;
    empty.homeAtBats = {atBatIn(0, Player{})};
    closeHalf(empty, Side::Home, 0);
    EXPECT_EQ(empty.homeAtBats.size(), 1u);
    EXPECT_EQ(empty.innings[0].home.lastAtBat, 0);
}

} // namespace
