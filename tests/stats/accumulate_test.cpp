#include "data/game_file.h"
#include "stats/stats_columns.h"
#include "stats/stats_export.h"
#include "stats_fixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Slot arguments count from zero, so g.cats(0, 2) is the at-bat of this third batter. Tests that
// change the slot must change the expected name too.
const std::string kBatter = "Har Batter 3";
const std::string kCatsPitcher = "Har Reliever";
const std::string kHawksPitcher = "Riv Reliever";

// One way an at-bat can end, with the official at-bats it is worth. The out and on-base flags are
// set apart from their codes because a batter can have both, as when he walks and is later forced
// out.
struct AtBatCase {
    const char* what;
    int16_t isOut;
    int16_t onBase;
    ReachCode reach;
    OutCode out;
    int officialAtBats;
};

TEST(BattingPassTest, OfficialAtBatsLeaveOutWalksHitBatsmenInterferenceAndSacrifices) {
    const AtBatCase cases[] = {
        {"single", 0, 1, ReachCode::Single, OutCode::None, 1},
        {"fielder's choice", 0, 1, ReachCode::FieldersChoice, OutCode::None, 1},
        {"reached on error", 0, 1, ReachCode::Error, OutCode::None, 1},
        {"awarded base", 0, 1, ReachCode::AwardedBase, OutCode::None, 1},
        {"dropped third strike", 0, 1, ReachCode::DroppedThirdStrikeWildPitch, OutCode::None, 1},
        {"ground out", 1, 0, ReachCode::None, OutCode::GroundOut, 1},
        {"strikeout", 1, 0, ReachCode::None, OutCode::StrikeOutSwinging, 1},
        {"walk", 0, 1, ReachCode::BaseOnBalls, OutCode::None, 0},
        {"intentional walk", 0, 1, ReachCode::IntentionalWalk, OutCode::None, 0},
        {"hit by pitch", 0, 1, ReachCode::HitByPitch, OutCode::None, 0},
        {"interference", 0, 1, ReachCode::Interference, OutCode::None, 0},
        {"sacrifice with error", 0, 1, ReachCode::SacrificeWithError, OutCode::None, 0},
        {"sacrifice fly", 1, 0, ReachCode::None, OutCode::SacrificeFly, 0},
        {"sacrifice bunt", 1, 0, ReachCode::None, OutCode::SacrificeBunt, 0},
        {"sacrifice", 1, 0, ReachCode::None, OutCode::Sacrifice, 0},
        // Forced out later as a runner: he had reached base, so it counts.
        {"walk then forced out", 1, 1, ReachCode::BaseOnBalls, OutCode::ForcedOut, 0},
        {"nothing recorded yet", 0, 0, ReachCode::None, OutCode::None, 0},
    };
    for (const AtBatCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case keeps AB at exactly what this one at-bat is worth, 0 or 1, with
        // nothing carried over from the case before.
        StatsGame g;
        AtBat& atBat = g.cats(0, 2);
        atBat.isOut = c.isOut;
        atBat.onBase = c.onBase;
        atBat.reachCode = c.reach;
        atBat.outCode = c.out;
        // The Cats' at-bat counts only once the Hawks have two at-bats of their own; without this
        // call the game would be skipped and the batter would have no row.
        g.hawksBatUntil(2);
        const StatsContext stats = g.catsStats();
        EXPECT_EQ(rowNamed(stats.batting, kBatter).AB, c.officialAtBats);
    }
}

TEST(BattingPassTest, HitsByKindForTheBatterAndAgainstThePitcher) {
    StatsGame g;
    // Seven at-bats by one batter. Single and bunt make 2 singles; with the double, triple and
    // home run that is 5 hits. The error is an at-bat but no hit, and the walk is neither, so AB
    // is 7 - 1 = 6.
    const ReachCode hits[] = {ReachCode::Single,     ReachCode::Bunt,    ReachCode::Double,
                              ReachCode::Triple,     ReachCode::HomeRun, ReachCode::Error,
                              ReachCode::BaseOnBalls};
    for (const ReachCode reach : hits) {
        AtBat& atBat = g.cats(0, 2);
        atBat.onBase = 1;
        atBat.reachCode = reach;
        // The base stays at first even for the home run: the kind of hit is taken from the reach
        // code, not from how far the batter got.
        atBat.base = 1;
    }
    g.hawksBatUntil(2);
    const StatsContext stats = g.catsStats();
    const BattingStats& batter = rowNamed(stats.batting, kBatter);
    EXPECT_EQ(batter.singles, 2);
    EXPECT_EQ(batter.doubles, 1);
    EXPECT_EQ(batter.triples, 1);
    EXPECT_EQ(batter.HR, 1);
    EXPECT_EQ(batter.H, 5);
    EXPECT_EQ(batter.AB, 6);
    EXPECT_EQ(batter.RE, 1);
    EXPECT_EQ(batter.BB, 1);
    // The Cats' batters face the Hawks' pitcher: his hits allowed are in the
    // Hawks' statistics, not the Cats'.
    EXPECT_EQ(findPitching(stats, kHawksPitcher), -1);
    // The same game is counted again from the other side. The pitcher's hits must mirror the
    // batter's, and all seven at-bats, walk included, are batters faced.
    const StatsContext hawks = g.statsFor("River Hawks");
    const PitchingStats& pitcher = rowNamed(hawks.pitching, kHawksPitcher);
    EXPECT_EQ(pitcher.singles, 2);
    EXPECT_EQ(pitcher.doubles, 1);
    EXPECT_EQ(pitcher.triples, 1);
    EXPECT_EQ(pitcher.HR, 1);
    EXPECT_EQ(pitcher.H, 5);
    EXPECT_EQ(pitcher.BB, 1);
    EXPECT_EQ(pitcher.BF, 7);
}

TEST(BattingPassTest, StolenBasesGoToTheRunnerOnePerStolenBase) {
    StatsGame g;
    {
        // A courtesy runner steals second and third, then scores on a hit.
        AtBat& atBat = g.cats(0, 2);
        // Only the runner's name is replaced, so the at-bat has two owners: the hit and the at-bat
        // stay with the batter, while steals and the run go to the runner.
        setText(atBat.runner.name, "Har Runner");
        atBat.onBase = 1;
        atBat.reachCode = ReachCode::Single;
        atBat.base = 4;
        atBat.scored = 1;
        // Entry i tells how the runner got from base i + 1 to base i + 2. Here that is second and
        // third by stealing and home on a batted ball, hence SB 2.
        atBat.advanceCodes = {AdvanceCode::StolenBase, AdvanceCode::StolenBase,
                              AdvanceCode::BattedForward};
    }
    {
        // Only the codes of bases he reached count: he stands on second.
        AtBat& atBat = g.cats(0, 3);
        atBat.onBase = 1;
        atBat.reachCode = ReachCode::BaseOnBalls;
        // With base 2 just the first of the three codes belongs to a base he reached, so this
        // at-bat gives one steal rather than three.
        atBat.base = 2;
        atBat.advanceCodes = {AdvanceCode::StolenBase, AdvanceCode::StolenBase,
                              AdvanceCode::StolenBase};
    }
    {
        AtBat& atBat = g.cats(0, 4);
        atBat.onBase = 1;
        atBat.reachCode = ReachCode::Single;
        atBat.base = 1;
        atBat.isOut = 1;
        // Being caught is an attempt without a steal: ATT goes up by one, SB stays 0, and the
        // percentage is 0 / 1. The courtesy runner above has 2 / 2.
        atBat.outCode = OutCode::CaughtStealing;
    }
    g.hawksBatUntil(2);
    const StatsContext stats = g.catsStats();
    const BattingStats& runner = rowNamed(stats.batting, "Har Runner");
    EXPECT_EQ(runner.SB, 2);
    EXPECT_EQ(runner.ATT, 2);
    EXPECT_EQ(runner.R, 1);
    // The runner gets a row of his own although he never batted, and the at-bat must not leak into
    // it.
    EXPECT_EQ(runner.AB, 0);
    const BattingStats& batter = rowNamed(stats.batting, kBatter);
    EXPECT_EQ(batter.SB, 0);
    EXPECT_EQ(batter.R, 0);
    EXPECT_EQ(batter.H, 1);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 4").SB, 1);
    const BattingStats& caught = rowNamed(stats.batting, "Har Batter 5");
    EXPECT_EQ(caught.SB, 0);
    EXPECT_EQ(caught.ATT, 1);
    EXPECT_FLOAT_EQ(caught.SBPCT, 0.0f);
    EXPECT_FLOAT_EQ(rowNamed(stats.batting, "Har Runner").SBPCT, 1.0f);
}

