/*
 * Checks what happens when the scorer puts the batter on base: the batter's own record, the
 * movement of runners already on, runs batted in, errors, assists and undoing the choice. A test
 * stores earlier at-bats with stored(), queues the answers it expects to be needed, calls
 * chooseOnBase and then inspects batter and runner(i), numbered in the order stored. Unexpected
 * questions fail through the prompts, so an empty queue also asserts that nothing is asked.
 */
#include "scoring/scoring_fixture.h"

namespace {

using A = ScoringAction;
using Base = RunnerBaseAnswer;

// One choice with the count before it and the expected count, pitches and base after it.
struct Reach {
    const char* what;
    ReachCode code;
    int16_t base;
    int16_t strikesBefore, ballsBefore;
    int16_t strikes, balls, pitches; // after the choice
};

// The fixture is already a gtest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class OnBaseChoiceTest : public ScoringFixture, public testing::WithParamInterface<Reach> {};

// The count and the base each choice leaves, with nobody else on base.
TEST_P(OnBaseChoiceTest, FieldsOfTheChoice) {
    const Reach& c = GetParam();
    batter.strikes = c.strikesBefore;
    batter.balls = c.ballsBefore;
    batter.pitches = static_cast<int16_t>(c.strikesBefore + c.ballsBefore);
    // Answers are queued only for the codes that ask, because allAnswered below fails on any left
    // over. All three of these ask who erred, and AssistWithError also asks for the fielders who
    // handled the ball.
    if (c.code == ReachCode::Error || c.code == ReachCode::AssistWithError ||
        c.code == ReachCode::SacrificeWithError) {
        prompts.errors = {PositionCode::ShortStop};
    }
    if (c.code == ReachCode::AssistWithError) {
        prompts.fielders = {{PositionCode::ShortStop, PositionCode::First}};
    }
    // The press checks that the batter may still reach base. The later tests that make a choice go
    // straight to chooseOnBase.
    ASSERT_TRUE(session().pressOnBase());
    session().chooseOnBase(c.code);
    EXPECT_EQ(batter.reachCode, c.code);
    EXPECT_EQ(batter.onBase, 1);
    EXPECT_EQ(batter.base, c.base);
    EXPECT_EQ(batter.strikes, c.strikes);
    EXPECT_EQ(batter.balls, c.balls);
    EXPECT_EQ(batter.pitches, c.pitches);
    // Balls or strikes filled in by the choice add no actions of their own: a walk from one ball
    // is still a single OnBase entry.
    EXPECT_EQ(actionsOf(batter), std::vector<A>{A::OnBase});
    EXPECT_TRUE(prompts.allAnswered());
}

// A batted ball or a hit batter adds one pitch, so the single after one ball ends at 2 pitches
// with the count unchanged. An awarded base and interference add none. The walk from 2 strikes and
// 1 ball ends at 2 + 4 = 6 pitches, and the dropped strike from 2 and 2 ends at 3 + 2 = 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnBaseChoiceTest,
    testing::Values(
        Reach{"Single", ReachCode::Single, 1, 0, 1, 0, 1, 2},
        Reach{"Double", ReachCode::Double, 2, 0, 0, 0, 0, 1},
        Reach{"Triple", ReachCode::Triple, 3, 1, 0, 1, 0, 2},
        Reach{"HomeRun", ReachCode::HomeRun, 4, 0, 0, 0, 0, 1},
        // Four balls, and no pitch added for the award itself.
        Reach{"BaseOnBalls", ReachCode::BaseOnBalls, 1, 2, 1, 2, 4, 6},
        Reach{"IntentionalWalk", ReachCode::IntentionalWalk, 1, 0, 0, 0, 4, 4},
        Reach{"HitByPitch", ReachCode::HitByPitch, 1, 0, 0, 0, 0, 1},
        Reach{"AwardedBase", ReachCode::AwardedBase, 1, 0, 0, 0, 0, 0},
        Reach{"Interference", ReachCode::Interference, 1, 0, 0, 0, 0, 0},
        Reach{"FieldersChoice", ReachCode::FieldersChoice, 1, 0, 0, 0, 0, 1},
        Reach{"Error", ReachCode::Error, 1, 0, 0, 0, 0, 1},
        // The third strike is filled in and its pitches counted.
        Reach{"DroppedWildPitch", ReachCode::DroppedThirdStrikeWildPitch, 1, 1, 0, 3, 0, 3},
        Reach{"DroppedPassedBall", ReachCode::DroppedThirdStrikePassedBall, 1, 2, 2, 3, 2, 5},
        Reach{"AssistWithError", ReachCode::AssistWithError, 1, 0, 0, 0, 0, 1},
        Reach{"SacrificeWithError", ReachCode::SacrificeWithError, 1, 0, 0, 0, 0, 1},
        Reach{"Bunt", ReachCode::Bunt, 1, 0, 0, 0, 0, 1}),
    [](const auto& test) { return std::string(test.param.what); });

class OnBaseTest : public ScoringFixture {};

