/*
 * Checks the buttons that act on the batter at the plate: pitches, RBI, out number and stopping
 * the game. Strikes, balls and fouls raise the count until it ends the turn, and `clearLast` takes
 * the latest action back. Two rules run through the tests: a refused action leaves the records
 * exactly as they were, and an at bat holds at most 25 actions. To prove the first, tests copy the
 * at bat, and where runners are involved the stored list too, and compare the whole records
 * afterwards.
 */
#include "scoring/scoring_fixture.h"

#include <functional>

namespace {

using A = ScoringAction;

class PitchRulesTest : public ScoringFixture {};

TEST_F(PitchRulesTest, FoulsAreStrikesUntilTwo) {
    session().foul();
    session().foul();
    session().foul();
    EXPECT_EQ(batter.strikes, 2);
    EXPECT_EQ(batter.pitches, 3);
    EXPECT_EQ(actionsOf(batter), (std::vector<A>{A::Foul, A::Foul, A::Foul}));
    // The third foul only added a pitch, and only that is taken back.
    session().clearLast();
    EXPECT_EQ(batter.strikes, 2);
    EXPECT_EQ(batter.pitches, 2);
    EXPECT_EQ(batter.actionCount(), 2);
}

// A batter standing at the plate with a full count of strikes or balls (a
// single taken back, as a file may hold it): the next pitch ends his turn
// without a fourth strike or a fifth ball.
TEST_F(PitchRulesTest, TheCountNeverPassesThreeStrikesOrFourBalls) {
    batter.strikes = 3;
    batter.pitches = 3;
    // Answers the question whether the batter struck out looking; a no makes it a swinging
    // strikeout.
    prompts.yesNo = {false};
    session().strike();
    EXPECT_EQ(batter.strikes, 3);
    EXPECT_EQ(batter.pitches, 4);
    EXPECT_EQ(batter.outCode, OutCode::StrikeOutSwinging);

    // The first half left the batter out, and a batter who is out is refused a walk. A fresh at
    // bat is put in his place so that the ball is judged on its own.
    batter = atBatIn(0, doc.visitor.players[1]);
    batter.balls = 4;
    batter.pitches = 4;
    session().ball();
    EXPECT_EQ(batter.balls, 4);
    EXPECT_EQ(batter.reachCode, ReachCode::BaseOnBalls);
    EXPECT_EQ(batter.base, 1);
}

TEST_F(PitchRulesTest, StrikeThreeLookingCreditsTheCatcher) {
    stored(0);
    // The number he bears before the strikeout. It becomes 2 with the out, and `clearLast` has to
    // bring back this 1 and not a 0.
    batter.outNumber = 1;
    prompts.yesNo = {true};
    for (int i = 0; i < 3; ++i) {
        session().strike();
    }
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{"Strike Out Looking?: Did Batter Strike Out Looking?"}));
    EXPECT_EQ(batter.isOut, 1);
    EXPECT_EQ(batter.outCode, OutCode::StrikeOutLooking);
    EXPECT_EQ(batter.outNumber, 2);
    ASSERT_EQ(batter.fielderCount, 1);
    EXPECT_EQ(batter.fielders[0].position, PositionCode::Catcher);
    EXPECT_EQ(textOf(batter.fielders[0].name), "Har Batter 2");
    // Taking back the third strike restores the batter and the out number.
    session().clearLast();
    EXPECT_EQ(batter.isOut, 0);
    EXPECT_EQ(batter.outCode, OutCode::None);
    EXPECT_EQ(batter.outNumber, 1);
    EXPECT_EQ(batter.strikes, 2);
    EXPECT_EQ(batter.pitches, 2);
}

// One state in which the turn is already over, with the message the deciding pitch must then give.
struct Refusal {
    const char* what;
    // True throws a strike, false a ball; it also picks which count is filled up beforehand.
    bool strike;
    int16_t onBase, isOut, scored;
    const char* expected;
};

class PitchRefusalTest : public ScoringFixture, public testing::WithParamInterface<Refusal> {};