// What one plate appearance adds to the batter's line and to the line of the
// pitcher he faced, code by code.
struct OutcomeCase {
    const char* what;
    ReachCode reach;
    OutCode out;
    // Expected counts on the batter's line, in the order BB, HBP, RE, SAC, SO. A sacrifice with an
    // error counts as a sacrifice and not as reaching on an error.
    int walks, hitByPitch, onError, sacrifices, batterStrikeouts;
    // Kept apart from the batter's strikeouts because a foul bunt with two strikes is charged to
    // the pitcher's line but not to the batter's.
    int pitcherStrikeouts;
};

TEST(BattingPassTest, WalksHitBatsmenErrorsSacrificesStrikeoutsAndRunsBattedIn) {
    using R = ReachCode;
    using O = OutCode;
    const OutcomeCase cases[] = {
        {"walk", R::BaseOnBalls, O::None, 1, 0, 0, 0, 0, 0},
        {"intentional walk", R::IntentionalWalk, O::None, 1, 0, 0, 0, 0, 0},
        {"hit by pitch", R::HitByPitch, O::None, 0, 1, 0, 0, 0, 0},
        {"awarded base", R::AwardedBase, O::None, 0, 0, 0, 0, 0, 0},
        {"error", R::Error, O::None, 0, 0, 1, 0, 0, 0},
        {"assist with error", R::AssistWithError, O::None, 0, 0, 1, 0, 0, 0},
        {"sacrifice with error", R::SacrificeWithError, O::None, 0, 0, 0, 1, 0, 0},
        {"fielder's choice", R::FieldersChoice, O::None, 0, 0, 0, 0, 0, 0},
        {"dropped third strike, wild pitch", R::DroppedThirdStrikeWildPitch, O::None, 0, 0, 0, 0, 1,
         1},
        {"dropped third strike, passed ball", R::DroppedThirdStrikePassedBall, O::None, 0, 0, 0, 0,
         1, 1},
        {"sacrifice fly", R::None, O::SacrificeFly, 0, 0, 0, 1, 0, 0},
        {"sacrifice bunt", R::None, O::SacrificeBunt, 0, 0, 0, 1, 0, 0},
        {"sacrifice", R::None, O::Sacrifice, 0, 0, 0, 1, 0, 0},
        {"struck out swinging", R::None, O::StrikeOutSwinging, 0, 0, 0, 0, 1, 1},
        {"struck out looking", R::None, O::StrikeOutLooking, 0, 0, 0, 0, 1, 1},
        {"dropped third strike, out at first", R::None, O::DroppedThirdStrikeOut, 0, 0, 0, 0, 1, 1},
        {"bunt foul with two strikes", R::None, O::BuntFoul, 0, 0, 0, 0, 0, 1},
        {"ground out", R::None, O::GroundOut, 0, 0, 0, 0, 0, 0},
        {"line drive", R::None, O::LineDrive, 0, 0, 0, 0, 0, 0},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        StatsGame g;
        AtBat& atBat = g.hawks(0, 2);
        // Each case has either a reach code or an out code, so both flags can be derived from
        // whichever code is not None.
        atBat.onBase = c.reach != R::None ? 1 : 0;
        atBat.base = c.reach != R::None ? 1 : 0;
        atBat.reachCode = c.reach;
        atBat.isOut = c.out != O::None ? 1 : 0;
        atBat.outCode = c.out;
        // Runs batted in are taken as recorded, whatever the outcome: 2 is expected in every case,
        // even for a strikeout.
        atBat.rbi = 2;
        // A second Hawks at-bat, left blank, brings the game up to the two opposing at-bats the
        // Cats' statistics need. With nothing recorded in it, it is not a batter faced, so BF
        // below stays 1.
        g.hawks(0, 3);
        // The Hawks' statistics have the same requirement the other way round: two at-bats by the
        // Cats.
        g.cats(0, 0);
        g.cats(0, 1);
        const StatsContext hawks = g.statsFor("River Hawks");
        const BattingStats& batter = rowNamed(hawks.batting, "Riv Batter 3");
        EXPECT_EQ(batter.BB, c.walks);
        EXPECT_EQ(batter.HBP, c.hitByPitch);
        EXPECT_EQ(batter.RE, c.onError);
        EXPECT_EQ(batter.SAC, c.sacrifices);
        EXPECT_EQ(batter.SO, c.batterStrikeouts);
        EXPECT_EQ(batter.RBI, 2);
        // No case in the table is a hit, so this and the pitcher's H catch a code wrongly taken
        // for one.
        EXPECT_EQ(batter.H, 0);
        const StatsContext cats = g.catsStats();
        const PitchingStats& pitcher = rowNamed(cats.pitching, kCatsPitcher);
        EXPECT_EQ(pitcher.BB, c.walks);
        EXPECT_EQ(pitcher.HP, c.hitByPitch);
        EXPECT_EQ(pitcher.SO, c.pitcherStrikeouts);
        EXPECT_EQ(pitcher.BF, 1);
        EXPECT_EQ(pitcher.outs, c.out != O::None ? 1 : 0);
        EXPECT_EQ(pitcher.H, 0);
    }
}

// One at-bat as recorded (actions, final strike count, number of pitches, codes) and what it
// should add to the pitcher's line. In every row strikesThrown plus ballsThrown equals pitches,
// and a new row should keep to that.
struct PitchCase {
    const char* what;
    // The list does not own its elements. They live as long as the cases array whose braces create
    // them, so a PitchCase must not be copied out to outlive that array.
    std::initializer_list<ScoringAction> actions;
    // The strike count at the end of the at-bat, not the strikes thrown: after three fouls and a
    // double it is 2, although four pitches count as strikes.
    int16_t strikes;
    int16_t pitches;
    ReachCode reach;
    OutCode out;
    int strikesThrown;
    int ballsThrown;
    // First-pitch strike and first-pitch ball, 1 or 0. Both can be 0, as for interference on the
    // first pitch, but they are never both 1 in this table.
    int firstStrike;
    int firstBall;
};

