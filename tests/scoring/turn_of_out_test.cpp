#include "scoring/turn_of_out.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One side's at-bats written as they stand after the game, each against the
// pitcher named.
class Side {
public:
    AtBat& up(int inning, const std::string& pitcher) {
        AtBat atBat = atBatIn(inning, makePlayer("Batter " + std::to_string(atBats.size()), 1,
                                                 PositionCode::LeftField, 1));
        setText(atBat.pitcher.name, pitcher);
        atBats.push_back(atBat);
        return atBats.back();
    }
    AtBat& out(int inning, const std::string& pitcher, OutCode how, int number) {
        AtBat& atBat = up(inning, pitcher);
        atBat.isOut = 1;
        atBat.outCode = how;
        atBat.outNumber = static_cast<int16_t>(number);
        return atBat;
    }
    AtBat& reach(int inning, const std::string& pitcher, ReachCode how) {
        AtBat& atBat = up(inning, pitcher);
        atBat.onBase = 1;
        atBat.reachCode = how;
        atBat.base = 1;
        return atBat;
    }
    // A runner who reached and was put out later (or on his own play).
    AtBat& reachThenOut(int inning, const std::string& pitcher, ReachCode reached, OutCode how,
                        int number) {
        AtBat& atBat = reach(inning, pitcher, reached);
        atBat.isOut = 1;
        atBat.outCode = how;
        atBat.outNumber = static_cast<int16_t>(number);
        return atBat;
    }
    // The at-bats of the batters at the plate, which here are also those of
    // the pitchers on the mound.
    std::vector<int> turns() const {
        std::vector<int> batters;
        for (const TurnOfOut& turn : TurnsOfOuts(atBats)) {
            EXPECT_EQ(turn.onTheMound, turn.batterUp);
            batters.push_back(turn.batterUp);
        }
        return batters;
    }

    std::vector<AtBat> atBats;
};

TEST(TurnOfOutTest, BattersOutOnTheirOwnTurnAndRunnersNotOutHaveNone) {
    Side side;
    side.out(0, "Ace", OutCode::StrikeOutSwinging, 1);
    side.reach(0, "Ace", ReachCode::Single);
    side.out(0, "Ace", OutCode::FlyOut, 2);
    side.out(0, "Ace", OutCode::GroundOut, 3);
    side.out(1, "Ace", OutCode::LineDrive, 1);
    EXPECT_EQ(side.turns(), (std::vector<int>{0, -1, 2, 3, 4}));
    EXPECT_TRUE(TurnsOfOuts({}).empty());
}

TEST(TurnOfOutTest, CaughtStealingAfterAPitchingChangeIsTheReliefPitchersOut) {
    Side side;
    side.reachThenOut(2, "Ace", ReachCode::BaseOnBalls, OutCode::CaughtStealing, 1);
    side.out(2, "Bullpen", OutCode::StrikeOutLooking, 2);
    side.out(2, "Bullpen", OutCode::GroundOut, 3);
    EXPECT_EQ(side.turns()[0], 1);
}

TEST(TurnOfOutTest, PickedOffForTheThirdOutWhileTheBatterIsStillUp) {
    Side side;
    side.out(4, "Ace", OutCode::FlyOut, 1);
    side.reachThenOut(4, "Ace", ReachCode::Single, OutCode::PickedOff, 3);
    side.reach(4, "Ace", ReachCode::Single);
    side.out(4, "Ace", OutCode::FlyOut, 2);
    side.up(4, "Bullpen"); // came back to lead off the next inning
    side.out(5, "Bullpen", OutCode::GroundOut, 1);
    EXPECT_EQ(side.turns()[1], 4);
}

TEST(TurnOfOutTest, ForcedOutOnALaterBattersFieldersChoice) {
    Side side;
    side.reachThenOut(0, "Ace", ReachCode::Single, OutCode::ForcedOut, 1);
    side.reach(0, "Ace", ReachCode::BaseOnBalls);
    side.reach(0, "Bullpen", ReachCode::HitByPitch);
    side.reach(0, "Bullpen", ReachCode::FieldersChoice); // forced at home
    side.out(0, "Bullpen", OutCode::StrikeOutSwinging, 2);
    side.out(0, "Bullpen", OutCode::FlyOut, 3);
    EXPECT_EQ(side.turns()[0], 3);
}

