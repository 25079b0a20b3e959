/*
 * Checks the at-bat record and the functions that work on it: resetting it, appending actions,
 * scoring a runner, and finding the runners and outs of a half inning. The tests fill plain
 * records by hand, make a call and compare single fields or the whole record. Earned runs are
 * checked through a table of ways to reach first and third. The half-inning tests share a fixture
 * that holds a game document and the current inning and half.
 */
#include "data/at_bat.h"
#include "scoring/half_inning.h"
#include "scoring/score_runner.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

TEST(AtBatTest, ANewAtBat) {
    AtBat atBat;
    // The record is dirtied first, so that the zero count and the empty fielder below prove a
    // reset and not just untouched defaults.
    atBat.balls = 3;
    atBat.fielders[2].position = PositionCode::Third;
    NewAtBat(atBat);
    EXPECT_EQ(atBat.lastAction, -1);
    EXPECT_EQ(atBat.inning, 39);
    EXPECT_EQ(atBat.hitX, 91);
    EXPECT_EQ(atBat.hitY, 137);
    // 91 and 137 are the coordinates of a fresh at-bat, and they count as no hit location even
    // though neither is zero.
    EXPECT_FALSE(atBat.hasHitLocation());
    EXPECT_EQ(atBat.balls, 0);
    EXPECT_EQ(atBat.fielderCount, 0);
    EXPECT_TRUE(atBat.fielders[2].isEmpty());
    EXPECT_EQ(atBat.batter, Player{});
    EXPECT_EQ(atBat.reachCode, ReachCode::None);
}

TEST(AtBatTest, TheActionListHoldsTwentyFive) {
    AtBat atBat;
    for (int i = 0; i < kMaxActions; ++i) {
        ASSERT_TRUE(AppendAction(atBat, ScoringAction::Foul)) << i;
    }
    // lastAction is the index of the last entry, not a count: -1 means an empty list, and 25
    // entries end at 24.
    EXPECT_EQ(atBat.lastAction, 24);
    EXPECT_TRUE(actionListFull(atBat));
    // The whole record is compared afterwards, so a refused append must leave every compared field
    // as it was, not just lastAction.
    const AtBat full = atBat;
    EXPECT_FALSE(AppendAction(atBat, ScoringAction::Ball));
    EXPECT_EQ(atBat, full);
}

// One way of coming home and whether the run is earned. errorOnReach stands last with a default so
// that rows without such an error can leave it out.
struct RunScored {
    const char* what;
    ReachCode reach;
    AdvanceCode advance; // how he reached third
    bool errorFielderOnAdvance;
    int earned;
    bool errorOnReach = false; // a fielder charged with the error he reached on
};

class ScoreRunnerTest : public testing::TestWithParam<RunScored> {};

TEST_P(ScoreRunnerTest, DecidesEarnedRuns) {
    const auto& row = GetParam();
    AtBat runner;
    runner.onBase = 1;
    runner.reachCode = row.reach;
    runner.base = kHomePlate;
    // Advance codes are indexed by the base left, minus one: entry 0 is first to second, 1 is
    // second to third, 2 is third to home. The row's code therefore sits in the middle.
    runner.advanceCodes = {AdvanceCode::BattedForward, row.advance, AdvanceCode::BattedForward};
    if (row.errorFielderOnAdvance) {
        // Error fielders are indexed by the base reached, minus one, so the error that let him
        // take third is entry 2, while its advance code is entry 1. Entry 0 belongs to reaching
        // first.
        runner.errorFielders[2].position = PositionCode::Third;
    }
    if (row.errorOnReach) {
        runner.errorFielders[0].position = PositionCode::ShortStop;
    }
    // Starts at the opposite of the expected value, so the test fails if ScoreRunner leaves the
    // field untouched. A row expecting 0 starts at 1.
    runner.earned = 1 - row.earned;
    ScoreRunner(runner);
    EXPECT_EQ(runner.scored, 1);
    EXPECT_EQ(runner.earned, row.earned);
}