TEST(PitchingPassTest, StrikesBallsAndFirstPitches) {
    using A = ScoringAction;
    const PitchCase cases[] = {
        {"called out on three strikes",
         {A::Strike, A::Strike, A::Strike},
         3,
         3,
         ReachCode::None,
         OutCode::StrikeOutLooking,
         3,
         0,
         1,
         0},
        {"ball, strike, single",
         {A::Ball, A::Strike, A::OnBase},
         1,
         3,
         ReachCode::Single,
         OutCode::None,
         2,
         1,
         0,
         1},
        {"walk on four balls",
         {A::Ball, A::Ball, A::Ball, A::Ball},
         0,
         4,
         ReachCode::BaseOnBalls,
         OutCode::None,
         0,
         4,
         0,
         1},
        {"walk from the dialog",
         {A::OnBase},
         0,
         4,
         ReachCode::BaseOnBalls,
         OutCode::None,
         0,
         4,
         0,
         1},
        {"hit by the first pitch",
         {A::OnBase},
         0,
         1,
         ReachCode::HitByPitch,
         OutCode::None,
         0,
         1,
         0,
         1},
        {"first-pitch home run", {A::OnBase}, 0, 1, ReachCode::HomeRun, OutCode::None, 1, 0, 1, 0},
        // The pitch the catcher interfered with, where the record counts it,
        // is one the batter offered at: a strike.
        {"interference on the first pitch",
         {A::OnBase},
         0,
         1,
         ReachCode::Interference,
         OutCode::None,
         1,
         0,
         1,
         0},
        {"first-pitch ground out", {A::Out}, 0, 1, ReachCode::None, OutCode::GroundOut, 1, 0, 1, 0},
        // A strikeout entered through the Batter Out dialog fills the
        // strikes still missing.
        {"strikeout from the dialog",
         {A::Out},
         3,
         3,
         ReachCode::None,
         OutCode::StrikeOutSwinging,
         3,
         0,
         1,
         0},
        {"one strike, then the dialog",
         {A::Strike, A::Out},
         3,
         3,
         ReachCode::None,
         OutCode::StrikeOutSwinging,
         3,
         0,
         1,
         0},
        // Fouls with two strikes are strikes thrown that leave the count;
        // the dialog's third strike is one more strike, not a ball.
        {"two fouls with two strikes, then the dialog",
         {A::Strike, A::Strike, A::Foul, A::Foul, A::Out},
         3,
         5,
         ReachCode::None,
         OutCode::StrikeOutSwinging,
         5,
         0,
         1,
         0},
        {"dropped third strike from the dialog",
         {A::Ball, A::OnBase},
         3,
         4,
         ReachCode::DroppedThirdStrikeWildPitch,
         OutCode::None,
         3,
         1,
         0,
         1},
        // The run of a sacrifice fly is recorded before its out: the first
        // action is no pitch, so the at-bat counts as neither first pitch.
        {"sacrifice fly on the first pitch",
         {A::Rbi, A::Out},
         0,
         1,
         ReachCode::None,
         OutCode::SacrificeFly,
         1,
         0,
         0,
         0},
        {"ball, then a sacrifice fly",
         {A::Ball, A::Rbi, A::Out},
         0,
         2,
         ReachCode::None,
         OutCode::SacrificeFly,
         1,
         1,
         0,
         1},
        {"fouled off, then a double",
         {A::Foul, A::Foul, A::Foul, A::OnBase},
         2,
         4,
         ReachCode::Double,
         OutCode::None,
         4,
         0,
         1,
         0},
        // The panel's Interference adds no pitch; a pitch list read from a
        // file counts the one the batter offered at.
        {"ball, then the catcher's interference, no pitch counted",
         {A::Ball, A::OnBase},
         0,
         1,
         ReachCode::Interference,
         OutCode::None,
         0,
         1,
         0,
         1},
        {"ball, then the catcher's interference on a counted pitch",
         {A::Ball, A::OnBase},
         0,
         2,
         ReachCode::Interference,
         OutCode::None,
         1,
         1,
         0,
         1},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        StatsGame g;
        for (int i = 0; i < 2; ++i) {
            AtBat& atBat = g.hawks(0, i);
            actions(atBat, c.actions);
            atBat.strikes = c.strikes;
            atBat.pitches = c.pitches;
            atBat.reachCode = c.reach;
            atBat.onBase = c.reach != ReachCode::None ? 1 : 0;
            atBat.outCode = c.out;
            atBat.isOut = c.out != OutCode::None ? 1 : 0;
        }
        const StatsContext stats = g.catsStats();
        const PitchingStats& pitcher = rowNamed(stats.pitching, kCatsPitcher);
        EXPECT_EQ(pitcher.PC, 2 * c.pitches);
        EXPECT_EQ(pitcher.TS, 2 * c.strikesThrown);
        EXPECT_EQ(pitcher.TB, 2 * c.ballsThrown);
        EXPECT_EQ(pitcher.FPS, 2 * c.firstStrike);
        EXPECT_EQ(pitcher.FPB, 2 * c.firstBall);
    }
}

TEST(PitchingPassTest, StrikeoutsWildPitchesBalksOutsAndEarnedRuns) {
    StatsGame g;
    {
        AtBat& atBat = g.hawks(0, 0);
        atBat.isOut = 1;
        atBat.outCode = OutCode::BuntFoul; // the pitcher's strikeout, not the batter's
    }
    {
        AtBat& atBat = g.hawks(0, 1);
        atBat.onBase = 1;
        atBat.reachCode = ReachCode::DroppedThirdStrikeWildPitch;
        atBat.base = 4;
        atBat.scored = 1;
        atBat.earned = 1;
        // This at-bat holds two wild pitches, one in the reach code and one in the advance codes.
        // With the one in the next at-bat that makes WP 3, while the two balks make BK 2.
        atBat.advanceCodes = {AdvanceCode::WildPitch, AdvanceCode::Balk, AdvanceCode::Error};
    }
    {
        AtBat& atBat = g.hawks(0, 2);
        atBat.onBase = 1;
        atBat.reachCode = ReachCode::Single;
        atBat.base = 4;
        // Both runners score, but only the one flagged as earned counts towards ER, so R is 2 and
        // ER is 1.
        atBat.scored = 1; // unearned
        atBat.advanceCodes = {AdvanceCode::Balk, AdvanceCode::BattedForward,
                              AdvanceCode::WildPitch};
    }
    g.cats(0, 0);
    g.cats(0, 1);
    const StatsContext cats = g.catsStats();
    const PitchingStats& pitcher = rowNamed(cats.pitching, kCatsPitcher);
    // The foul bunt and the dropped third strike make two strikeouts for the pitcher. Just the
    // first of them is an out, so outs is 1.
    EXPECT_EQ(pitcher.SO, 2);
    EXPECT_EQ(pitcher.WP, 3);
    EXPECT_EQ(pitcher.BK, 2);
    EXPECT_EQ(pitcher.outs, 1);
    EXPECT_EQ(pitcher.R, 2);
    EXPECT_EQ(pitcher.ER, 1);
    EXPECT_EQ(pitcher.BF, 3);
    const StatsContext hawks = g.statsFor("River Hawks");
    EXPECT_EQ(rowNamed(hawks.batting, "Riv Batter 1").SO, 0);
    // The dropped third strike is a strikeout for the batter even though he reached base.
    EXPECT_EQ(rowNamed(hawks.batting, "Riv Batter 2").SO, 1);
}

