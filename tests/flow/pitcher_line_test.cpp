/*
 * Checks the pitching totals for the pitcher of the at-bat on show, and the runs, hits, errors and
 * runners left for an inning or a game. The at-bat on show is passed in separately from the stored
 * ones, so a total is the sum of both parts. The tests fill the records by hand, because the
 * totals draw on counters, result codes and the action list alike.
 */
#include "flow/pitcher_line.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

class PitcherLineTest : public testing::Test {
protected:
    PitcherLineTest() {
        doc.home = nineManTeam("Harbor Cats");
        doc.visitor = nineManTeam("River Hawks");
        // Top of the first: the visitors bat, so the at-bats go in their list and the pitchers
        // come from the home team.
        values.state.currentInning = 0;
        values.state.topHalf = 1;
    }
    // Builds an at-bat without storing it. The batter follows from how many are stored already,
    // wrapping after nine, and the tests set the counters and result codes themselves where they
    // matter.
    AtBat faced(const Player& pitcher, std::initializer_list<ScoringAction> actions) {
        AtBat atBat = atBatIn(0, doc.visitor.players[doc.visitorAtBats.size() % 9]);
        atBat.pitcher = pitcher;
        for (const auto action : actions) {
            AppendAction(atBat, action);
        }
        return atBat;
    }

    GameDocument doc;
    ProgramValues values;
};

TEST_F(PitcherLineTest, TheFirstAtBatCountsOnlyTheOneOnShow) {
    AtBat working = faced(doc.home.players[0], {ScoringAction::Ball});
    working.balls = 1;
    working.pitches = 1;
    const PitcherLine line = pitcherLine(doc, values, working);
    EXPECT_EQ(line.pitches, 1);
    EXPECT_EQ(line.balls, 1);
    EXPECT_EQ(line.strikes, 0);
}

TEST_F(PitcherLineTest, EarlierBattersOfTheSameNameAddUp) {
    const Player starter = doc.home.players[0];
    const Player reliever = doc.home.players[9];
    using S = ScoringAction;
    // Struck out looking on three pitches.
    AtBat strikeout = faced(starter, {S::Strike, S::Strike, S::Strike});
    strikeout.strikes = 3;
    strikeout.pitches = 3;
    strikeout.isOut = 1;
    strikeout.outCode = OutCode::StrikeOutLooking;
    doc.visitorAtBats.push_back(strikeout);
    // A reliever's walk does not count for the starter.
    AtBat walk = faced(reliever, {S::Ball, S::Ball, S::Ball, S::Ball});
    walk.balls = 4;
    walk.pitches = 4;
    doc.visitorAtBats.push_back(walk);
    // Hit by a pitch: one more ball. A strikeout chosen in the dialog with
    // no strike pressed fills in its three strikes.
    AtBat hitByPitch = faced(starter, {S::OnBase});
    hitByPitch.reachCode = ReachCode::HitByPitch;
    hitByPitch.pitches = 1;
    doc.visitorAtBats.push_back(hitByPitch);
    AtBat chosenStrikeout = faced(starter, {S::Out});
    chosenStrikeout.strikes = 3;
    chosenStrikeout.pitches = 3;
    chosenStrikeout.isOut = 1;
    doc.visitorAtBats.push_back(chosenStrikeout);
    // Four at-bats are stored and the one on show comes after them, at index 4.
    values.visitorIndex = 4;
    // On show: a foul, then a single.
    AtBat working = faced(starter, {S::Foul, S::OnBase});
    working.strikes = 1;
    working.pitches = 2;
    working.reachCode = ReachCode::Single;

    const PitcherLine line = pitcherLine(doc, values, working);
    // The strikeout, the hit batter, the chosen strikeout and the at-bat on show give 9 pitches,
    // of which 8 are strikes and 1 is a ball. The reliever's four stay out.
    EXPECT_EQ(line.pitches, 3 + 1 + 3 + 2);
    EXPECT_EQ(line.balls, 1);
    EXPECT_EQ(line.strikes, 3 + 3 + 2);
    // The second strikeout counts although the test gives it no out code, just an out with three
    // strikes.
    EXPECT_EQ(line.strikeouts, 2);
    EXPECT_EQ(line.walks, 0);

    // Passing an at-bat with the reliever in it changes whose totals are added up. His walk is
    // recognised without a reach code being set.
    const PitcherLine relief = pitcherLine(doc, values, faced(reliever, {}));
    EXPECT_EQ(relief.walks, 1);
    EXPECT_EQ(relief.balls, 4);
}

TEST_F(PitcherLineTest, ThrownBatIsAStrikeOnlyOnShow) {
    AtBat thrown = faced(doc.home.players[0], {});
    thrown.outCode = OutCode::ThrownBat;
    thrown.isOut = 1;
    doc.visitorAtBats.push_back(thrown);
    // The same record is both stored at index 0 and passed as the one on show. The total of 1
    // means that the stored copy adds no strike.
    values.visitorIndex = 1;
    EXPECT_EQ(pitcherLine(doc, values, thrown).strikes, 1);
}

TEST_F(PitcherLineTest, TheInningLine) {
    // The returned pointer is good only until the next push_back may move the list, so callers use
    // it within the same statement.
    auto onBase = [this](int base, ReachCode reach) {
        AtBat atBat = faced(doc.home.players[0], {});
        atBat.onBase = 1;
        atBat.base = static_cast<int16_t>(base);
        atBat.reachCode = reach;
        doc.visitorAtBats.push_back(atBat);
        return &doc.visitorAtBats.back();
    };
    onBase(4, ReachCode::HomeRun);
    onBase(1, ReachCode::Single);
    onBase(2, ReachCode::BaseOnBalls);
    // A named fielder in the first slot makes one error. The blank name in the next line's third
    // slot must not make a second.
    onBase(3, ReachCode::Error)->errorFielders[0].name = makeText<25>("Har Batter 6");
    onBase(1, ReachCode::HitByPitch)->errorFielders[2].name = makeText<25>(" ");
    // This double belongs to the second inning, so it lifts the hits from 2 to 3 for the game but
    // not for the first inning.
    AtBat later = atBatIn(1, doc.visitor.players[0]);
    later.reachCode = ReachCode::Double;
    doc.visitorAtBats.push_back(later);

    const InningLine first = inningLine(doc, values, 0);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(first.hits, 2);
    EXPECT_EQ(first.errors, 1);
    EXPECT_EQ(first.leftOnBase, 3); // four stranded, but three bases
    const InningLine game = gameLine(doc, values);
    EXPECT_EQ(game.hits, 3);
    EXPECT_EQ(game.runs, 1);
}

} // namespace
