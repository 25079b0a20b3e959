/*
 * Tests LineupChanges, which collects a new player or position for places in the batting order and
 * applies them together. A test sets up the fixture's game, builds a LineupChanges from it, picks
 * with put or choose, then calls confirm, which may also change the at bat in progress. What
 * happened is read from the roster, the team's pitcher, the lineup history, the at bats, the
 * logged messages and the repaint requests. A LineupChanges sees the lineup as it was when built,
 * so setup comes first and a second round of changes needs a new object.
 */
#include "scoring/answering_prompts.h"
#include "support/recording_repaint.h"
#include "support/sample_records.h"
#include "teams/lineup_changes.h"

#include <gtest/gtest.h>

namespace {

// The bottom of the 4th, the home team at bat with its 4th batter up and
// nobody out; River Hawks in the field with their leadoff man pitching.
class LineupChangesTest : public testing::Test {
protected:
    LineupChangesTest() {
        game = gameReadyToStart();
        values.gameActive = 1;
        // Innings count from 0, so 3 is the 4th; topHalf 0 is the bottom half.
        values.state.currentInning = 3;
        values.state.topHalf = 0;
        // Slots count from 1 and roster rows from 0: slot 4 is players[3], the batter of the
        // working at bat below.
        game.currentSlot = 4;
        working = atBatIn(3, game.home.players[3]);
        working.pitcher = game.visitor.pitcher;
    }