// Six Cats pitchers in three innings; each runner's out goes to the pitcher
// on the mound when it was made, not to the one he reached against.
TEST(PitchingPassTest, OutsGoToThePitcherOnTheMoundWhenTheyWereMade) {
    StatsGame g;
    // Adds the next Hawks at-bat against the named pitcher. The slot comes from the number of
    // at-bats so far, modulo 9, so batters follow the batting order across innings.
    auto hawk = [&g](int inning, const std::string& pitcher) -> AtBat& {
        AtBat& atBat = g.hawks(inning, static_cast<int>(g.game.visitorAtBats.size()) % 9);
        setText(atBat.pitcher.name, pitcher);
        return atBat;
    };
    // A batter who reached first. If the result is passed on to out, the same at-bat holds both
    // the way he reached and the later out as a runner.
    auto reached = [&](int inning, const std::string& pitcher, ReachCode how) -> AtBat& {
        AtBat& atBat = hawk(inning, pitcher);
        atBat.onBase = 1;
        atBat.reachCode = how;
        atBat.base = 1;
        return atBat;
    };
    // The out number is the out's place in its inning. A runner's out is stored in his own at-bat,
    // before at-bats that came earlier in time than the out, so this number is what tells when it
    // was made.
    auto out = [](AtBat& atBat, OutCode how, int number) {
        atBat.isOut = 1;
        atBat.outCode = how;
        atBat.outNumber = static_cast<int16_t>(number);
    };
    // First: a single off the starter, caught stealing after the change; a
    // walk picked off for the third out by a reliever who faced nobody.
    out(reached(0, "Har Starter", ReachCode::Single), OutCode::CaughtStealing, 1);
    // Out 2 of the inning. The caught stealing was out 1 and fell during this at-bat, so the long
    // man gets both outs and the starter, who allowed the single, gets none.
    out(hawk(0, "Har Long Man"), OutCode::StrikeOutSwinging, 2);
    // He walked against the long man but was picked off after the next change, so the third out
    // belongs to the specialist in the at-bat below.
    out(reached(0, "Har Long Man", ReachCode::BaseOnBalls), OutCode::PickedOff, 3);
    // Left without a result, this at-bat only shows who was pitching: the specialist has 1 out and
    // 0 batters faced.
    hawk(0, "Har Specialist"); // leads off the second inning against the lefty
    // Second: a single off the lefty, forced out on the next pitcher's
    // fielder's choice.
    out(reached(1, "Har Lefty", ReachCode::Single), OutCode::ForcedOut, 1);
    // The fielder's choice has no out of its own. The force it caused is out 1 of the inning and
    // goes to the setup man, giving him 3 outs here with the strikeout and the fly.
    reached(1, "Har Setup", ReachCode::FieldersChoice);
    out(hawk(1, "Har Setup"), OutCode::StrikeOutLooking, 2);
    out(hawk(1, "Har Setup"), OutCode::FlyOut, 3);
    // Third: a walk off the setup man, forced at second on the closer's
    // double play before the batter is out at first.
    out(reached(2, "Har Setup", ReachCode::BaseOnBalls), OutCode::ForcedOut, 1);
    // The force at second is out 1 and this is out 2 of the same play. Both go to the closer, who
    // ends with 3 outs from 2 batters faced.
    out(hawk(2, "Har Closer"), OutCode::GroundedIntoDoublePlay, 2);
    out(hawk(2, "Har Closer"), OutCode::GroundOut, 3);
    g.cats(0, 0);
    const StatsContext stats = g.catsStats();
    // Expected lines, totals included: outs add up to 0 + 2 + 1 + 0 + 3 + 3 = 9 for three innings,
    // and batters faced to 1 + 2 + 0 + 1 + 4 + 2 = 10.
    const struct {
        const char* pitcher;
        int outs;
        int battersFaced;
    } expected[] = {{"Har Starter", 0, 1}, {"Har Long Man", 2, 2}, {"Har Specialist", 1, 0},
                    {"Har Lefty", 0, 1},   {"Har Setup", 3, 4},    {"Har Closer", 3, 2},
                    {"TEAM TOTALS", 9, 10}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row.pitcher);
        const PitchingStats& line = rowNamed(stats.pitching, row.pitcher);
        EXPECT_EQ(line.outs, row.outs);
        EXPECT_EQ(line.BF, row.battersFaced);
    }
    // Equal sizes mean that no other pitcher got a row, which the lookups by name above would not
    // notice.
    EXPECT_EQ(stats.pitching.size(), std::size(expected));
    EXPECT_EQ(rowNamed(stats.pitching, "Har Specialist").ERA, 0.0f);
}

// A reliever's batter who reaches on a fielder's choice that puts out a
// runner a preceding pitcher left on base is that pitcher's runner (rule
// 9.16(g)): his run goes to the preceding pitcher, and so does the run of a
// batter who takes his place the same way. A batter who forces out the
// reliever's own runner stays the reliever's. On a force the runners forced
// up behind the runner put out each take the place ahead of them, as the
// official scorer charges each pitcher with the number of runners he left.
TEST(PitchingPassTest, ABatterWhoTakesAnInheritedRunnersPlaceIsThePrecedingPitchersRunner) {
    StatsGame g;
    auto hawk = [&g](int inning, const std::string& pitcher) -> AtBat& {
        AtBat& atBat = g.hawks(inning, static_cast<int>(g.game.visitorAtBats.size()) % 9);
        setText(atBat.pitcher.name, pitcher);
        return atBat;
    };
    // On base by `how`, then batted forward to `base` (home: an earned run),
    // numbered with the outs he came up with, as the scoring loop numbers him.
    auto reached = [&](int inning, const std::string& pitcher, ReachCode how, int base,
                       int upWith = 0) -> AtBat& {
        AtBat& atBat = hawk(inning, pitcher);
        atBat.outNumber = static_cast<int16_t>(upWith);
        atBat.onBase = 1;
        atBat.reachCode = how;
        atBat.base = static_cast<int16_t>(base);
        for (int k = 0; k < base - 1; ++k) {
            atBat.advanceCodes[static_cast<std::size_t>(k)] = AdvanceCode::BattedForward;
        }
        atBat.scored = base == kHomePlate ? 1 : 0;
        atBat.earned = atBat.scored;
        return atBat;
    };
    auto out = [](AtBat& atBat, OutCode how, int number) {
        atBat.isOut = 1;
        atBat.outCode = how;
        atBat.outNumber = static_cast<int16_t>(number);
    };
    // First: the starter's walk is forced at third by the reliever's third
    // batter, who scores for the starter; the reliever's own walk, forced
    // at third by the next batter, leaves that batter the reliever's.
    out(reached(0, "Har Starter", ReachCode::BaseOnBalls, 2), OutCode::ForcedOut, 1);
    out(reached(0, "Har Relief", ReachCode::BaseOnBalls, 2), OutCode::ForcedOut, 2);
    reached(0, "Har Relief", ReachCode::FieldersChoice, kHomePlate);
    reached(0, "Har Relief", ReachCode::FieldersChoice, kHomePlate, 1);
    reached(0, "Har Relief", ReachCode::HomeRun, kHomePlate, 2);
    out(hawk(0, "Har Relief"), OutCode::FlyOut, 3);
    // Second: the setup man's walk forced at second, the batter who took
    // his place forced at second in turn: the next one scores for the setup
    // man on the closer's homer.
    out(reached(1, "Har Setup", ReachCode::BaseOnBalls, 1), OutCode::ForcedOut, 1);
    out(reached(1, "Har Closer", ReachCode::FieldersChoice, 1), OutCode::ForcedOut, 2);
    reached(1, "Har Closer", ReachCode::FieldersChoice, kHomePlate, 1);
    reached(1, "Har Closer", ReachCode::HomeRun, kHomePlate, 2);
    out(hawk(1, "Har Closer"), OutCode::FlyOut, 3);
    // Third: the long man's walk stands on third with the bases loaded
    // when the lefty's batter forces him out at home; the runner forced up
    // from second to third takes his place and scores for the long man.
    out(reached(2, "Har Long Man", ReachCode::BaseOnBalls, 3), OutCode::ForcedOut, 1);
    reached(2, "Har Lefty", ReachCode::Double, kHomePlate);
    reached(2, "Har Lefty", ReachCode::IntentionalWalk, 3);
    reached(2, "Har Lefty", ReachCode::FieldersChoice, 2);
    reached(2, "Har Lefty", ReachCode::Single, 1, 1);
    out(hawk(2, "Har Lefty"), OutCode::FlyOut, 2);
    out(hawk(2, "Har Lefty"), OutCode::FlyOut, 3);
    // Fourth: the opener's walk forced at second on a ball a throwing error
    // let the batter take second on: the batter is the opener's.
    out(reached(3, "Har Opener", ReachCode::BaseOnBalls, 1), OutCode::ForcedOut, 1);
    reached(3, "Har Fireman", ReachCode::Error, kHomePlate);
    reached(3, "Har Fireman", ReachCode::HomeRun, kHomePlate, 1);
    out(hawk(3, "Har Fireman"), OutCode::FlyOut, 2);
    out(hawk(3, "Har Fireman"), OutCode::FlyOut, 3);
    g.cats(0, 0);
    const StatsContext stats = g.catsStats();
    const struct {
        const char* pitcher;
        int runs;
        int battersFaced;
    } expected[] = {{"Har Starter", 1, 1}, {"Har Relief", 2, 5},   {"Har Setup", 1, 1},
                    {"Har Closer", 1, 4},  {"Har Long Man", 1, 1}, {"Har Lefty", 0, 6},
                    {"Har Opener", 1, 1},  {"Har Fireman", 1, 4},  {"TEAM TOTALS", 8, 23}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row.pitcher);
        const PitchingStats& line = rowNamed(stats.pitching, row.pitcher);
        EXPECT_EQ(line.R, row.runs);
        EXPECT_EQ(line.ER, row.runs);
        EXPECT_EQ(line.BF, row.battersFaced);
    }
}