TEST_P(PitchRefusalTest, TheLastPitchIsRefusedAndNothingChanges) {
    const Refusal& c = GetParam();
    batter.onBase = c.onBase;
    // A run puts him at base 4; otherwise the base follows `onBase` and is 0 or 1. The rows that
    // have scored also have `onBase` set, so they show that the message about the run wins over
    // the one about being on base.
    batter.base = c.scored ? 4 : c.onBase;
    batter.isOut = c.isOut;
    batter.scored = c.scored;
    // One short of the end: with 2 strikes or 3 balls the next pitch would finish the turn, and
    // that is the pitch refused.
    const int16_t pitches = c.strike ? 2 : 3;
    (c.strike ? batter.strikes : batter.balls) = pitches;
    batter.pitches = pitches;
    AppendAction(batter, A::OnBase);
    const AtBat before = batter;
    if (c.strike) {
        session().strike();
    } else {
        session().ball();
    }
    // The whole record is compared, so a pitch, a count or an action slipped in before the refusal
    // would be noticed.
    EXPECT_EQ(batter, before);
    EXPECT_EQ(prompts.log, std::vector<std::string>{c.expected});
    EXPECT_EQ(sound.clips, std::vector<SoundClip>{SoundClip::Refusal});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PitchRefusalTest,
    testing::Values(Refusal{"StrikeOut", true, 0, 1, 0,
                            "Batter Already Out?: Batter can't strike out if already out!"},
                    Refusal{
                        "StrikeScored", true, 1, 0, 1,
                        "Batter Already Scored?: Batter can't strike out if he already scored!"},
                    Refusal{"StrikeOnBase", true, 1, 0, 0,
                            "Batter Already On Base?: Batter can't strike out if already on base!"},
                    Refusal{"BallOut", false, 0, 1, 0,
                            "Batter Already Out?: Batter can't walk if already out!"},
                    Refusal{"BallScored", false, 1, 0, 1,
                            "Batter Already Scored?: Batter can't walk if already scored!"},
                    Refusal{"BallOnBase", false, 1, 0, 0,
                            "Batter Already On Base?: Batter can't walk if already on base!"}),
    [](const auto& test) { return std::string(test.param.what); });

// After 25 fouls the batter has 2 strikes, so the strike here would be the third. The log holds
// the two limit messages and nothing else, which shows that the limit is tested before the
// question about striking out looking.
TEST_F(PitchRulesTest, TheTwentySixthPitchIsRefused) {
    for (int i = 0; i < 25; ++i) {
        session().foul();
    }
    ASSERT_EQ(batter.actionCount(), 25);
    const AtBat full = batter;
    session().strike();
    session().ball();
    EXPECT_EQ(batter, full);
    EXPECT_EQ(prompts.log, (std::vector<std::string>{
                               "Action Limit Reached!: Only 25 actions ccan be saved per at bat!",
                               "Action Limit Reached!: Only 25 actions can be saved per at bat!"}));
}

TEST_F(PitchRulesTest, EveryButtonThatRecordsKeepsTheLimit) {
    batter.onBase = 1;
    batter.base = 1;
    for (int i = 0; i < 25; ++i) {
        // The list is filled directly because pressing `ball` could not do it: this batter is
        // already on base, and the fourth ball would be refused.
        AppendAction(batter, A::Ball);
    }
    const AtBat full = batter;
    session().rbi();
    session().outNumberUp();
    session().outNumberDown();
    EXPECT_FALSE(session().pressAdvance());
    EXPECT_EQ(session().pressOut(), OutDialog::None);
    EXPECT_EQ(batter, full);
    // Five buttons pressed, five refusals logged. A button that refused silently would leave the
    // log short.
    EXPECT_EQ(prompts.log.size(), 5u);
}

// One slot left in the batter's list, and a play that scores the runner on
// third and bats him in: the run's RBI and the play's own action do not
// both fit, so the whole play is refused and nobody moves.
struct FullPlay {
    const char* what;
    // Advancing needs a batter who is already on base; the other plays need one whose turn is
    // still open.
    bool batterOnFirst;
    // Gets the prompts as well, so that a play can queue the answers that it alone needs, such as
    // the fielders of a sacrifice fly.
    std::function<void(CurrentBatterSession&, AnsweringPrompts&)> play;
};

class FullListTest : public ScoringFixture, public testing::WithParamInterface<FullPlay> {};

