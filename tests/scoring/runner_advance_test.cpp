/*
 * Checks how a session moves the batter and the runners ahead of him when an advance is chosen,
 * without opening dialogs. Each test sets up the runners, places the answers in the fixture's
 * prompts, and then calls the session and reads the records. The batter and the prompts keep their
 * state between session() calls, so a later call carries on from the earlier one.
 */
#include "scoring/scoring_fixture.h"

namespace {

using A = ScoringAction;
using Base = RunnerBaseAnswer;

class RunnerAdvanceTest : public ScoringFixture {
protected:
    // The batter singled and stands on first.
    void batterSingled() {
        batter.onBase = 1;
        batter.base = 1;
        batter.reachCode = ReachCode::Single;
        AppendAction(batter, A::OnBase);
    }
};

TEST_F(RunnerAdvanceTest, AStolenBaseWithARunnerOnThirdWhoComesHome) {
    stored(3);
    batterSingled();
    // One answer is enough, as the runner on third is the only man ahead of the batter.
    prompts.bases = {Base::toBase(4)};
    ASSERT_TRUE(session().pressAdvance());
    session().chooseAdvance(AdvanceChoice::StolenBase);
    EXPECT_EQ(batter.base, 2);
    EXPECT_EQ(batter.advanceCodes[0], AdvanceCode::StolenBase);
    EXPECT_EQ(runner(0).advanceCodes[2], AdvanceCode::StolenBase);
    EXPECT_EQ(runner(0).earned, 1);
    // The batter had singled, so the run is his.
    EXPECT_EQ(batter.rbi, 1);
    // The run is entered before the batter's own advance, so the runner ahead is settled first.
    EXPECT_EQ(actionsOf(batter), (std::vector<A>{A::OnBase, A::Rbi, A::Advance}));
}

TEST_F(RunnerAdvanceTest, APassedBallMakesTheOtherRunsUnearned) {
    stored(3, ReachCode::BaseOnBalls);
    batterSingled();
    prompts.bases = {Base::toBase(4)};
    session().chooseAdvance(AdvanceChoice::PassedBall);
    EXPECT_EQ(batter.advanceCodes[0], AdvanceCode::PassedBall);
    // The batter gets the passed ball itself, while the runner ahead gets the "previous" code and
    // an unearned run. With a stolen base both get the same code.
    EXPECT_EQ(runner(0).advanceCodes[2], AdvanceCode::PreviousPassedBall);
    EXPECT_EQ(runner(0).scored, 1);
    EXPECT_EQ(runner(0).earned, 0);
}

TEST_F(RunnerAdvanceTest, AnErrorChargesTheFielderOfThatBase) {
    batterSingled();
    // Moved to second by hand, so the error takes him to third: advance code 3 - 2 = 1, error
    // fielder 3 - 1 = 2.
    batter.base = 2;
    prompts.errors = {PositionCode::LeftField};
    session().chooseAdvance(AdvanceChoice::Error);
    EXPECT_EQ(batter.base, 3);
    EXPECT_EQ(batter.advanceCodes[1], AdvanceCode::Error);
    EXPECT_EQ(batter.errorFielders[2].position, PositionCode::LeftField);
    EXPECT_EQ(textOf(batter.errorFielders[2].name), "Har Batter 7");
    EXPECT_EQ(batter.fielderCount, 0);
    // Clear Last takes the base and the error back.
    session().clearLast();
    EXPECT_EQ(batter.base, 2);
    EXPECT_EQ(batter.advanceCodes[1], AdvanceCode::None);
    EXPECT_TRUE(batter.errorFielders[2].isEmpty());
}

TEST_F(RunnerAdvanceTest, ABoxBehindTheRunnerOrHisOwnBaseLeavesHimThere) {
    stored(2);
    stored(2);
    batterSingled();
    // Both runners stand on second, so one answer lies behind the runner and the other is his own
    // base. Neither may move him.
    prompts.bases = {Base::toBase(1), Base::toBase(2)};
    session().chooseAdvance(AdvanceChoice::WildPitch);
    EXPECT_EQ(runner(0).base, 2);
    EXPECT_EQ(runner(1).base, 2);
    EXPECT_EQ(actionsOf(runner(0)).size(), 2u);
}

// The dialog opens with the next base's code cleared, so a code left over
// from an earlier record never stands there, even when the scorer cancels.
TEST_F(RunnerAdvanceTest, OpeningClearsTheCodeOfTheNextBase) {
    batterSingled();
    batter.advanceCodes[0] = AdvanceCode::PassedBall;
    batter.advanceCodes[1] = AdvanceCode::Balk;
    ASSERT_TRUE(session().pressAdvance());
    // From first the next base is second, code 0. Code 1, for third, must survive, and no action
    // is added by just opening.
    EXPECT_EQ(batter.advanceCodes[0], AdvanceCode::None);
    EXPECT_EQ(batter.advanceCodes[1], AdvanceCode::Balk);
    EXPECT_EQ(actionsOf(batter), std::vector<A>{A::OnBase});
}

TEST_F(RunnerAdvanceTest, RefusedUnlessOnBase) {
    EXPECT_FALSE(session().pressAdvance());
    // The batter is still not on base, yet the message is now the one for an out, so being out is
    // checked first.
    batter.isOut = 1;
    EXPECT_FALSE(session().pressAdvance());
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{"Player Not on Base: This player not yet on base!",
                                        "Player Out: This Player is already out!"}));
}

TEST_F(RunnerAdvanceTest, ScoringOnAnAdvanceDecidesTheRun) {
    batterSingled();
    batter.base = 3;
    session().chooseAdvance(AdvanceChoice::PreviousBalk);
    EXPECT_EQ(batter.base, 4);
    EXPECT_EQ(batter.scored, 1);
    // A run on an earlier balk starts as unearned, and earnedRun then turns it into an earned one.
    EXPECT_EQ(batter.earned, 0);
    session().earnedRun();
    EXPECT_EQ(batter.earned, 1);
}

} // namespace