TEST_F(OnBaseTest, RefusedForABatterWhoseTurnIsOver) {
    batter.onBase = 1;
    batter.base = 1;
    EXPECT_FALSE(session().pressOnBase());
    batter.isOut = 1;
    // onBase is still 1 here, so this also shows that being out is reported ahead of being on
    // base.
    EXPECT_FALSE(session().pressOnBase());
    batter.isOut = 0;
    batter.base = 4;
    batter.scored = 1;
    // onBase is still set, but a batter who has scored gets the message for scoring.
    EXPECT_FALSE(session().pressOnBase());
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{"Player On Base: This player is already on base!",
                                        "Player Out: This Player is already out!",
                                        "Player Scored: This player already scored!"}));
}

TEST_F(OnBaseTest, ASingleScoresTheRunnerFromSecondAndBatsHimIn) {
    stored(2);
    // This setting makes the session ask for the hit location. Tests that leave it alone queue no
    // location and get no such question.
    values.settings.hitToOn = 1;
    prompts.bases = {Base::toBase(4)};
    prompts.hits = {HitLocation{120, 60}};
    session().chooseOnBase(ReachCode::Single);
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{"Riv Batter 1 Goes To ?: from 2", "Where was ball hit?"}));
    EXPECT_EQ(runner(0).base, 4);
    EXPECT_EQ(runner(0).scored, 1);
    EXPECT_EQ(runner(0).earned, 1);
    EXPECT_EQ(runner(0).advanceCodes[1], AdvanceCode::BattedForward);
    EXPECT_EQ(runner(0).advanceCodes[2], AdvanceCode::BattedForward);
    // One Advance for each base past first: second, third and home. This play accounts for the
    // last two, whose codes are checked above.
    EXPECT_EQ(actionsOf(runner(0)),
              (std::vector<A>{A::OnBase, A::Advance, A::Advance, A::Advance}));
    EXPECT_EQ(batter.rbi, 1);
    EXPECT_EQ(actionsOf(batter), (std::vector<A>{A::OnBase, A::Rbi}));
    EXPECT_EQ(batter.hitX, 120);
    EXPECT_EQ(batter.hitY, 60);
}

// Once the hit location is taken the panel names the runner alone.
TEST_F(OnBaseTest, TheCaptionNamesTheRunnerOnceTheHitLocationIsTaken) {
    values.settings.hitToOn = 1;
    batter.runner.uniformNumber = 12;
    prompts.hits = {HitLocation{120, 60}};
    EXPECT_EQ(session().caption(), "12 - Riv Batter 1");
    session().chooseOnBase(ReachCode::Double);
    EXPECT_EQ(prompts.log, std::vector<std::string>{"Where was ball hit?"});
    EXPECT_EQ(session().caption(), "Riv Batter 1");
}

TEST_F(OnBaseTest, RunnersMovedOnAnErrorCarryTheErrorAndAreNotBattedIn) {
    stored(1);
    prompts.errors = {PositionCode::ShortStop};
    prompts.bases = {Base::toBase(3)};
    session().chooseOnBase(ReachCode::Error);
    EXPECT_EQ(batter.errorFielders[0].position, PositionCode::ShortStop);
    // The scorer names a position, and the session finds the player there in the fielding team's
    // lineup: shortstop is 6, hence Har Batter 6.
    EXPECT_EQ(textOf(batter.errorFielders[0].name), "Har Batter 6");
    EXPECT_EQ(batter.fielderCount, 0);
    // Going from first to third fills two codes, and both carry the error, not just the first base
    // gained.
    EXPECT_EQ(runner(0).advanceCodes[0], AdvanceCode::PreviousError);
    EXPECT_EQ(runner(0).advanceCodes[1], AdvanceCode::PreviousError);
    EXPECT_EQ(batter.rbi, 0);
}

// A sacrifice bunt on which the fielder tried for the runner and everyone
// was safe is entered as Sacrifice With Error with no error charged: the
// runner moves on the batted ball, and no error stands against anyone.
TEST_F(OnBaseTest, ASacrificeWithNoErrorChargedMovesTheRunnerOnTheBattedBall) {
    stored(1);
    // The queue holds one answer, and that answer is nullopt: the question is asked and no error
    // is charged.
    prompts.errors = {std::nullopt};
    prompts.bases = {Base::toBase(2)};
    session().chooseOnBase(ReachCode::SacrificeWithError);
    EXPECT_TRUE(batter.errorFielders[0].isEmpty());
    EXPECT_EQ(runner(0).advanceCodes[0], AdvanceCode::BattedForward);
}

TEST_F(OnBaseTest, DroppedThirdStrikeCodesForTheRunners) {
    stored(1);
    batter.strikes = 1;
    prompts.bases = {Base::toBase(2)};
    session().chooseOnBase(ReachCode::DroppedThirdStrikeWildPitch);
    // The wild pitch is the batter's way of reaching, so the runner's code is the Previous form of
    // it.
    EXPECT_EQ(runner(0).advanceCodes[0], AdvanceCode::PreviousWildPitch);
}

