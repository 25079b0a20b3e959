/*
 * Drives the Out button and the choices behind it through CurrentBatterSession and checks what
 * they leave in the batter's record, the runners and the prompts. stored() puts earlier at-bats
 * into the half, 0 for a player already out and 1 to 3 for a runner on that base, and runner()
 * reads them back in the same order, from 0. The scorer's answers are queued in prompts before the
 * choice is made; allAnswered() then shows that the queued questions were asked, and log keeps the
 * texts in order.
 */
#include "scoring/scoring_fixture.h"

namespace {

using A = ScoringAction;
using Base = RunnerBaseAnswer;

struct OutCase {
    const char* what;
    OutCode code;
    bool entered;    // the scorer enters the fielders (else the catcher)
    int16_t pitches; // from one strike on one pitch
    int16_t strikes;
    bool asksRunner; // the runner on second is asked where he went
};

class BatterOutChoiceTest : public ScoringFixture, public testing::WithParamInterface<OutCase> {};

// The batter starts at one strike on one pitch. A strikeout fills in the missing strikes, giving 3
// and 3; a ground out adds just the pitch put in play, giving 2 pitches and 1 strike; batter
// interference adds nothing, leaving 1 and 1.
TEST_P(BatterOutChoiceTest, FieldersCountAndRunners) {
    const OutCase& c = GetParam();
    stored(2);
    batter.strikes = 1;
    batter.pitches = 1;
    if (c.entered) {
        prompts.fielders = {{PositionCode::ShortStop, PositionCode::First}};
    }
    if (c.asksRunner) {
        // Answering with base 2 keeps the runner where he is. In rows that do not ask, nothing is
        // queued, though he is on second all the same.
        prompts.bases = {Base::toBase(2)};
    }
    ASSERT_EQ(session().pressOut(), OutDialog::BatterOut);
    session().chooseBatterOut(c.code);
    EXPECT_EQ(batter.isOut, 1);
    EXPECT_EQ(batter.outCode, c.code);
    EXPECT_EQ(batter.outNumber, 1);
    EXPECT_EQ(batter.pitches, c.pitches);
    EXPECT_EQ(batter.strikes, c.strikes);
    EXPECT_EQ(actionsOf(batter), std::vector<A>{A::Out});
    if (c.entered) {
        EXPECT_EQ(batter.fielderCount, 2);
        EXPECT_EQ(batter.fielders[1].position, PositionCode::First);
    } else {
        // With no fielders entered, the out is credited to the catcher of the team in the field,
        // and his name is filled in along with the position.
        ASSERT_EQ(batter.fielderCount, 1);
        EXPECT_EQ(batter.fielders[0].position, PositionCode::Catcher);
        EXPECT_EQ(textOf(batter.fielders[0].name), "Har Batter 2");
    }
    EXPECT_TRUE(prompts.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatterOutChoiceTest,
    testing::Values(OutCase{"StrikeOutSwinging", OutCode::StrikeOutSwinging, false, 3, 3, false},
                    OutCase{"StrikeOutLooking", OutCode::StrikeOutLooking, false, 3, 3, false},
                    OutCase{"BuntFoul", OutCode::BuntFoul, false, 3, 3, false},
                    OutCase{"Interference", OutCode::Interference, false, 1, 1, false},
                    OutCase{"BattedOutOfTurn", OutCode::BattedOutOfTurn, false, 1, 1, false},
                    OutCase{"ThrownBat", OutCode::ThrownBat, false, 2, 1, false},
                    OutCase{"TouchedByOwn", OutCode::TouchedByOwnBattedBall, false, 2, 1, false},
                    OutCase{"GroundOut", OutCode::GroundOut, true, 2, 1, true},
                    OutCase{"FlyOut", OutCode::FlyOut, true, 2, 1, true},
                    OutCase{"InfieldFly", OutCode::InfieldFly, true, 2, 1, true},
                    OutCase{"LineDrive", OutCode::LineDrive, true, 2, 1, true},
                    OutCase{"MissedBase", OutCode::MissedBase, true, 2, 1, true},
                    // The filled third strike adds its pitches but no more.
                    OutCase{"DroppedThirdStrike", OutCode::DroppedThirdStrikeOut, true, 3, 3,
                            true}),
    [](const auto& test) { return std::string(test.param.what); });

class BatterOutTest : public ScoringFixture {};

struct RbiCase {
    const char* what;
    OutCode code;
    int16_t rbi;
};

class OutRbiTest : public ScoringFixture, public testing::WithParamInterface<RbiCase> {};

// One out and a runner on third, whom the queued answer sends home (base 4). The run counts
// whatever the row; only the batter's RBI depends on the out code.
TEST_P(OutRbiTest, ARunScoringFromThirdOnTheOut) {
    stored(0);
    stored(3);
    prompts.fielders = {{PositionCode::CenterField}};
    prompts.bases = {Base::toBase(4)};
    session().chooseBatterOut(GetParam().code);
    EXPECT_EQ(runner(1).scored, 1);
    EXPECT_EQ(batter.rbi, GetParam().rbi);
    EXPECT_EQ(batter.outNumber, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutRbiTest,
                         testing::Values(RbiCase{"SacrificeFly", OutCode::SacrificeFly, 1},
                                         RbiCase{"GroundOut", OutCode::GroundOut, 1},
                                         RbiCase{"InfieldFly", OutCode::InfieldFly, 0},
                                         RbiCase{"MissedBase", OutCode::MissedBase, 0}),
                         [](const auto& test) { return std::string(test.param.what); });

// The batter's out is the third, so the half is over and the runner may not move. No base answer
// is queued for him, and he has to be still on third afterwards.
TEST_F(BatterOutTest, WithTwoOutNobodyIsAsked) {
    stored(0);
    stored(0);
    stored(3);
    prompts.fielders = {{PositionCode::CenterField}};
    session().chooseBatterOut(OutCode::SacrificeFly);
    EXPECT_EQ(runner(2).base, 3);
    EXPECT_EQ(batter.outNumber, 3);
    EXPECT_TRUE(prompts.allAnswered());
}

// With one runner the second out can only be his, so the picker is skipped and he is marked
// ForcedOut. The runner takes the lower out number, 1, and the batter 2.
TEST_F(BatterOutTest, ADoublePlayWithOneRunnerNeedsNoPick) {
    stored(1);
    prompts.fielders = {{PositionCode::ShortStop, PositionCode::Second, PositionCode::First}};
    session().chooseBatterOut(OutCode::GroundedIntoDoublePlay);
    EXPECT_EQ(runner(0).isOut, 1);
    EXPECT_EQ(runner(0).outCode, OutCode::ForcedOut);
    EXPECT_EQ(runner(0).outNumber, 1);
    EXPECT_EQ(actionsOf(runner(0)).back(), A::Out);
    EXPECT_EQ(batter.outNumber, 2);
    EXPECT_EQ(prompts.log, std::vector<std::string>{"Enter Fielders"});
}

TEST_F(BatterOutTest, ADoublePlayAsksTheRunnersLeftWithoutAnOutChoice) {
    stored(2); // index 0, Riv Batter 1
    stored(1); // index 1, Riv Batter 2
    prompts.fielders = {{PositionCode::ShortStop, PositionCode::Second, PositionCode::First}};
    // The answer is a row number in the picker, counted from 0: row 1 is the runner from first.
    // The other runner is then asked where he went, without being offered an out, as the play
    // already has its two.
    prompts.otherOuts = {std::vector<int>{1}};
    prompts.bases = {Base::toBase(3)};
    session().chooseBatterOut(OutCode::DoublePlay);
    ASSERT_EQ(prompts.shownRows.size(), 1u);
    EXPECT_EQ(prompts.shownRows[0], (std::vector<std::string>{"Riv Batter 1 from 2nd base",
                                                              "Riv Batter 2 from 1st base"}));
    EXPECT_EQ(prompts.log[1], "Indicate other player that was out: at most 1");
    EXPECT_EQ(prompts.log[2], "Riv Batter 1 Goes To ?: from 2 (no out)");
    EXPECT_EQ(runner(1).isOut, 1);
    EXPECT_EQ(runner(0).base, 3);
    EXPECT_EQ(runner(0).advanceCodes[1], AdvanceCode::BattedForward);
    EXPECT_EQ(batter.rbi, 0);
}

// Every display repaints while the scorer clicks where the ball went: the
// batter's out number is the play's before the capture starts.
TEST_F(BatterOutTest, ADoublePlayIsNumberedBeforeTheHitLocationIsTaken) {
    struct WatchingPrompts : AnsweringPrompts {
        // Not owned; it must point at the at-bat the panel works on before the choice is made,
        // since askHitLocation reads through it.
        const AtBat* batter = nullptr;
        // -1 is no out number, so a capture that never happened would show in the check.
        int16_t outNumberShown = -1;
        std::optional<HitLocation> askHitLocation() override {
            outNumberShown = batter->outNumber;
            return AnsweringPrompts::askHitLocation();
        }
    } watching;
    watching.batter = &batter;
    values.settings.hitToOn = 1;
    stored(0); // one out already
    stored(1);
    watching.fielders = {{PositionCode::ShortStop, PositionCode::Second, PositionCode::First}};
    watching.hits = {HitLocation{80, 70}};
    // session() is tied to the fixture's own prompts, so this test builds its context and panel
    // around watching, with the same doc, values and batter.
    ScoringContext watched{doc, values, watching, sound, repaint};
    CurrentBatterSession panel(watched, batter, flags);
    panel.chooseBatterOut(OutCode::GroundedIntoDoublePlay);
    // The stored out is number 1, the runner gets 2 and the batter 3, which is what the capture
    // already saw.
    EXPECT_EQ(runner(1).outNumber, 2);
    EXPECT_EQ(watching.outNumberShown, 3);
    EXPECT_EQ(batter.outNumber, 3);
    EXPECT_EQ(batter.hitX, 80);
    EXPECT_TRUE(watching.allAnswered());
}

TEST_F(BatterOutTest, ATriplePlayTakesTwoAndNumbersThem) {
    stored(3);
    stored(2);
    stored(1);
    prompts.fielders = {{PositionCode::Third, PositionCode::Second, PositionCode::First}};
    // Three picks for two places: the first two, runners 2 and 1, take outs 1 and 2, the batter
    // becomes the third out and runner 0 stays in.
    prompts.otherOuts = {std::vector<int>{2, 1, 0}};
    session().chooseBatterOut(OutCode::TriplePlay);
    EXPECT_EQ(runner(2).outNumber, 1);
    EXPECT_EQ(runner(1).outNumber, 2);
    EXPECT_EQ(runner(0).isOut, 0); // a third pick is not taken
    EXPECT_EQ(batter.outNumber, 3);
    EXPECT_EQ(prompts.log[1], "Indicate other players that were out: at most 2");
}

TEST_F(BatterOutTest, WarningsBeforeUnlikelyPlays) {
    stored(0);
    stored(0);
    prompts.fielders = {{PositionCode::ShortStop}};
    // Both warnings come before the fielders are asked for, and neither stops the play: the out
    // code is still recorded. With nobody on base no picker appears.
    session().chooseBatterOut(OutCode::DoublePlay);
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{
                  "Warning: Just to let you know, there are already 2 players out.",
                  "Warning: Just to let you know, there aren't any other players on base.",
                  "Enter Fielders"}));
    EXPECT_EQ(batter.outCode, OutCode::DoublePlay);
}

TEST_F(BatterOutTest, TriplePlayWarningsSpeakOfOnePlayer) {
    stored(0);
    stored(1);
    prompts.fielders = {{PositionCode::ShortStop}};
    prompts.otherOuts.push_back(std::nullopt); // the scorer cancels the picker
    session().chooseBatterOut(OutCode::TriplePlay);
    EXPECT_EQ(prompts.log[0], "Warning: Just to let you know, there is already 1 player out.");
    EXPECT_EQ(prompts.log[1],
              "Warning: Just to let you know, there are less than 2 players on base.");
}

TEST_F(BatterOutTest, ARunnerOutOfTheBatterOnBase) {
    batter.onBase = 1;
    batter.base = 1;
    batter.reachCode = ReachCode::Single;
    // The OnBase action goes in by hand with the fields above, so that taking back the out still
    // leaves an action that accounts for the base.
    AppendAction(batter, A::OnBase);
    ASSERT_EQ(session().pressOut(), OutDialog::RunnerOut);
    prompts.fielders = {{PositionCode::Catcher, PositionCode::ShortStop}};
    session().chooseRunnerOut(OutCode::CaughtStealing);
    EXPECT_EQ(batter.isOut, 1);
    EXPECT_EQ(batter.outNumber, 1);
    EXPECT_EQ(batter.fielderCount, 2);
    // Clear Last puts him back on first.
    session().clearLast();
    EXPECT_EQ(batter.isOut, 0);
    EXPECT_EQ(batter.onBase, 1);
    EXPECT_EQ(batter.fielderCount, 0);
    EXPECT_EQ(batter.outNumber, 0);
}

TEST_F(BatterOutTest, TheOutButtonRefusesAnOutOrScoredPlayer) {
    batter.isOut = 1;
    EXPECT_EQ(session().pressOut(), OutDialog::None);
    batter.isOut = 0;
    batter.onBase = 1;
    batter.base = 4;
    batter.scored = 1;
    EXPECT_EQ(session().pressOut(), OutDialog::None);
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{"Player Out: This Player is already out!",
                                        "Player Scored: This player already scored!"}));
    // Two presses, three clips: the refusal of a player already out plays one, as the next test
    // shows, so the scored one plays two.
    EXPECT_EQ(sound.clips, std::vector<SoundClip>(3, SoundClip::Refusal));
}