TEST(TurnOfOutTest, DoublePlaysTakeTheRunnersOutNextToTheBatters) {
    Side side;
    // A single moves the runner to second; after the change a 5-4-3 double
    // play forces him at third first, then the batter.
    side.reachThenOut(1, "Ace", ReachCode::Single, OutCode::ForcedOut, 1);
    side.reach(1, "Ace", ReachCode::Single);
    side.out(1, "Bullpen", OutCode::GroundedIntoDoublePlay, 2);
    side.out(1, "Bullpen", OutCode::FlyOut, 3);
    // A line drive caught, the runner doubled off after the batter's out.
    side.reachThenOut(2, "Bullpen", ReachCode::Single, OutCode::DidNotTagUp, 2);
    side.out(2, "Closer", OutCode::DoublePlay, 1);
    side.out(2, "Closer", OutCode::FlyOut, 3);
    const std::vector<int> turns = side.turns();
    EXPECT_EQ(turns[0], 2);
    EXPECT_EQ(turns[4], 5);
}

TEST(TurnOfOutTest, OutsTheBattersPlaysDoNotPlaceFallInTheEarliestTurnOpen) {
    Side side;
    // Out 1 lies between the runner's own turn and the batter's out 2 three
    // turns later; the pitcher changed on the way. The walks are numbered
    // with the out, as the loop numbers a batter whose panel opens after it:
    // it came in the first walk's turn or before.
    side.reachThenOut(3, "Ace", ReachCode::Double, OutCode::PickedOff, 1);
    side.reach(3, "Ace", ReachCode::BaseOnBalls).outNumber = 1;
    side.reach(3, "Bullpen", ReachCode::BaseOnBalls).outNumber = 1;
    side.out(3, "Bullpen", OutCode::StrikeOutSwinging, 2);
    // Tagged out stretching his own hit: his own turn, his own pitcher.
    side.reachThenOut(3, "Bullpen", ReachCode::Single, OutCode::TaggedOut, 3);
    const std::vector<int> turns = side.turns();
    EXPECT_EQ(turns[0], 1);
    EXPECT_EQ(turns[4], 4);

    Side stretched;
    stretched.reachThenOut(0, "Ace", ReachCode::Single, OutCode::TaggedOut, 1);
    stretched.reach(0, "Bullpen", ReachCode::BaseOnBalls).outNumber = 1;
    stretched.out(0, "Bullpen", OutCode::FlyOut, 2);
    stretched.out(0, "Bullpen", OutCode::FlyOut, 3);
    EXPECT_EQ(stretched.turns()[0], 0);
}

TEST(TurnOfOutTest, RunnersOutsFollowTheirOutNumbers) {
    Side side;
    // Out 2 (caught stealing) cannot come before out 1, forced out on the
    // fielder's choice of the third batter, nor in his turn, which ended
    // with his reach: the next batter came up with one out and was numbered
    // again with two, as the loop numbers a batter back at the plate.
    side.reachThenOut(6, "Ace", ReachCode::Single, OutCode::ForcedOut, 1);
    side.reachThenOut(6, "Ace", ReachCode::Single, OutCode::CaughtStealing, 2);
    side.reach(6, "Bullpen", ReachCode::FieldersChoice);
    side.reach(6, "Closer", ReachCode::Single).outNumber = 2;
    side.out(6, "Closer", OutCode::GroundOut, 3);
    const std::vector<int> turns = side.turns();
    EXPECT_EQ(turns[0], 2);
    EXPECT_EQ(turns[1], 3);
}

TEST(TurnOfOutTest, OutNumbersAtOddsWithEachOtherStillGiveATurnOfTheHalf) {
    Side side;
    // The runner's out 1 was moved by hand below the batter's out 1 before
    // him and his own turn: the lower limits win.
    side.out(0, "Ace", OutCode::FlyOut, 1);
    side.reachThenOut(0, "Ace", ReachCode::Single, OutCode::CaughtStealing, 1);
    side.out(0, "Bullpen", OutCode::FlyOut, 2);
    side.out(0, "Bullpen", OutCode::FlyOut, 3);
    EXPECT_EQ(side.turns()[1], 2);
}

TEST(TurnOfOutTest, CaughtStealingAfterTheBattersOutIsDuringTheNextTurn) {
    Side side;
    side.reachThenOut(6, "Ace", ReachCode::Single, OutCode::CaughtStealing, 2);
    side.reach(6, "Ace", ReachCode::BaseOnBalls);
    side.out(6, "Ace", OutCode::LineDrive, 1);
    side.out(6, "Bullpen", OutCode::FlyOut, 3);
    EXPECT_EQ(side.turns()[0], 3);
}