// A reliever who came in and left before he faced a batter (the other side
// sent up a pinch hitter) pitched in the game: he has a line, with no outs
// and nobody faced. The starter on the lineup is no such pitcher.
TEST(PitchingPassTest, AReliefPitcherWhoFacedNobodyHasALine) {
    StatsGame g;
    g.hawksBatUntil(2);
    Player enters = makePlayer("Har Lefty", 41, PositionCode::Pitcher, 1);
    enters.entryInning = 8;
    Player reliever = g.game.home.pitcher;
    reliever.entryInning = 8;
    g.game.homeHistory.push_back(enters);
    g.game.homeHistory.push_back(reliever);
    const StatsContext stats = g.catsStats();
    ASSERT_EQ(stats.pitching.size(), 3u);
    EXPECT_EQ(textOf(stats.pitching[0].name), kCatsPitcher);
    const PitchingStats& lefty = rowNamed(stats.pitching, "Har Lefty");
    EXPECT_EQ(lefty.BF, 0);
    EXPECT_EQ(lefty.outs, 0);
    EXPECT_EQ(lefty.ERA, 0.0f);
    EXPECT_EQ(findPitching(stats, "Har Batter 1"), -1);
}

TEST(FieldingPassTest, DoublePlaysTriplePlaysAssistsAndErrors) {
    StatsGame g;
    {
        AtBat& dp = g.hawks(0, 0);
        dp.isOut = 1;
        dp.outCode = OutCode::GroundedIntoDoublePlay;
        dp.fielderCount = 3;
        // Fielders are listed in the order they handled the ball. On this 6-4-3 the shortstop gets
        // an assist, the second baseman a putout and an assist, and the first baseman a putout.
        dp.fielders[0] = fielder("Har Batter 6", PositionCode::ShortStop);
        dp.fielders[1] = fielder("Har Batter 4", PositionCode::Second);
        dp.fielders[2] = fielder("Har Batter 3", PositionCode::First);
    }
    {
        AtBat& tp = g.hawks(1, 1);
        tp.isOut = 1;
        tp.outCode = OutCode::TriplePlay;
        tp.fielderCount = 1;
        // A lone fielder on a triple play made all three outs himself, so he gets 3 putouts and no
        // assist.
        tp.fielders[0] = fielder("Har Batter 5", PositionCode::Third);
    }
    {
        // A runner thrown out 8-2 after an error by the shortstop; a fielder
        // without a name is not credited.
        AtBat& play = g.hawks(2, 2);
        play.onBase = 1;
        play.reachCode = ReachCode::AssistWithError;
        play.fielderCount = 2;
        play.fielders[0] = fielder(" ", PositionCode::LeftField);
        play.fielders[1] = fielder("Har Batter 7", PositionCode::LeftField);
        play.assistCount = 2;
        play.assists[0] = fielder("Har Batter 8", PositionCode::CenterField);
        // The last man in the assist list receives the ball and gets the putout; those before him
        // get assists. For 8-2 the centre fielder has A 1 and the catcher PO 1.
        play.assists[1] = fielder("Har Batter 2", PositionCode::Catcher);
        play.errorFielders[0] = fielder("Har Batter 6", PositionCode::ShortStop);
        // The error list can have gaps: entry 1 is left unset, and the blank name here must not
        // become an error for anyone.
        play.errorFielders[2] = fielder(" ", PositionCode::ShortStop);
    }
    const StatsContext stats = g.catsStats();
    struct Credit {
        const char* name;
        int PO, A, E;
    };
    const Credit credits[] = {{"Har Batter 6", 0, 1, 1}, {"Har Batter 4", 1, 1, 0},
                              {"Har Batter 3", 1, 0, 0}, {"Har Batter 5", 3, 0, 0},
                              {"Har Batter 7", 1, 0, 0}, {"Har Batter 8", 0, 1, 0},
                              {"Har Batter 2", 1, 0, 0}};
    for (const Credit& c : credits) {
        SCOPED_TRACE(c.name);
        const BattingStats& row = rowNamed(stats.batting, c.name);
        EXPECT_EQ(row.PO, c.PO);
        EXPECT_EQ(row.A, c.A);
        EXPECT_EQ(row.E, c.E);
    }
    // Blank names are skipped altogether; otherwise they would all gather in one nameless row.
    EXPECT_EQ(findBatting(stats, " "), -1);
    // Fielders who never batted still get a row, and GP only from the lineup.
    const BattingStats& shortstop = rowNamed(stats.batting, "Har Batter 6");
    EXPECT_EQ(shortstop.AB, 0);
    // One assist and one error make two chances, one of them handled: (0 + 1) / (0 + 1 + 1) = 0.5.
    EXPECT_FLOAT_EQ(shortstop.FLD, 0.5f);
}

TEST(FieldingPassTest, TwoFielderPlaysAtTheEndOfADoubleOrTriplePlay) {
    StatsGame g;
    {
        AtBat& dp = g.hawks(0, 0);
        dp.isOut = 1;
        dp.outCode = OutCode::DoublePlay;
        dp.fielderCount = 2;
        dp.fielders[0] = fielder("Har Batter 6", PositionCode::ShortStop);
        // With two fielders on a double play the first makes one out and throws for the other, so
        // he has a putout as well as an assist. The putouts must add up to 2.
        dp.fielders[1] = fielder("Har Batter 3", PositionCode::First);
    }
    {
        AtBat& tp = g.hawks(0, 1);
        tp.isOut = 1;
        tp.outCode = OutCode::TriplePlay;
        tp.fielderCount = 2;
        tp.fielders[0] = fielder("Har Batter 5", PositionCode::Third);
        // Three outs among two fielders: the last gets one putout, the first the other two plus an
        // assist for the throw.
        tp.fielders[1] = fielder("Har Batter 4", PositionCode::Second);
    }
    const StatsContext stats = g.catsStats();
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 6").PO, 1);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 6").A, 1);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 3").PO, 1);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 5").PO, 2);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 5").A, 1);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 4").PO, 1);
}