// A record both out and scored (a game file may hold one) is refused by the
// Out button as out, with one refusal clip, and by On Base as scored.
TEST_F(BatterOutTest, TheOutButtonAsksAboutTheOutFirst) {
    batter.isOut = 1;
    batter.onBase = 1;
    batter.base = 4;
    batter.scored = 1;
    EXPECT_EQ(session().pressOut(), OutDialog::None);
    EXPECT_FALSE(session().pressOnBase());
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{"Player Out: This Player is already out!",
                                        "Player Scored: This player already scored!"}));
    EXPECT_EQ(sound.clips, std::vector<SoundClip>(2, SoundClip::Refusal));
}

TEST_F(BatterOutTest, ClearLastOfAStrikeoutChosenInTheDialogLeavesTwoStrikes) {
    session().chooseBatterOut(OutCode::StrikeOutSwinging);
    ASSERT_EQ(batter.strikes, 3);
    session().clearLast();
    // The dialog took an empty count straight to three strikes. Clear Last removes only the last
    // one and writes the other two as Strike actions, so each counted pitch can still be taken
    // back on its own.
    EXPECT_EQ(batter.strikes, 2);
    EXPECT_EQ(batter.pitches, 2);
    EXPECT_EQ(batter.isOut, 0);
    EXPECT_EQ(batter.fielderCount, 0);
    EXPECT_EQ(actionsOf(batter), (std::vector<A>{A::Strike, A::Strike}));
}

} // namespace