TEST(TurnOfOutTest, OutsComeAfterTheBasesTheRunnerGained) {
    Side side;
    // Hit by the pitch, moved to second by the walk: picked off only after it.
    AtBat& hit = side.reachThenOut(7, "Ace", ReachCode::HitByPitch, OutCode::PickedOff, 1);
    hit.base = 2;
    hit.advanceCodes[0] = AdvanceCode::BattedForward;
    side.reach(7, "Ace", ReachCode::BaseOnBalls);
    side.out(7, "Bullpen", OutCode::FlyOut, 2);
    side.out(7, "Bullpen", OutCode::FlyOut, 3);
    // Moved up by the ground out, to third on a passed ball while the next
    // batter was up, then tagged out trying to score.
    AtBat& single = side.reachThenOut(8, "Bullpen", ReachCode::Single, OutCode::TaggedOut, 2);
    single.base = 3;
    single.advanceCodes = {AdvanceCode::BattedForward, AdvanceCode::PassedBall, AdvanceCode::None};
    side.out(8, "Bullpen", OutCode::GroundOut, 1);
    side.out(8, "Closer", OutCode::LineDrive, 3);
    // Hit by a pitch and tagged out later: not on his own turn.
    side.reachThenOut(9, "Closer", ReachCode::HitByPitch, OutCode::TaggedOut, 1);
    side.out(9, "Mopup", OutCode::SacrificeFly, 2);
    side.out(9, "Mopup", OutCode::GroundOut, 3);
    const std::vector<int> turns = side.turns();
    EXPECT_EQ(turns[0], 2);
    EXPECT_EQ(turns[4], 6);
    EXPECT_EQ(turns[7], 8);
}

TEST(TurnOfOutTest, ATaggedOutRunnerIsOutOnALaterBattersHitRatherThanOnAPlainOut) {
    Side side;
    // Walked, moved to third by batters' plays, thrown out at home on the
    // error of the fourth batter after him; the foul fly out before it was
    // no double play.
    AtBat& walk = side.reachThenOut(5, "Ace", ReachCode::BaseOnBalls, OutCode::TaggedOut, 2);
    walk.base = 3;
    walk.advanceCodes = {AdvanceCode::BattedForward, AdvanceCode::BattedForward, AdvanceCode::None};
    side.out(5, "Ace", OutCode::FoulFlyOut, 1);
    side.reach(5, "Ace", ReachCode::BaseOnBalls);
    side.reach(5, "Bullpen", ReachCode::Error);
    side.out(5, "Bullpen", OutCode::StrikeOutSwinging, 3);
    EXPECT_EQ(side.turns()[0], 3);
}

TEST(TurnOfOutTest, AThirdOutPickedOffBeforeTheBatterUpHadAPitch) {
    // The batter at the plate has no at-bat in the half: the next at-bat,
    // his lead-off of the next inning, is his turn; its pitcher was on the
    // mound only if he came in during the inning of the pickoff.
    for (const int entered : {3, 4}) {
        SCOPED_TRACE(entered);
        Side side;
        side.out(3, "Ace", OutCode::FlyOut, 1);
        side.out(3, "Ace", OutCode::FlyOut, 2);
        side.reachThenOut(3, "Ace", ReachCode::Single, OutCode::PickedOff, 3);
        AtBat& leadOff = side.out(4, "Lefty", OutCode::GroundOut, 1);
        leadOff.pitcher.entryInning = static_cast<int16_t>(entered);
        const TurnOfOut turn = TurnsOfOuts(side.atBats)[2];
        EXPECT_EQ(turn.batterUp, 3);
        EXPECT_EQ(turn.onTheMound, entered == 3 ? 3 : 2);
    }
    Side lastOfTheGame;
    lastOfTheGame.out(8, "Ace", OutCode::FlyOut, 1);
    lastOfTheGame.out(8, "Ace", OutCode::FlyOut, 2);
    lastOfTheGame.reachThenOut(8, "Ace", ReachCode::Single, OutCode::CaughtStealing, 3);
    const TurnOfOut turn = TurnsOfOuts(lastOfTheGame.atBats)[2];
    EXPECT_EQ(turn.batterUp, 3);
    EXPECT_EQ(turn.onTheMound, 2);
}

} // namespace