TEST(InningsPlayedTest, PositionChangesPinchHittersAndGamesPlayed) {
    StatsGame g;
    LineupHistory& history = g.game.homeHistory;
    // The test goes on to copy entry 6, so it stops here if the fixture does not supply a full
    // lineup of nine.
    ASSERT_GE(history.size(), 9u);
    // The left fielder moves to centre in the 5th (0-based 4); the centre
    // fielder leaves; a pinch hitter bats in the 7th.
    Player moved = history[6];
    moved.position = PositionCode::CenterField;
    moved.entryInning = 4;
    Player newLeft = makePlayer("Har Left", 70, PositionCode::LeftField, 7);
    newLeft.entryInning = 4;
    Player pinch = makePlayer("Har Pinch", 71, PositionCode::PinchHitter, 9);
    pinch.entryInning = 6;
    history.push_back(moved);
    history.push_back(newLeft);
    history.push_back(pinch);
    g.hawksBatUntil(2);
    // The argument has the game counted twice, hence the factor 2 in the expectations below.
    const StatsContext stats = g.catsStats(2);
    // Both entries of the moved player together cover the game once, 9 innings. Adding 5 for each
    // position would wrongly give 10.
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 7").IP, 2 * 9);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 7").GP, 2);
    // The inning of the change counts for both men: he has innings 0 to 4 and his replacement 4 to
    // 8, five each in a nine-inning game.
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 8").IP, 2 * 5);
    EXPECT_EQ(rowNamed(stats.batting, "Har Left").IP, 2 * 5);
    // A pinch hitter is credited with one inning, not with the rest of the game after his entry.
    EXPECT_EQ(rowNamed(stats.batting, "Har Pinch").IP, 2 * 1);
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 1").IP, 2 * 9);
    const BattingStats& totals = stats.batting.back();
    EXPECT_EQ(textOf(totals.name), "TEAM TOTALS");
    // Team innings are those of the game, 9 each time, not the sum over the players.
    EXPECT_EQ(totals.IP, 2 * 9);
    EXPECT_EQ(totals.GP, 2);
}

TEST(InningsPlayedTest, BattersWithoutALineupEntryGetNoGamesPlayed) {
    StatsGame g;
    AtBat& atBat = g.cats(0, 2);
    setText(atBat.batter.name, "Har Stranger");
    atBat.isOut = 1;
    atBat.outCode = OutCode::GroundOut;
    g.hawksBatUntil(2);
    const StatsContext stats = g.catsStats();
    // Games played come from the lineup, so a name found only in an at-bat has batting figures but
    // GP 0.
    EXPECT_EQ(rowNamed(stats.batting, "Har Stranger").GP, 0);
    EXPECT_EQ(rowNamed(stats.batting, "Har Stranger").AB, 1);
}

TEST(GameCreditsTest, StartsCompleteGamesAndDecisions) {
    StatsGame g;
    g.hawksBatUntil(3);
    // The third at-bat is given to another pitcher. That takes the complete game from the starter,
    // but not the start.
    setText(g.game.visitorAtBats[2].pitcher.name, "Har Closer");
    g.game.winningPitcher = makePlayer(kCatsPitcher, 1, PositionCode::Pitcher, 0);
    g.game.savePitcher = makePlayer("Har Closer", 2, PositionCode::Pitcher, 0);
    g.game.losingPitcher = makePlayer(kHawksPitcher, 3, PositionCode::Pitcher, 0);
    const StatsContext stats = g.catsStats();
    const PitchingStats& starter = rowNamed(stats.pitching, kCatsPitcher);
    EXPECT_EQ(starter.GS, 1);
    EXPECT_EQ(starter.GC, 0);
    EXPECT_EQ(starter.W, 1);
    EXPECT_EQ(starter.L, 0);
    const PitchingStats& closer = rowNamed(stats.pitching, "Har Closer");
    EXPECT_EQ(closer.GS, 0);
    EXPECT_EQ(closer.SAV, 1);
    // The loser pitched for the other club: he has no row here.
    EXPECT_EQ(findPitching(stats, kHawksPitcher), -1);
    // The totals row must agree with the rows above it: the loss belongs to the other club and
    // must not show up here either.
    EXPECT_EQ(stats.pitching.back().W, 1);
    EXPECT_EQ(stats.pitching.back().L, 0);

    StatsGame complete;
    complete.hawksBatUntil(3);
    const StatsContext alone = complete.catsStats();
    // The same three at-bats with no change of pitcher give the complete game.
    EXPECT_EQ(rowNamed(alone.pitching, kCatsPitcher).GC, 1);
}

TEST(GameCreditsTest, AWinnerWhoDidNotPitchGetsAWinOnlyIfHePitchedInAnEarlierGame) {
    StatsGame first;
    first.hawksBatUntil(2);
    first.game.winningPitcher = makePlayer("Har Batter 1", 3, PositionCode::Pitcher, 1);
    StatsContext stats;
    setText(stats.teamName, "Harbor Cats");
    // Games go in one at a time without finishing, because the outcome depends on which pitching
    // rows exist when a decision is recorded.
    accumulateDocument(stats, first.game, 1);
    EXPECT_EQ(findPitching(stats, "Har Batter 1"), -1);

    StatsGame second;
    second.hawksBatUntil(2);
    for (AtBat& atBat : second.game.visitorAtBats) {
        setText(atBat.pitcher.name, "Har Batter 1");
    }
    accumulateDocument(stats, second.game, 2);
    // The first game again, now that the second has given him a pitching row. This time the win
    // counts; the one from the first pass is not made up for, so W ends at 1.
    accumulateDocument(stats, first.game, 3);
    finishStatistics(stats);
    EXPECT_EQ(rowNamed(stats.pitching, "Har Batter 1").W, 1);
    EXPECT_EQ(rowNamed(stats.pitching, kCatsPitcher).W, 0);
}

TEST(RatiosTest, EachRatioIsZeroWhereItIsNotDefined) {
    StatsGame g;
    {
        // A hit recorded on a play that is no at-bat: no slugging.
        AtBat& atBat = g.cats(0, 2);
        // The hit is read from the reach code alone, but with neither onBase nor isOut set there
        // is no official at-bat. That gives H 1 with AB 0, where a plain division would be by
        // zero.
        atBat.reachCode = ReachCode::Single;
    }
    g.hawksBatUntil(2);
    StatsContext stats = g.catsStats();
    const BattingStats& batter = rowNamed(stats.batting, kBatter);
    EXPECT_EQ(batter.H, 1);
    EXPECT_EQ(batter.AB, 0);
    EXPECT_EQ(batter.AVG, 0.0f);
    EXPECT_EQ(batter.SLG, 0.0f);
    EXPECT_EQ(batter.SBPCT, 0.0f);
    EXPECT_EQ(batter.FLD, 0.0f);
    // OBP's denominator is empty, its numerator is not.
    EXPECT_EQ(batter.OBP, 0.0f);
    const PitchingStats& pitcher = rowNamed(stats.pitching, kCatsPitcher);
    EXPECT_EQ(pitcher.PCT, 0.0f);
    EXPECT_EQ(pitcher.FPSPCT, 0.0f);

    StatsGame errors;
    {
        AtBat& atBat = errors.hawks(0, 0);
        // An error with no putout or assist gives a fielding average of 0 / 1, unlike the batter
        // above, who has no chances at all.
        atBat.errorFielders[0] = fielder("Har Batter 6", PositionCode::ShortStop);
        AtBat& run = errors.hawks(0, 1);
        run.scored = 1;
        run.earned = 1;
    }
    stats = errors.catsStats();
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 6").FLD, 0.0f);
    // One earned run over zero outs would be infinite; the row shows 0 instead.
    EXPECT_EQ(rowNamed(stats.pitching, kCatsPitcher).ERA, 0.0f); // no out recorded
}