    // Finds the row by exact name, as choose wants a row and not a name. An unknown name is
    // recorded as a failure, which does not stop the test by itself.
    int rosterRow(Side side, const std::string& name) const {
        const auto& roster = game.team(side).players;
        for (std::size_t i = 0; i < roster.size(); ++i) {
            if (textOf(roster[i].name) == name) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << name << " is not on the roster";
        return -1;
    }
    // Place `place` (1-based) gets `name` at `position`.
    void put(LineupChanges& changes, Side side, int place, const std::string& name,
             PositionCode position) {
        // choose counts places from 0, hence place - 1. A failed ASSERT leaves only this helper,
        // and the test that called it goes on.
        ASSERT_TRUE(
            changes.choose(side, place - 1, {rosterRow(side, name), positionNumber(position)}));
    }
    bool confirm(LineupChanges& changes) { return changes.confirm(context, working); }
    const Player& rosterPlayer(Side side, const std::string& name) const {
        return game.team(side).players[static_cast<std::size_t>(rosterRow(side, name))];
    }

    GameDocument game;
    ProgramValues values;
    AtBat working;
    AnsweringPrompts prompts;
    RecordingSound sound;
    RecordingRepaint repaint;
    // Members are constructed in the order they are declared, so this one stays below the five
    // objects it is made from.
    ScoringContext context{game, values, prompts, sound, repaint};
};

TEST_F(LineupChangesTest, OpensOnTheTeamInTheField) {
    // In the bottom half the home team bats, so the visitors are shown; with topHalf 1 it is the
    // other way round.
    EXPECT_EQ(LineupChanges(game, values).shownTeam(), Side::Visitor);
    values.state.topHalf = 1;
    EXPECT_EQ(LineupChanges(game, values).shownTeam(), Side::Home);
}

TEST_F(LineupChangesTest, DoubleSwitchRecordsTwoEntriesStampedWithTheHalf) {
    LineupChanges changes(game, values);
    // The two men trade left and center field. Both picks are made before confirm, since one alone
    // would leave two players at the same position.
    put(changes, Side::Visitor, 7, "Riv Batter 7", PositionCode::CenterField);
    put(changes, Side::Visitor, 8, "Riv Batter 8", PositionCode::LeftField);
    ASSERT_TRUE(confirm(changes));

    // Nine starters and two changes make 11 entries; the new ones are at 9 and 10, in the order of
    // their places.
    ASSERT_EQ(game.visitorHistory.size(), 11u);
    const Player& first = game.visitorHistory[9];
    const Player& second = game.visitorHistory[10];
    EXPECT_EQ(textOf(first.name), "Riv Batter 7");
    EXPECT_EQ(first.position, PositionCode::CenterField);
    EXPECT_EQ(textOf(second.name), "Riv Batter 8");
    EXPECT_EQ(second.position, PositionCode::LeftField);
    for (const Player& entry : {first, second}) {
        EXPECT_EQ(entry.entryInning, 3);
        EXPECT_EQ(entry.entryTop, 0);
    }
    // The roster's own copies take the new position and the entry inning too, not just the
    // history.
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 7").position, PositionCode::CenterField);
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 8").entryInning, 3);
    EXPECT_TRUE(game.homeHistory.size() == 9u) << "the team not touched records nothing";
    EXPECT_TRUE(prompts.log.empty());
    EXPECT_TRUE(repaint.saw(RepaintArea::Situation));
    EXPECT_TRUE(repaint.saw(RepaintArea::ScoreWindow));
    EXPECT_TRUE(repaint.saw(RepaintArea::PitcherWindow));
}

// The lineup history is counted in one word: a change that could pass it is
// refused whole, one that fits is made.
TEST_F(LineupChangesTest, AFullLineupHistoryTakesNoMoreChanges) {
    const LineupHistory starters = game.visitorHistory;
    // Room for five entries is left. The two changes would fit, but the check allows for more than
    // the changes made here, so it refuses. With room for ten, below, it accepts.
    game.visitorHistory.resize(kMaxLineupEntries - 5, starters[0]);
    LineupChanges refused(game, values);
    put(refused, Side::Visitor, 7, "Riv Batter 7", PositionCode::CenterField);
    put(refused, Side::Visitor, 8, "Riv Batter 8", PositionCode::LeftField);
    EXPECT_FALSE(confirm(refused));
    EXPECT_EQ(game.visitorHistory.size(), kMaxLineupEntries - 5);
    // Still in left field: a refusal leaves the roster untouched as well as the history.
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 7").position, PositionCode::LeftField);
    EXPECT_EQ(prompts.log, std::vector<std::string>{"Lineup History Full: No more lineup changes "
                                                    "fit in this game: a game file holds at most "
                                                    "32767 lineup entries for each team."});

    game.visitorHistory.resize(kMaxLineupEntries - 10);
    LineupChanges made(game, values);
    put(made, Side::Visitor, 7, "Riv Batter 7", PositionCode::CenterField);
    put(made, Side::Visitor, 8, "Riv Batter 8", PositionCode::LeftField);
    EXPECT_TRUE(confirm(made));
    // Ten free entries less the two just added leave eight.
    EXPECT_EQ(game.visitorHistory.size(), kMaxLineupEntries - 8);
}

// The reliever takes the pitcher's place in the order (slot 1): he is the
// team's pitcher, and the batter's pitcher until the batter has reached base.
TEST_F(LineupChangesTest, RelieverPitchesToTheBatterNotYetOnBase) {
    for (const int16_t onBase : {0, 1}) {
        SCOPED_TRACE(onBase);
        // The round before has changed the lineup, so the game is built anew and the starter is
        // put back as the batter's pitcher.
        game = gameReadyToStart();
        working.pitcher = game.visitor.pitcher;
        working.onBase = onBase;
        LineupChanges changes(game, values);
        put(changes, Side::Visitor, 1, "Riv Reliever", PositionCode::Pitcher);
        ASSERT_TRUE(confirm(changes));
        EXPECT_EQ(textOf(game.visitor.pitcher.name), "Riv Reliever");
        EXPECT_EQ(game.visitor.pitcher.battingOrder, 1);
        // With onBase 0 the reliever takes over the at bat; with onBase 1 it stays with Riv Batter
        // 1, who let the batter reach.
        EXPECT_EQ(textOf(working.pitcher.name), onBase == 0 ? "Riv Reliever" : "Riv Batter 1");
        EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 1").battingOrder, 0)
            << "the pitcher taken out goes to the bench";
        // Nine starters and the reliever: the man taken out gets no entry.
        ASSERT_EQ(game.visitorHistory.size(), 10u);
        EXPECT_EQ(textOf(game.visitorHistory.back().name), "Riv Reliever");
    }
}

TEST_F(LineupChangesTest, PinchHitterTakesOverTheAtBatAndTheCaption) {
    game.home.addPlayer(makePlayer("Har Bench Bat", 44, PositionCode::Bench, 0));
    LineupChanges changes(game, values);
    changes.showTeam(Side::Home);
    put(changes, Side::Home, 4, "Har Bench Bat", PositionCode::PinchHitter);
    ASSERT_TRUE(confirm(changes));
    // The batter is still his own runner at this point, so both names have to change together.
    EXPECT_EQ(textOf(working.batter.name), "Har Bench Bat");
    EXPECT_EQ(textOf(working.runner.name), "Har Bench Bat");
    EXPECT_EQ(working.batter.battingOrder, 4);
    EXPECT_EQ(working.batter.position, PositionCode::PinchHitter);
    EXPECT_TRUE(repaint.saw(RepaintArea::PanelCaption));
    // The man replaced stays on the roster with order 0, which is no place in the batting order.
    EXPECT_EQ(rosterPlayer(Side::Home, "Har Batter 4").battingOrder, 0);
}

// Three home batters of the 4th: one on second, one out, one who scored, all
// batting for the slots 1..3; a pinch runner for each of those places.
TEST_F(LineupChangesTest, PinchRunnerReplacesOnlyARunnerStillOnBase) {
    for (const Player& runner : {makePlayer("Har Bench 1", 41, PositionCode::Bench, 0),
                                 makePlayer("Har Bench 2", 42, PositionCode::Bench, 0),
                                 makePlayer("Har Bench 3", 43, PositionCode::Bench, 0)}) {
        game.home.addPlayer(runner);
    }
    // Differs from onSecond only in its inning, so it shows that a runner must be of the current
    // inning to be replaced.
    AtBat earlier = atBatIn(2, game.home.players[0]);
    earlier.onBase = 1;
    earlier.base = 2;
    AtBat onSecond = atBatIn(3, game.home.players[0]);
    onSecond.onBase = 1;
    onSecond.base = 2;
    // Reached base and was then put out: onBase alone does not make him a runner to replace.
    AtBat out = atBatIn(3, game.home.players[1]);
    out.onBase = 1;
    out.isOut = 1;
    // Base 4 is home, and he has scored, so he too has left the bases.
    AtBat scored = atBatIn(3, game.home.players[2]);
    scored.onBase = 1;
    scored.base = 4;
    scored.scored = 1;
    game.homeAtBats = {earlier, onSecond, out, scored};

    LineupChanges changes(game, values);
    put(changes, Side::Home, 1, "Har Bench 1", PositionCode::PinchRunner);
    put(changes, Side::Home, 2, "Har Bench 2", PositionCode::PinchRunner);
    put(changes, Side::Home, 3, "Har Bench 3", PositionCode::PinchRunner);
    ASSERT_TRUE(confirm(changes));
    EXPECT_EQ(textOf(game.homeAtBats[0].runner.name), "Har Batter 1") << "an earlier inning";
    EXPECT_EQ(textOf(game.homeAtBats[1].runner.name), "Har Bench 1");
    EXPECT_EQ(game.homeAtBats[1].runner.position, PositionCode::PinchRunner);
    // Only the runner changes; the at bat still belongs to the man who batted.
    EXPECT_EQ(textOf(game.homeAtBats[1].batter.name), "Har Batter 1");
    EXPECT_EQ(textOf(game.homeAtBats[2].runner.name), "Har Batter 2");
    EXPECT_EQ(textOf(game.homeAtBats[3].runner.name), "Har Batter 3");
    // The working at bat is for slot 4, which none of the three changes touches.
    EXPECT_EQ(textOf(working.batter.name), "Har Batter 4");
}

// The man he runs for may himself be running for the batter: a pinch runner
// for a pinch runner, or for a courtesy runner.
TEST_F(LineupChangesTest, PinchRunnerForARunnerWhoRanForTheBatter) {
    game.home.addPlayer(makePlayer("Har Bench 1", 41, PositionCode::Bench, 0));
    game.home.addPlayer(makePlayer("Har Bench 2", 42, PositionCode::Bench, 0));
    game.home.addPlayer(makePlayer("Har Bench 3", 43, PositionCode::Bench, 0));
    AtBat onFirst = atBatIn(3, game.home.players[0]);
    onFirst.onBase = 1;
    onFirst.base = 1;
    AtBat courtesy = atBatIn(3, game.home.players[1]);
    courtesy.onBase = 1;
    courtesy.base = 2;
    // Only the runner's name and position are altered, so he no longer matches the player of place
    // 2 by name but still carries that place in the order.
    setText(courtesy.runner.name, "Har Batter 9");
    courtesy.runner.position = PositionCode::PinchRunner;
    game.homeAtBats = {courtesy, onFirst};

    LineupChanges first(game, values);
    put(first, Side::Home, 1, "Har Bench 1", PositionCode::PinchRunner);
    ASSERT_TRUE(confirm(first));
    ASSERT_EQ(textOf(game.homeAtBats[1].runner.name), "Har Bench 1");

    // Built after the first confirm, so that place 1 is now held by Har Bench 1, the runner to be
    // replaced.
    LineupChanges second(game, values);
    put(second, Side::Home, 1, "Har Bench 2", PositionCode::PinchRunner);
    put(second, Side::Home, 2, "Har Bench 3", PositionCode::PinchRunner);
    ASSERT_TRUE(confirm(second)) << prompts.log.back();
    EXPECT_EQ(textOf(game.homeAtBats[1].runner.name), "Har Bench 2");
    EXPECT_EQ(textOf(game.homeAtBats[0].runner.name), "Har Bench 3")
        << "the courtesy runner's base, found by the place in the order";
}

// A batting order longer than the lineup leaves a place nobody holds: it
// shows no player and no fielding position, so it neither clashes with the
// pitcher nor stands in for him.
TEST_F(LineupChangesTest, EmptyPlaceHoldsNobodyAtNoPosition) {
    // Ten places for nine batters: the one at index 9 is empty. It has no roster row, and its
    // position reads as Bench.
    game.visitor.header.batterCount = 10;
    LineupChanges changes(game, values);
    ASSERT_EQ(changes.places(Side::Visitor).placeCount(), 10);
    EXPECT_EQ(changes.rosterRowOf(Side::Visitor, 9), std::nullopt);
    EXPECT_EQ(changes.positionRowOf(Side::Visitor, 9), positionNumber(PositionCode::Bench));
    put(changes, Side::Visitor, 7, "Riv Batter 7", PositionCode::CenterField);
    put(changes, Side::Visitor, 8, "Riv Batter 8", PositionCode::LeftField);
    ASSERT_TRUE(confirm(changes)) << prompts.log.back();
    EXPECT_EQ(game.visitorHistory.size(), 11u);
    EXPECT_TRUE(prompts.log.empty());

    // With Riv Batter 1 moved off the mound no place has a pitcher, and the empty one must not
    // count as his.
    LineupChanges noPitcher(game, values);
    put(noPitcher, Side::Visitor, 1, "Riv Batter 1", PositionCode::DesignatedHitter);
    EXPECT_FALSE(confirm(noPitcher));
    EXPECT_EQ(prompts.log.back(), "No Pitcher Assigned: Team River Hawks has no Pitcher");
}

// One pick that confirm must refuse. `place` counts from 1, as put takes it, and `message` is the
// caption and text joined as the prompts log them.
struct RefusalCase {
    const char* label;
    int place;
    const char* name;
    PositionCode position;
    const char* message;
};

TEST_F(LineupChangesTest, RefusesAndChangesNothing) {
    // Each pick breaks one rule against the lineup as it stands: Riv Batter 3 still holds place 3,
    // Riv Batter 2 is already the catcher, and Riv Batter 1 is the only pitcher.
    const RefusalCase cases[] = {
        {"twice", 5, "Riv Batter 3", PositionCode::Third,
         "Duplicate Player: For River Hawks, Player Riv Batter 3 is in the Lineup more than once"},
        {"two catchers", 5, "Riv Batter 5", PositionCode::Catcher,
         "Duplicate Positions Assigned: For River Hawks, both Riv Batter 2 and Riv Batter 5 are "
         "positioned at Catcher"},
        {"no pitcher", 1, "Riv Batter 1", PositionCode::DesignatedHitter,
         "No Pitcher Assigned: Team River Hawks has no Pitcher"},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.label);
        const GameDocument before = game;
        const AtBat workingBefore = working;
        // Emptied for each case, so that the log must hold this one message and no other.
        prompts.log.clear();
        LineupChanges changes(game, values);
        put(changes, Side::Visitor, refusal.place, refusal.name, refusal.position);
        EXPECT_FALSE(confirm(changes));
        EXPECT_EQ(prompts.log, std::vector<std::string>{refusal.message});
        EXPECT_TRUE(game == before);
        EXPECT_TRUE(working == workingBefore);
    }
}

TEST_F(LineupChangesTest, PinchHittersMayRepeatAndStandInForThePitcher) {
    game.visitor.addPlayer(makePlayer("Riv Bench Bat", 44, PositionCode::Bench, 0));
    LineupChanges changes(game, values);
    put(changes, Side::Visitor, 1, "Riv Bench Bat", PositionCode::PinchHitter);
    put(changes, Side::Visitor, 2, "Riv Batter 2", PositionCode::PinchHitter);
    // check gives the first objection without applying anything. Two pinch hitters are not a
    // duplicate position, and one in the pitcher's place lets the lineup pass with nobody
    // pitching.
    EXPECT_EQ(changes.check(), std::nullopt);
}

// River Hawks bat with a designated hitter for their pitcher, who is not in
// the order: ten places, the last "PI".
class DesignatedHitterTest : public LineupChangesTest {
protected:
    // Runs after the base fixture, whose pitcher was players[0]. That man now only bats, and the
    // new starter has order 0. Histories are rebuilt to ten entries, nine batters and the pitcher,
    // and the working at bat is given the new pitcher in place of the old.
    DesignatedHitterTest() {
        game.visitor.usesDesignatedHitter = 1;
        game.visitor.players[0].position = PositionCode::DesignatedHitter;
        game.visitor.addPlayer(makePlayer("Riv Starter", 30, PositionCode::Pitcher, 0));
        game.visitor.pitcher = game.visitor.players.back();
        game.buildLineupHistories();
        working.pitcher = game.visitor.pitcher;
    }
};

TEST_F(DesignatedHitterTest, PitcherHoldsTheExtraPlace) {
    const LineupChanges changes(game, values);
    const LineupPlaces& places = changes.places(Side::Visitor);
    // Nine batters and the pitcher's own place, at index 9. The home team has no designated hitter
    // and keeps nine.
    ASSERT_EQ(places.placeCount(), 10);
    EXPECT_TRUE(places.isPitcherPlace(9));
    EXPECT_EQ(textOf(places.places[9].name), "Riv Starter");
    EXPECT_EQ(changes.places(Side::Home).placeCount(), 9);
}

// Relievers stand on a roster as pitchers batting nowhere; put on the "PI"
// place, one still enters the game with an entry of his own.
TEST_F(DesignatedHitterTest, RelieverOnThePitcherPlaceGetsHisEntry) {
    LineupChanges changes(game, values);
    put(changes, Side::Visitor, 10, "Riv Reliever", PositionCode::Pitcher);
    ASSERT_TRUE(confirm(changes));
    EXPECT_EQ(textOf(game.visitor.pitcher.name), "Riv Reliever");
    EXPECT_EQ(textOf(working.pitcher.name), "Riv Reliever");
    ASSERT_EQ(game.visitorHistory.size(), 11u);
    const Player& entry = game.visitorHistory.back();
    EXPECT_EQ(textOf(entry.name), "Riv Reliever");
    EXPECT_EQ(entry.position, PositionCode::Pitcher);
    // He pitches without batting, so his order stays 0, as it was on the bench. The entry is what
    // shows that he came in.
    EXPECT_EQ(entry.battingOrder, 0);
    EXPECT_EQ(entry.entryInning, 3);
    EXPECT_EQ(entry.entryTop, 0);
}

TEST_F(DesignatedHitterTest, RemoveDesignatedHitterBenchesThePitcherPlace) {
    LineupChanges changes(game, values);
    EXPECT_FALSE(changes.choose(Side::Visitor, 3, {std::nullopt, kRemoveDesignatedHitterRow}))
        << "only on the pitcher's place";
    // The reliever takes over the designated hitter's place in the order.
    put(changes, Side::Visitor, 1, "Riv Reliever", PositionCode::Pitcher);
    // No player is named with this row; it says what becomes of the place, not who holds it.
    ASSERT_TRUE(changes.choose(Side::Visitor, 9, {std::nullopt, kRemoveDesignatedHitterRow}));
    EXPECT_EQ(changes.positionRowOf(Side::Visitor, 9), kRemoveDesignatedHitterRow);
    ASSERT_TRUE(confirm(changes));
    EXPECT_EQ(game.visitor.usesDesignatedHitter, 0);
    const Player& starter = rosterPlayer(Side::Visitor, "Riv Starter");
    EXPECT_EQ(starter.position, PositionCode::Bench);
    EXPECT_EQ(starter.battingOrder, 0);
    EXPECT_EQ(textOf(game.visitor.pitcher.name), "Riv Reliever");
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 1").battingOrder, 0);
    // Ten entries to begin with, one for the reliever and one for the starter sent to the bench.
    // The designated hitter he replaced gets none.
    ASSERT_EQ(game.visitorHistory.size(), 12u);
    EXPECT_EQ(textOf(game.visitorHistory.back().name), "Riv Starter");
    EXPECT_EQ(game.visitorHistory.back().position, PositionCode::Bench);
    // Without a designated hitter the extra place is gone, as a newly built object shows.
    EXPECT_EQ(LineupChanges(game, values).places(Side::Visitor).placeCount(), 9);
}

// When the pitcher himself goes to bat in the designated hitter's place, he
// is in the lineup once, not twice, and stays in the game.
TEST_F(DesignatedHitterTest, PitcherBatsForTheRemovedDesignatedHitter) {
    LineupChanges changes(game, values);
    // For a moment the starter holds both place 1 and the pitcher's place. Removing the designated
    // hitter gives up the second, so confirm finds no duplicate.
    put(changes, Side::Visitor, 1, "Riv Starter", PositionCode::Pitcher);
    ASSERT_TRUE(changes.choose(Side::Visitor, 9, {std::nullopt, kRemoveDesignatedHitterRow}));
    ASSERT_TRUE(confirm(changes)) << prompts.log.back();
    const Player& starter = rosterPlayer(Side::Visitor, "Riv Starter");
    EXPECT_EQ(starter.position, PositionCode::Pitcher);
    EXPECT_EQ(starter.battingOrder, 1);
    EXPECT_EQ(game.visitor.pitcher.battingOrder, 1);
    EXPECT_EQ(game.visitor.usesDesignatedHitter, 0);
}

// "REMOVE DH" chosen and then taken back on the same row: the designated
// hitter stays and nothing changes.
TEST_F(DesignatedHitterTest, RemoveDesignatedHitterTakenBack) {
    LineupChanges changes(game, values);
    ASSERT_TRUE(changes.choose(Side::Visitor, 9, {std::nullopt, kRemoveDesignatedHitterRow}));
    // Choosing a real position on the row clears the removal; with no player named, Riv Starter
    // stays in the place.
    ASSERT_TRUE(
        changes.choose(Side::Visitor, 9, {std::nullopt, positionNumber(PositionCode::Pitcher)}));
    EXPECT_FALSE(changes.places(Side::Visitor).removeDH);
    EXPECT_EQ(changes.positionRowOf(Side::Visitor, 9), positionNumber(PositionCode::Pitcher));
    ASSERT_TRUE(confirm(changes));
    EXPECT_EQ(game.visitor.usesDesignatedHitter, 1);
    // Still the ten entries of the start: confirming an unchanged lineup adds none.
    EXPECT_EQ(game.visitorHistory.size(), 10u);
    EXPECT_EQ(textOf(game.visitor.pitcher.name), "Riv Starter");
}

TEST_F(DesignatedHitterTest, TwentyBattersGiveTwentyOnePlacesAndTwentyRows) {
    Team& team = game.visitor;
    // Eleven more batters fill slots 10 to 20. With the pitcher's place that makes 20 + 1 = 21.
    for (int slot = 10; slot <= 20; ++slot) {
        team.addPlayer(makePlayer("Riv Extra " + std::to_string(slot), slot + 40,
                                  PositionCode::DesignatedHitter, slot));
    }
    team.header.batterCount = 20;
    LineupChanges changes(game, values);
    ASSERT_EQ(changes.places(Side::Visitor).placeCount(), 21);
    // Every row the dialog shows names the reliever as the 20th man; the
    // 21st place, not shown, keeps its pitcher.
    std::vector<PlaceChoice> rows(kLineupRows);
    // Row 19 is place 20. The other rows are left empty and name no change for their places.
    rows[19] = {rosterRow(Side::Visitor, "Riv Reliever"),
                positionNumber(PositionCode::PinchHitter)};
    changes.readTeam(Side::Visitor, rows);
    EXPECT_FALSE(changes.choose(
        Side::Visitor, 20,
        {rosterRow(Side::Visitor, "Riv Reliever"), positionNumber(PositionCode::Pitcher)}))
        << "no row shows the 21st place";
    const auto& places = changes.places(Side::Visitor).places;
    EXPECT_EQ(textOf(places[19].name), "Riv Reliever");
    // The newcomer takes over the order of the place he is put in, 20, while the pitcher in the
    // 21st keeps order 0.
    EXPECT_EQ(places[19].battingOrder, 20);
    EXPECT_EQ(textOf(places[20].name), "Riv Starter");
    EXPECT_EQ(places[20].battingOrder, 0);
    ASSERT_TRUE(confirm(changes));
    EXPECT_EQ(textOf(game.visitor.pitcher.name), "Riv Starter");
}

TEST_F(LineupChangesTest, PlaceWhosePlayerLeftTheRosterIsTold) {
    LineupChanges changes(game, values);
    // Right field and shortstop are traded, so both places hold a change when confirm is called.
    put(changes, Side::Visitor, 6, "Riv Batter 6", PositionCode::RightField);
    put(changes, Side::Visitor, 9, "Riv Batter 9", PositionCode::ShortStop);
    // The roster loses its shortstop while the box is open.
    game.visitor.players.erase(game.visitor.players.begin() + 5);
    // Confirm still succeeds: the place whose player is gone is skipped with a message, and the
    // rest is applied.
    ASSERT_TRUE(confirm(changes));
    EXPECT_EQ(prompts.log, std::vector<std::string>{
                               "Player Not Found: For River Hawks, Riv Batter 6 of place 6 is not "
                               "on the roster: that place was not changed"});
    // Nine starters and Riv Batter 9 alone; the skipped place adds no entry.
    ASSERT_EQ(game.visitorHistory.size(), 10u);
    EXPECT_EQ(textOf(game.visitorHistory.back().name), "Riv Batter 9");
}

} // namespace