TEST_F(OnBaseTest, ATripleWithTheBasesLoadedClearsThem) {
    stored(3);
    stored(2);
    stored(1);
    // No base answers are queued: a triple must bring all three runners home without asking about
    // any of them.
    session().chooseOnBase(ReachCode::Triple);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(runner(i).base, 4) << i;
        EXPECT_EQ(runner(i).scored, 1) << i;
    }
    EXPECT_EQ(batter.rbi, 3);
    // Each run batted in is its own action after OnBase, so the list grows with the number of
    // runs.
    EXPECT_EQ(actionsOf(batter), (std::vector<A>{A::OnBase, A::Rbi, A::Rbi, A::Rbi}));
}

TEST_F(OnBaseTest, AGrandSlamGivesFourRbisAndAnEarnedRun) {
    stored(3, ReachCode::Error);
    stored(2);
    stored(1);
    session().chooseOnBase(ReachCode::HomeRun);
    // Three runners and the batter himself. The run of the man who reached on an error is unearned
    // but still counts as batted in.
    EXPECT_EQ(batter.rbi, 4);
    EXPECT_EQ(batter.scored, 1);
    EXPECT_EQ(batter.earned, 1);
    EXPECT_EQ(runner(0).earned, 0); // he reached on an error
    EXPECT_EQ(runner(1).earned, 1);
}

// With first base open neither runner is forced, so both stay and the scorer is not asked about
// them.
TEST_F(OnBaseTest, HitByPitchMovesNobodyUnforced) {
    stored(2);
    stored(3);
    session().chooseOnBase(ReachCode::HitByPitch);
    EXPECT_EQ(runner(0).base, 2);
    EXPECT_EQ(runner(1).base, 3);
    EXPECT_TRUE(prompts.log.empty());
}

TEST_F(OnBaseTest, AssistWithErrorKeepsTheFieldersAsAssists) {
    prompts.errors = {PositionCode::First};
    prompts.fielders = {{PositionCode::ShortStop, PositionCode::First}};
    session().chooseOnBase(ReachCode::AssistWithError);
    // The erring fielder keeps his place in the sequence and in the count, so only the blank name
    // below shows that he earns no assist. The fielders list is emptied.
    EXPECT_EQ(batter.assistCount, 2);
    EXPECT_EQ(batter.assists[0].position, PositionCode::ShortStop);
    EXPECT_EQ(textOf(batter.assists[0].name), "Har Batter 6");
    // The fielder who erred gets no assist.
    EXPECT_EQ(batter.assists[1].position, PositionCode::First);
    EXPECT_EQ(textOf(batter.assists[1].name), "");
    EXPECT_EQ(batter.fielderCount, 0);
    EXPECT_EQ(batter.fielders[0].position, PositionCode::Bench);
    EXPECT_EQ(batter.errorFielders[0].position, PositionCode::First);
}

TEST_F(OnBaseTest, AFourthRunnerIsReportedAndNotAsked) {
    for (int i = 0; i < 4; ++i) {
        stored(1);
    }
    prompts.bases = {Base::closed(), Base::closed(), Base::closed()};
    session().chooseOnBase(ReachCode::Single);
    EXPECT_EQ(prompts.log.front(),
              "Can't Auto Advance Previous Players: Detected More than 3 Players On Base!");
    // One message and three questions: the fourth runner is left out of the asking.
    EXPECT_EQ(prompts.log.size(), 4u);
    // Closing the diamond without a choice leaves each runner where he was.
    EXPECT_EQ(runner(0).base, 1);
}

TEST_F(OnBaseTest, ARunnerSentOutFromTheDiamondGetsHisOwnOutNumber) {
    // The at-bat stored with base 0 is the half's first out, which is why the runner from first is
    // runner(1) and becomes out number 2. He is also the only one asked about.
    stored(0);
    stored(1);
    prompts.bases = {Base::out()};
    prompts.runnerOuts = {OutCode::TaggedOut};
    prompts.fielders = {{PositionCode::RightField, PositionCode::Third}};
    session().chooseOnBase(ReachCode::Single);
    EXPECT_EQ(runner(1).isOut, 1);
    EXPECT_EQ(runner(1).outCode, OutCode::TaggedOut);
    EXPECT_EQ(runner(1).outNumber, 2);
    EXPECT_EQ(runner(1).fielderCount, 2);
    // The out is appended as his latest action, after those that record how he got on base.
    EXPECT_EQ(actionsOf(runner(1)).back(), A::Out);
}

TEST_F(OnBaseTest, ClearLastOfAWalkLeavesThreeBalls) {
    session().ball();
    session().chooseOnBase(ReachCode::BaseOnBalls);
    ASSERT_EQ(batter.balls, 4);
    session().clearLast();
    // One ball was entered and the walk filled the count to four. Undoing it takes back just the
    // last ball, not the whole fill, and the action list then holds three Ball entries to match
    // the count, so further undoing can go ball by ball.
    EXPECT_EQ(batter.balls, 3);
    EXPECT_EQ(batter.pitches, 3);
    EXPECT_EQ(batter.onBase, 0);
    EXPECT_EQ(actionsOf(batter), (std::vector<A>{A::Ball, A::Ball, A::Ball}));
}

} // namespace