TEST(RatiosTest, RatiosAreWorkedOutAndKeptAs32BitFloats) {
    StatsGame g;
    // With the sacrifice fly and fly out below: AB 3, H 2, one walk, one sacrifice fly. AVG is 2 /
    // 3, SLG (2 + 1) / 3 = 1, OBP (2 + 1) / (3 + 1 + 1) = 3 / 5.
    for (const ReachCode reach : {ReachCode::Double, ReachCode::Single, ReachCode::BaseOnBalls}) {
        AtBat& atBat = g.cats(0, 2);
        atBat.onBase = 1;
        atBat.reachCode = reach;
    }
    {
        AtBat& out = g.cats(0, 2);
        out.isOut = 1;
        out.outCode = OutCode::SacrificeFly;
    }
    {
        AtBat& out = g.cats(0, 2);
        out.isOut = 1;
        out.outCode = OutCode::FlyOut;
    }
    g.hawksBatUntil(7);
    {
        AtBat& run = g.game.visitorAtBats[0];
        // The seven Hawks at-bats start out as outs. Turning one into a run leaves 6 outs, or 2
        // innings.
        run.isOut = 0;
        run.scored = 1;
        run.earned = 1;
    }
    g.game.winningPitcher = makePlayer(kCatsPitcher, 1, PositionCode::Pitcher, 0);
    const StatsContext stats = g.catsStats();
    const BattingStats& batter = rowNamed(stats.batting, kBatter);
    // Exact comparison on purpose: the stored value must be the quotient rounded to 32 bits, so no
    // tolerance is allowed.
    EXPECT_EQ(batter.AVG, static_cast<float>(2.0 / 3.0));
    EXPECT_EQ(batter.SLG, 1.0f);
    EXPECT_EQ(batter.OBP, static_cast<float>(3.0 / 5.0));
    const PitchingStats& pitcher = rowNamed(stats.pitching, kCatsPitcher);
    EXPECT_EQ(pitcher.outs, 6);
    EXPECT_EQ(pitcher.ERA, 4.5f); // 1 earned run in 2 innings, over 9
    EXPECT_EQ(pitcher.PCT, 1.0f);
}

TEST(RecomputeEraTest, SevenInningsScaleEveryEraAndNothingElse) {
    StatsGame g;
    g.hawksBatUntil(5);
    for (int i = 0; i < 2; ++i) {
        AtBat& run = g.game.visitorAtBats[static_cast<std::size_t>(i)];
        // Two of five outs become earned runs, leaving 3 outs: 2 runs in 1 inning is an ERA of 18
        // over nine innings and 14 over seven.
        run.isOut = 0;
        run.scored = 1;
        run.earned = 1;
    }
    StatsContext stats = g.catsStats();
    // A copy taken before the rows are changed in place. It has two entries, the one pitcher and
    // the totals row, and the new ERA must reach both.
    const std::vector<PitchingStats> before = stats.pitching;
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].ERA, 18.0f);
    stats.inningsPerGame = 7;
    RecomputeEra(stats);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(stats.pitching[i].ERA, before[i].ERA * 7.0f / 9.0f);
        auto cells = pitchingCells(stats.pitching[i]);
        auto cellsBefore = pitchingCells(before[i]);
        // ERA is the last cell. Giving it the same text on both sides leaves the comparison to the
        // other cells, which must not have changed.
        cells.back() = cellsBefore.back() = "ERA";
        EXPECT_EQ(cells, cellsBefore);
    }
    EXPECT_EQ(stats.pitching[0].ERA, 14.0f);
}

TEST(RowsTest, NamesMatchByteForByteAndTotalsComeLast) {
    StatsGame g;
    for (const char* name : {"Har Batter 3", "har batter 3", "Har Batter 3"}) {
        AtBat& atBat = g.cats(0, 2);
        setText(atBat.batter.name, name);
        // The runner's name must change along with the batter's, or the runner's share would go to
        // a row under the original spelling.
        setText(atBat.runner.name, name);
        atBat.isOut = 1;
        atBat.outCode = OutCode::GroundOut;
    }
    g.hawksBatUntil(2);
    const StatsContext stats = g.catsStats();
    EXPECT_EQ(rowNamed(stats.batting, "Har Batter 3").AB, 2);
    EXPECT_EQ(rowNamed(stats.batting, "har batter 3").AB, 1);
    EXPECT_EQ(textOf(stats.batting.back().name), "TEAM TOTALS");
    EXPECT_EQ(stats.batting.back().AB, 3);
    EXPECT_EQ(textOf(stats.pitching.back().name), "TEAM TOTALS");
    // Rows in the order their names were first met: the batting pass first.
    EXPECT_EQ(textOf(stats.batting[0].name), "Har Batter 3");
    EXPECT_EQ(textOf(stats.batting[1].name), "har batter 3");
}

TEST(RowsTest, CountersHoldASeasonBeyondSixteenBits) {
    StatsGame g;
    g.hawksBatUntil(40);
    for (AtBat& atBat : g.game.visitorAtBats) {
        atBat.pitches = 5;
    }
    const StatsContext stats = g.catsStats(250);
    // 250 games of 40 at-bats with 5 pitches each make 50,000 pitches, more than the 32,767 a
    // signed 16-bit counter can hold.
    EXPECT_EQ(stats.pitching.back().PC, 250 * 40 * 5);
    EXPECT_EQ(rowNamed(stats.pitching, kCatsPitcher).outs, 250 * 40);
    EXPECT_EQ(stats.batting.back().IP, 250 * 9);
}

TEST(SkipRulesTest, GamesOfOtherClubsAndGamesWithoutTwoOpposingAtBatsAddNothing) {
    StatsGame g;
    AtBat& atBat = g.cats(0, 2);
    atBat.onBase = 1;
    atBat.reachCode = ReachCode::Single;
    g.hawksBatUntil(1);
    StatsContext stats = g.catsStats();
    ASSERT_EQ(stats.batting.size(), 1u);
    EXPECT_EQ(stats.batting[0].H, 0);
    EXPECT_EQ(stats.batting[0].IP, 0);
    ASSERT_EQ(stats.pitching.size(), 1u);
    // The club played, though its game adds nothing.
    EXPECT_EQ(stats.clubGames, 1);

    g.hawksBatUntil(2);
    stats = g.statsFor("Dock Rats");
    EXPECT_EQ(stats.batting.size(), 1u);
    EXPECT_EQ(stats.pitching.size(), 1u);
    EXPECT_EQ(stats.batting[0].GP, 0);
    EXPECT_EQ(stats.clubGames, 0);
    EXPECT_EQ(g.statsFor("harbor cats").batting.size(), 1u);
    EXPECT_EQ(g.statsFor("harbor cats").clubGames, 0);
    EXPECT_EQ(g.catsStats().clubGames, 1);
}