// Rows come partly in pairs that differ in one point: a passed ball makes the run unearned and a
// wild pitch does not, and an advance on an error costs the earned run only when a fielder is
// charged. The last argument turns the row's label into the test name, so labels must be unique
// and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Runs, ScoreRunnerTest,
    testing::Values(
        RunScored{"reachedOnError", ReachCode::Error, AdvanceCode::BattedForward, false, 0},
        RunScored{"interference", ReachCode::Interference, AdvanceCode::BattedForward, false, 0},
        RunScored{"assistWithError", ReachCode::AssistWithError, AdvanceCode::StolenBase, false, 0},
        RunScored{"sacrificeWithError", ReachCode::SacrificeWithError, AdvanceCode::BattedForward,
                  false, 0, true},
        // No error charged: the fielder's choice everyone was safe on.
        RunScored{"sacrificeOnAFieldersChoice", ReachCode::SacrificeWithError,
                  AdvanceCode::BattedForward, false, 1},
        RunScored{"droppedThirdPassedBall", ReachCode::DroppedThirdStrikePassedBall,
                  AdvanceCode::BattedForward, false, 0},
        RunScored{"droppedThirdWildPitch", ReachCode::DroppedThirdStrikeWildPitch,
                  AdvanceCode::BattedForward, false, 1},
        RunScored{"walkThenWildPitch", ReachCode::BaseOnBalls, AdvanceCode::WildPitch, false, 1},
        RunScored{"walkThenPassedBall", ReachCode::BaseOnBalls, AdvanceCode::PassedBall, false, 0},
        RunScored{"previousBalk", ReachCode::Single, AdvanceCode::PreviousBalk, false, 0},
        RunScored{"plainBalk", ReachCode::Single, AdvanceCode::Balk, false, 1},
        RunScored{"previousError", ReachCode::Double, AdvanceCode::PreviousError, false, 0},
        RunScored{"previousPassedBall", ReachCode::Double, AdvanceCode::PreviousPassedBall, false,
                  0},
        RunScored{"previousWildPitch", ReachCode::Double, AdvanceCode::PreviousWildPitch, false, 1},
        RunScored{"stolenBase", ReachCode::HitByPitch, AdvanceCode::StolenBase, false, 1},
        RunScored{"errorWithFielder", ReachCode::Single, AdvanceCode::Error, true, 0},
        RunScored{"errorWithoutFielder", ReachCode::Single, AdvanceCode::Error, false, 1}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

TEST(AtBatTest, ScoreRunnerLeavesRunnersShortOfHomeAlone) {
    AtBat runner;
    runner.onBase = 1;
    runner.base = 3;
    // Reaching on an error would make a run unearned, but at third base nothing has been decided
    // yet and the record must stay unchanged.
    runner.reachCode = ReachCode::Error;
    const AtBat before = runner;
    ScoreRunner(runner);
    EXPECT_EQ(runner, before);
}

class HalfInningTest : public testing::Test {
protected:
    HalfInningTest() {
        // The visitors bat in the top half, so these values select visitorAtBats. Clearing topHalf
        // selects homeAtBats.
        values.state.currentInning = 2;
        values.state.topHalf = 1;
    }
    AtBat onBase(int inning, int base) {
        AtBat atBat = atBatIn(inning, Player{});
        atBat.onBase = 1;
        atBat.base = static_cast<int16_t>(base);
        return atBat;
    }
    AtBat out(int inning) {
        AtBat atBat = atBatIn(inning, Player{});
        atBat.isOut = 1;
        return atBat;
    }
    GameDocument doc;
    ProgramValues values;
};

TEST_F(HalfInningTest, RunnersOnBaseAreThoseOfTheHalfStillOnBase) {
    AtBat thrownOut = onBase(2, 1);
    thrownOut.isOut = 1;
    // Entries 3 and 5 are the runners. Entry 0 belongs to another inning, 1 is already home on
    // base 4, 2 was put out after reaching, and 4 never reached. Entries 2 and 4 make the two
    // outs.
    doc.visitorAtBats = {onBase(1, 2), onBase(2, 4), thrownOut, onBase(2, 3), out(2), onBase(2, 1)};
    doc.homeAtBats = {onBase(2, 2)};
    const auto runners = RunnersOnBase(doc, values);
    ASSERT_EQ(runners.count, 2);
    EXPECT_EQ(runners.index[0], 3);
    EXPECT_EQ(runners.index[1], 5);
    EXPECT_EQ(OutsInHalfInning(doc, values), 2);

    values.state.topHalf = 0;
    EXPECT_EQ(RunnersOnBase(doc, values).count, 1);
    EXPECT_EQ(OutsInHalfInning(doc, values), 0);
}

TEST_F(HalfInningTest, RunnersOnBaseNeverExceedsThree) {
    doc.visitorAtBats = {onBase(2, 1), onBase(2, 2), onBase(2, 3), onBase(2, 1), onBase(2, 2)};
    const auto runners = RunnersOnBase(doc, values);
    EXPECT_EQ(runners.count, 3);
    // The first three in batting order are kept and the later two dropped, so the last slot holds
    // at-bat 2.
    EXPECT_EQ(runners.index[2], 2);
}

} // namespace