TEST_P(FullListTest, APlayWithoutRoomForItsRbiIsRefusedWhole) {
    stored(3);
    if (GetParam().batterOnFirst) {
        batter.onBase = 1;
        batter.base = 1;
        batter.reachCode = ReachCode::Single;
        AppendAction(batter, A::OnBase);
    }
    // Stops at 24, counting the OnBase action that a batter on first already has, so exactly one
    // of the 25 slots stays free in all cases.
    while (batter.actionCount() < 24) {
        AppendAction(batter, A::Foul);
    }
    const AtBat before = batter;
    const std::vector<AtBat> storedBefore = doc.visitorAtBats;
    prompts.bases = {RunnerBaseAnswer::toBase(4)};
    GetParam().play(session(), prompts);
    EXPECT_EQ(batter, before);
    EXPECT_EQ(doc.visitorAtBats, storedBefore);
    // Only the last entry is compared, because the plays ask their own questions before the
    // refusal. That the questions do come first is shown by `allAnswered`: the queued answers have
    // been used up.
    EXPECT_EQ(prompts.log.back(),
              "Action Limit Reached!: Only 25 actions can be saved per at bat!");
    EXPECT_TRUE(prompts.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Cases, FullListTest,
                         testing::Values(FullPlay{"SacrificeFly", false,
                                                  [](auto& s, auto& p) {
                                                      p.fielders = {{PositionCode::CenterField}};
                                                      // A failed ASSERT leaves this lambda only, and the
                                                      // checks in the test body still run after it.
                                                      ASSERT_EQ(s.pressOut(), OutDialog::BatterOut);
                                                      s.chooseBatterOut(OutCode::SacrificeFly);
                                                  }},
                                         FullPlay{"Advance", true,
                                                  [](auto& s, auto&) {
                                                      ASSERT_TRUE(s.pressAdvance());
                                                      s.chooseAdvance(AdvanceChoice::BattedForward);
                                                  }},
                                         FullPlay{"Single", false,
                                                  [](auto& s, auto&) {
                                                      ASSERT_TRUE(s.pressOnBase());
                                                      s.chooseOnBase(ReachCode::Single);
                                                  }}),
                         [](const auto& test) { return std::string(test.param.what); });

// The same holds for a runner's list: a double play whose other out finds
// the runner's list full is refused whole, the batter's out with it.
TEST_F(PitchRulesTest, ADoublePlayWithoutRoomForTheRunnersOutIsRefusedWhole) {
    AtBat& onFirst = stored(1);
    // Fills the stored runner's own list through the reference. The batter's list stays empty, so
    // the refusal can come only from the runner's side.
    while (onFirst.actionCount() < kMaxActions) {
        AppendAction(onFirst, A::Foul);
    }
    const AtBat before = batter;
    const std::vector<AtBat> storedBefore = doc.visitorAtBats;
    prompts.fielders = {{PositionCode::ShortStop, PositionCode::Second, PositionCode::First}};
    ASSERT_EQ(session().pressOut(), OutDialog::BatterOut);
    session().chooseBatterOut(OutCode::GroundedIntoDoublePlay);
    EXPECT_EQ(batter, before);
    EXPECT_EQ(doc.visitorAtBats, storedBefore);
    EXPECT_EQ(prompts.log.back(),
              "Action Limit Reached!: Only 25 actions can be saved per at bat!");
    EXPECT_TRUE(prompts.allAnswered());
}

// Second base is open, so the chain of forced runners ends with the man on first: he goes to
// second and the man on third stays. The forced move is recorded as BattedForward, though no ball
// was hit.
TEST_F(PitchRulesTest, BallFourForcesOnlyTheRunnersBehindEachOther) {
    stored(3); // index 0
    stored(1); // index 1
    for (int i = 0; i < 4; ++i) {
        session().ball();
    }
    EXPECT_EQ(batter.reachCode, ReachCode::BaseOnBalls);
    EXPECT_EQ(batter.base, 1);
    EXPECT_EQ(runner(0).base, 3);
    EXPECT_EQ(runner(1).base, 2);
    EXPECT_EQ(runner(1).advanceCodes[0], AdvanceCode::BattedForward);
    EXPECT_EQ(actionsOf(runner(1)).back(), A::Advance);
    EXPECT_EQ(batter.rbi, 0);
}

TEST_F(PitchRulesTest, BallFourWithTheBasesLoadedForcesInARun) {
    stored(3);
    stored(2);
    stored(1);
    for (int i = 0; i < 4; ++i) {
        session().ball();
    }
    EXPECT_EQ(runner(0).base, 4);
    EXPECT_EQ(runner(0).scored, 1);
    EXPECT_EQ(runner(0).earned, 1);
    EXPECT_EQ(runner(1).base, 3);
    EXPECT_EQ(runner(2).base, 2);
    EXPECT_EQ(batter.rbi, 1);
    // The run's RBI follows the fourth ball. A walk reached by pitches adds no OnBase action,
    // unlike one chosen in the dialog.
    EXPECT_EQ(actionsOf(batter), (std::vector<A>{A::Ball, A::Ball, A::Ball, A::Ball, A::Rbi}));
}

// The presses give 1, 2, 3, 4 and then 0 again, so taking back the fifth has to step from 0 to 4
// and not below zero.
TEST_F(PitchRulesTest, TheRbiButtonCyclesAndClearLastUnwraps) {
    for (int i = 0; i < 5; ++i) {
        session().rbi();
    }
    EXPECT_EQ(batter.rbi, 0);
    session().clearLast();
    EXPECT_EQ(batter.rbi, 4);
}

// Without an out the number stays 0, though the press is still recorded. With an out it stops at
// the ends: two presses up from 2 give 3 and 3, and two presses down from 2 give 1 and 1.
TEST_F(PitchRulesTest, OutNumberButtonsMoveOnlyAnOutBetweenOneAndThree) {
    session().outNumberUp();
    EXPECT_EQ(batter.outNumber, 0);
    EXPECT_EQ(actionsOf(batter), std::vector<A>{A::OutNumberUp});
    batter.isOut = 1;
    batter.outNumber = 2;
    session().outNumberUp();
    session().outNumberUp();
    EXPECT_EQ(batter.outNumber, 3);
    session().clearLast();
    EXPECT_EQ(batter.outNumber, 2);
    session().outNumberDown();
    session().outNumberDown();
    EXPECT_EQ(batter.outNumber, 1);
}

TEST_F(PitchRulesTest, StopGameNeedsAYes) {
    prompts.yesNo = {false, true};
    // A no gives an empty result, so the caller carries on; only a yes gives StopGame.
    EXPECT_FALSE(session().stopGame());
    EXPECT_EQ(session().stopGame(), CurrentBatterResult::StopGame);
    EXPECT_EQ(prompts.log.back(), "Quit Now?: Do you really want to quit now?");
}

} // namespace