TEST(SkipRulesTest, AGameBetweenTwoClubsOfOneNameIsTheVisitors) {
    StatsGame g;
    setText(g.game.visitor.header.name, "Harbor Cats");
    AtBat& atBat = g.cats(0, 2);
    atBat.onBase = 1;
    atBat.reachCode = ReachCode::Single;
    // Both sides get two at-bats, so the game qualifies whichever club is taken and the result
    // depends only on the choice of side.
    g.cats(0, 3);
    g.hawksBatUntil(2);
    const StatsContext stats = g.catsStats();
    EXPECT_EQ(findBatting(stats, kBatter), -1);
    EXPECT_GE(findBatting(stats, "Riv Batter 1"), 0);
    EXPECT_GE(findPitching(stats, kHawksPitcher), 0);
}

TEST(SkipRulesTest, AGameWithoutAVisitorsAtBatAddsNoInnings) {
    StatsGame g;
    // The flag alone, without an out code, is enough to be counted as an out for the pitcher.
    g.cats(0, 1).isOut = 1;
    g.cats(0, 2).isOut = 1;
    const StatsContext stats = g.statsFor("River Hawks");
    EXPECT_EQ(stats.batting.back().IP, 0);
    // The game itself is not skipped: the Hawks' pitcher keeps his two outs although no innings
    // are credited to the batting rows.
    EXPECT_EQ(rowNamed(stats.pitching, kHawksPitcher).outs, 2);
    for (const BattingStats& row : stats.batting) {
        EXPECT_LE(row.IP, 0) << textOf(row.name);
    }
}

TEST(GameFilesTest, GamesAreReadInListOrderAndUnreadableFilesAreListed) {
    TemporaryFolder folder;
    StatsGame g;
    g.hawksBatUntil(2);
    AtBat& hit = g.cats(0, 2);
    hit.onBase = 1;
    hit.reachCode = ReachCode::Triple;
    ProgramValues values = scoringValues();
    values.visitorIndex = 1; // on the visitors' last at-bat: a file the reader takes
    ASSERT_TRUE(writeGameFile(g.game, folder.file("one.gam"), values));
    { std::ofstream(folder.file("broken.gam")) << "not a game"; }
    StatsContext stats;
    setText(stats.teamName, "Harbor Cats");
    AddGameFile(stats, folder.file("one.gam"));
    AddGameFile(stats, folder.file("missing.gam"));
    AddGameFile(stats, folder.file("broken.gam"));
    // The good file is listed twice, before and after the bad ones. Both readings must count,
    // which shows that an unreadable file does not stop the run and that repeated paths are not
    // merged.
    AddGameFile(stats, folder.file("one.gam"));
    AccumulateStatistics(stats);
    EXPECT_EQ(rowNamed(stats.batting, kBatter).triples, 2);
    EXPECT_EQ(rowNamed(stats.batting, kBatter).GP, 2);
    EXPECT_EQ(stats.unreadFiles,
              (std::vector<std::string>{folder.file("missing.gam"), folder.file("broken.gam")}));
}

// A season is read in runs of games on several threads and the runs joined
// afterwards; the tables must be those of one game after another, down to
// the order of the rows and a win for a pitcher who faced nobody that day
// but pitched in an earlier run.
TEST(GameFilesTest, ASeasonReadInRunsAddsUpAsOneGameAfterAnother) {
    TemporaryFolder folder;
    ProgramValues values = scoringValues();
    StatsGame idle;
    idle.hawksBatUntil(2);
    idle.game.winningPitcher = makePlayer("Har Batter 1", 3, PositionCode::Pitcher, 1);
    ASSERT_TRUE(writeGameFile(idle.game, folder.file("idle.gam"), values));
    StatsGame pitched;
    pitched.hawksBatUntil(3);
    for (AtBat& atBat : pitched.game.visitorAtBats) {
        setText(atBat.pitcher.name, "Har Batter 1");
    }
    pitched.game.visitorAtBats[2].isOut = 0;
    pitched.game.visitorAtBats[2].onBase = 1;
    pitched.game.visitorAtBats[2].reachCode = ReachCode::Double;
    ASSERT_TRUE(writeGameFile(pitched.game, folder.file("pitched.gam"), values));
    StatsGame hit;
    hit.hawksBatUntil(2);
    hit.cats(0, 4).reachCode = ReachCode::Single;
    hit.game.homeAtBats.back().onBase = 1;
    hit.game.winningPitcher = makePlayer("Har Batter 1", 3, PositionCode::Pitcher, 1);
    ASSERT_TRUE(writeGameFile(hit.game, folder.file("hit.gam"), values));

    // The first win comes before anyone has seen him pitch and counts for
    // nothing; the later ones come runs of games after "pitched".
    std::vector<std::string> season = {folder.file("idle.gam"), folder.file("hit.gam"),
                                       folder.file("pitched.gam")};
    for (int g = 0; g < 30; ++g) {
        season.push_back(folder.file(g % 7 == 3   ? "missing.gam"
                                     : g % 5 == 0 ? "idle.gam"
                                                  : "hit.gam"));
    }
    StatsContext inRuns;
    StatsContext oneByOne;
    for (StatsContext* stats : {&inRuns, &oneByOne}) {
        setText(stats->teamName, "Harbor Cats");
        for (const std::string& path : season) {
            AddGameFile(*stats, path);
        }
    }
    AccumulateStatistics(inRuns);
    for (std::size_t i = 0; i < season.size(); ++i) {
        accumulateGame(oneByOne, i);
    }
    finishStatistics(oneByOne);

    EXPECT_EQ(rowNamed(inRuns.pitching, "Har Batter 1").W,
              std::count(season.begin() + 3, season.end(), folder.file("idle.gam")) +
                  std::count(season.begin() + 3, season.end(), folder.file("hit.gam")));
    EXPECT_EQ(inRuns.unreadFiles, oneByOne.unreadFiles);
    EXPECT_EQ(inRuns.inningsTotal, oneByOne.inningsTotal);
    EXPECT_EQ(inRuns.clubGames, oneByOne.clubGames);
    EXPECT_GT(inRuns.clubGames, 8);
    for (const int16_t batting : {1, 0}) {
        inRuns.showBatting = oneByOne.showBatting = batting;
        EXPECT_EQ(exportText(inRuns), exportText(oneByOne));
    }
}

TEST(GameFilesTest, FullPathsOfAnyLengthAndNoLimitOnTheirNumber) {
    TemporaryFolder folder;
    // The long name is one folder of 120 characters, which with the rest brings the path over the
    // length asserted below.
    const std::filesystem::path deep = folder.path() / std::string(120, 'f') / "season";
    std::filesystem::create_directories(deep);
    StatsGame g;
    g.hawksBatUntil(2);
    ProgramValues values = scoringValues();
    const std::string path = (deep / "opener.gam").string();
    ASSERT_GT(path.size(), 150u); // far beyond the 79 bytes a stored path holds
    ASSERT_TRUE(writeGameFile(g.game, path, values));
    StatsContext stats;
    setText(stats.teamName, "Harbor Cats");
    // The same file 1200 times is enough to test the length of the list; each entry counts as a
    // game of its own, so GP and GS reach 1200.
    for (int i = 0; i < 1200; ++i) {
        AddGameFile(stats, path);
    }
    AccumulateStatistics(stats);
    EXPECT_TRUE(stats.unreadFiles.empty());
    EXPECT_EQ(stats.batting.back().GP, 1200);
    EXPECT_EQ(rowNamed(stats.pitching, kCatsPitcher).GS, 1200);
}

} // namespace
