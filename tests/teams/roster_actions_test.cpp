/*
 * Tests the roster actions of a running game without any windows: courtesy players, undoing
 * substitutions, adding players and renaming them. A fixture sets up a game in the 3rd inning with
 * an at-bat in progress and bundles it with recorders for prompts, sounds and repaints.
 * Substitutions, undo and corrections are collected in an object first and take effect at confirm,
 * so several tests look at the game before and after that call. The same player is held by value
 * in the roster, the history, the pitcher fields and the at-bats, which is why one action is
 * checked in so many places.
 */
#include "scoring/answering_prompts.h"
#include "support/recording_repaint.h"
#include "support/sample_records.h"
#include "teams/courtesy_players.h"
#include "teams/lineup_changes.h"
#include "teams/player_corrections.h"
#include "teams/rename_player.h"
#include "teams/substitution_undo.h"

#include <gtest/gtest.h>

namespace {

// The top of the 3rd, the visitors at bat with their 5th batter up; Harbor
// Cats in the field with their leadoff man pitching.
class RosterActionsTest : public testing::Test {
protected:
    // The game has to be filled first, because the working at-bat copies its batter and pitcher
    // out of it.
    RosterActionsTest() {
        game = gameReadyToStart();
        values.gameActive = 1;
        // Innings are counted from 0, so 2 is the 3rd inning, and topHalf 1 means the visitors
        // bat.
        values.state.currentInning = 2;
        values.state.topHalf = 1;
        // The slot counts from 1 while the roster counts from 0, so slot 5 and players[4] are the
        // same man.
        game.currentSlot = 5;
        working = atBatIn(2, game.visitor.players[4]);
        working.pitcher = game.home.pitcher;
    }

    // Returns the roster index of the first player with this name. An unknown name marks the test
    // as failed and gives -1, which is no valid index.
    int row(Side side, const std::string& name) const {
        const auto& roster = game.team(side).players;
        for (std::size_t i = 0; i < roster.size(); ++i) {
            if (textOf(roster[i].name) == name) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << name << " is not on the roster";
        return -1;
    }
    // The reference points into the roster itself. Adding a player may move the roster in memory,
    // so fetch it again after such a change.
    const Player& rosterPlayer(Side side, const std::string& name) const {
        return game.team(side).players[static_cast<std::size_t>(row(side, name))];
    }
    // One Lineup Changes OK in the current half.
    void substitute(Side side, int place, const std::string& name, PositionCode position) {
        // place is the batting place as a scorer counts it, from 1, while choose counts from 0;
        // place 5 becomes index 4. The name must already be on that side's roster. The inning and
        // half come from values, so set those before calling.
        LineupChanges changes(game, values);
        ASSERT_TRUE(changes.choose(side, place - 1, {row(side, name), positionNumber(position)}));
        ASSERT_TRUE(changes.confirm(context, working));
    }

    GameDocument game;
    ProgramValues values;
    AtBat working;
    AnsweringPrompts prompts;
    RecordingSound sound;
    RecordingRepaint repaint;
    // Declared last because it is built from the members above, which are initialised in the order
    // of declaration. The constructor body fills the game only afterwards, which works because the
    // context refers to these objects and holds no copies.
    ScoringContext context{game, values, prompts, sound, repaint};
};

// A courtesy batter stands in for one at-bat only. He takes over the place in the order but keeps
// his own name and number, and the document is compared as a whole to show that no substitution
// was recorded.
TEST_F(RosterActionsTest, CourtesyBatterKeepsThePlaceAndRunsForHimself) {
    EXPECT_EQ(courtesyBatterCaption(working), "Select Courtesy Batter For Riv Batter 5");
    // Everyone on the batting team is listed in roster order: nine batters, then the reliever at
    // index 9.
    ASSERT_EQ(courtesyRows(context).size(), 10u);
    EXPECT_EQ(courtesyRows(context)[9], "Riv Reliever");
    const GameDocument before = game;
    chooseCourtesyBatter(context, working, row(Side::Visitor, "Riv Reliever"));
    EXPECT_EQ(textOf(working.batter.name), "Riv Reliever");
    EXPECT_EQ(working.batter.uniformNumber, -1);
    EXPECT_EQ(working.batter.position, PositionCode::PinchHitter);
    EXPECT_EQ(working.batter.battingOrder, 5);
    // The runner is replaced along with the batter; otherwise the man who was taken out would
    // still be the one on the bases.
    EXPECT_TRUE(working.runner == working.batter);
    EXPECT_TRUE(game == before) << "the roster and history stay";
    EXPECT_TRUE(repaint.saw(RepaintArea::PanelCaption));
}

// A courtesy runner changes only the runner of the at-bat, so the batter keeps his name.
// Confirming without a choice must leave the at-bat equal to its earlier copy.
TEST_F(RosterActionsTest, CourtesyRunnerRunsForTheBatter) {
    EXPECT_EQ(courtesyRunnerCaption(working), "Select Courtesy Runner For Riv Batter 5");
    chooseCourtesyRunner(context, working, row(Side::Visitor, "Riv Batter 9"));
    EXPECT_EQ(textOf(working.runner.name), "Riv Batter 9");
    EXPECT_EQ(working.runner.uniformNumber, 27);
    EXPECT_EQ(working.runner.position, PositionCode::PinchRunner);
    EXPECT_EQ(textOf(working.batter.name), "Riv Batter 5");

    const AtBat before = working;
    // The repaints noted so far are dropped, so the check below can only be met by the second
    // call.
    repaint.areas.clear();
    chooseCourtesyRunner(context, working, std::nullopt);
    EXPECT_TRUE(working == before);
    EXPECT_TRUE(repaint.saw(RepaintArea::Situation)) << "OK without a choice still repaints";
}

// The home team changes pitchers in the 3rd; undoing it puts the starter
// back on the mound and the reliever on the bench.
TEST_F(RosterActionsTest, UndoOfTheOnlySubstitutionRestoresTheStarter) {
    substitute(Side::Home, 1, "Har Reliever", PositionCode::Pitcher);
    ASSERT_EQ(textOf(game.home.pitcher.name), "Har Reliever");
    // The change reaches the team's pitcher and also the copy in the at-bat under way.
    ASSERT_EQ(textOf(working.pitcher.name), "Har Reliever");

    SubstitutionUndo undo(game);
    EXPECT_EQ(undo.label(Side::Home), "Home Subs: Harbor Cats");
    EXPECT_EQ(undo.label(Side::Visitor), "Visitor Subs: River Hawks");
    // Each row gives the half and inning of the entry and the new man's name; inning 2, top half,
    // reads as the top of the 3rd.
    EXPECT_EQ(undo.rows(Side::Home), std::vector<std::string>{"Top of 3rd, Har Reliever"});
    EXPECT_TRUE(undo.rows(Side::Visitor).empty());
    ASSERT_TRUE(undo.remove(Side::Home, 0, prompts));
    // Nine starters and one substitution make ten entries. The removal is only noted until
    // confirm, which brings the count down to nine.
    EXPECT_EQ(game.homeHistory.size(), 10u) << "nothing changes before OK";
    undo.confirm(context, working);

    EXPECT_EQ(game.homeHistory.size(), 9u);
    const Player& starter = rosterPlayer(Side::Home, "Har Batter 1");
    EXPECT_EQ(starter.battingOrder, 1);
    EXPECT_EQ(starter.position, PositionCode::Pitcher);
    EXPECT_EQ(rosterPlayer(Side::Home, "Har Reliever").battingOrder, 0);
    EXPECT_EQ(textOf(game.home.pitcher.name), "Har Batter 1");
    EXPECT_EQ(textOf(working.pitcher.name), "Har Batter 1");
    EXPECT_TRUE(repaint.saw(RepaintArea::MainWindow));
}

// Three entries are made in two innings and two of them taken back, to show that removals
// collected before OK are applied together and that a player falls back to his latest remaining
// entry.
TEST_F(RosterActionsTest, TwoRemovalsBeforeOkApplyBoth) {
    game.visitor.addPlayer(makePlayer("Riv Bench Bat", 44, PositionCode::Bench, 0));
    substitute(Side::Visitor, 5, "Riv Bench Bat", PositionCode::PinchHitter);
    ASSERT_EQ(textOf(working.batter.name), "Riv Bench Bat");
    // Moves the game to the bottom of the 4th, so the next entries carry another half and inning
    // than the first.
    values.state.topHalf = 0;
    values.state.currentInning = 3;
    LineupChanges doubleSwitch(game, values);
    // Indexes 6 and 7 are places 7 and 8. The two men stay in their places and take the positions
    // numbered 8 and 7, and each of them gets an entry of his own.
    ASSERT_TRUE(doubleSwitch.choose(Side::Visitor, 6, {row(Side::Visitor, "Riv Batter 7"), 8}));
    ASSERT_TRUE(doubleSwitch.choose(Side::Visitor, 7, {row(Side::Visitor, "Riv Batter 8"), 7}));
    ASSERT_TRUE(doubleSwitch.confirm(context, working));
    values.state.topHalf = 1;
    values.state.currentInning = 4;

    SubstitutionUndo undo(game);
    EXPECT_EQ(undo.rows(Side::Visitor),
              (std::vector<std::string>{"Top of 3rd, Riv Bench Bat", "Bottom of 4th, Riv Batter 7",
                                        "Bottom of 4th, Riv Batter 8"}));
    // Three rows have the indexes 0 to 2, so 3 is just past the end. It is refused with a message
    // and removes nothing.
    EXPECT_FALSE(undo.remove(Side::Visitor, 3, prompts));
    EXPECT_EQ(prompts.log, std::vector<std::string>{
                               "No Substitution Selected: Select a Substitution to Remove"});
    ASSERT_TRUE(undo.remove(Side::Visitor, 0, prompts));
    // The rows close up after each removal. With Riv Bench Bat gone from row 0, row 1 is now Riv
    // Batter 8, not Riv Batter 7.
    ASSERT_TRUE(undo.remove(Side::Visitor, 1, prompts));
    EXPECT_EQ(undo.rows(Side::Visitor), std::vector<std::string>{"Bottom of 4th, Riv Batter 7"});
    undo.confirm(context, working);

    // Nine starters plus three entries less two removals leaves ten.
    ASSERT_EQ(game.visitorHistory.size(), 10u);
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 5").battingOrder, 5);
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Bench Bat").battingOrder, 0);
    // Riv Batter 7 keeps the position from his entry in the 4th, which was not taken back. Riv
    // Batter 8 lost his and returns to where he started, so both end up in centre field.
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 7").position, PositionCode::CenterField);
    EXPECT_EQ(rosterPlayer(Side::Visitor, "Riv Batter 8").position, PositionCode::CenterField)
        << "his last remaining entry is his start in centre";
    EXPECT_EQ(textOf(working.batter.name), "Riv Batter 5") << "the starter bats again";
    EXPECT_EQ(textOf(working.runner.name), "Riv Batter 5");
}

// Harbor Cats field a designated hitter (Har Batter 1) for Har Starter, who
// pitches from the extra place. In the 3rd they drop the designated hitter:
// either the starter bats in his place, or a reliever does and the starter
// sits down. Taking back every entry that change made gives the game back as
// it was, the designated hitter included; the starters are never offered.
TEST_F(RosterActionsTest, UndoOfRemovingTheDesignatedHitterRestoresHim) {
    // One way of dropping the designated hitter, with the rows the undo must then offer. The
    // starter batting for himself makes one entry. A reliever in his place makes two, because the
    // starter's move to the bench is recorded as well.
    struct Case {
        const char* label;
        const char* newBatter;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"the pitcher bats", "Har Starter", {"Top of 3rd, Har Starter"}},
        {"a reliever bats",
         "Har Reliever",
         {"Top of 3rd, Har Reliever", "Top of 3rd, Har Starter"}},
    };
    game.home.usesDesignatedHitter = 1;
    game.home.players[0].position = PositionCode::DesignatedHitter;
    game.home.addPlayer(makePlayer("Har Starter", 30, PositionCode::Pitcher, 0));
    // The pitcher field is a copy, so it is set after the starter has joined the roster. The
    // histories are built after that, which is what makes the new pitcher and the designated
    // hitter count as starters.
    game.home.pitcher = game.home.players.back();
    game.buildLineupHistories();
    working.pitcher = game.home.pitcher;
    const GameDocument before = game;
    const AtBat workingBefore = working;
    for (const Case& undone : cases) {
        SCOPED_TRACE(undone.label);
        // Both cases begin from the same saved state, so the second does not see what the first
        // left behind.
        game = before;
        working = workingBefore;
        LineupChanges changes(game, values);
        ASSERT_TRUE(changes.choose(
            Side::Home, 0,
            {row(Side::Home, undone.newBatter), positionNumber(PositionCode::Pitcher)}));
        // Index 9 is the extra place after the nine batters, where the pitcher stands who does not
        // bat. No player is given here; the special row asks for the designated hitter to be
        // dropped.
        ASSERT_TRUE(changes.choose(Side::Home, 9, {std::nullopt, kRemoveDesignatedHitterRow}));
        ASSERT_TRUE(changes.confirm(context, working));
        ASSERT_EQ(game.home.usesDesignatedHitter, 0);

        SubstitutionUndo undo(game);
        EXPECT_EQ(undo.rows(Side::Home), undone.rows);
        const int starters = static_cast<int>(before.homeHistory.size());
        // Works from the last row to the first, so that removing one does not shift the rows still
        // to come.
        for (int row = static_cast<int>(undone.rows.size()) - 1; row >= 0; --row) {
            ASSERT_TRUE(undo.remove(Side::Home, row, prompts));
        }
        // With the substitutions gone no row is left, although the history still holds the
        // starters; row 0 must not reach them.
        EXPECT_FALSE(undo.remove(Side::Home, 0, prompts)) << "a starter is not a substitution";
        undo.confirm(context, working);

        EXPECT_EQ(static_cast<int>(game.homeHistory.size()), starters);
        EXPECT_EQ(game.home.usesDesignatedHitter, 1);
        EXPECT_EQ(rosterPlayer(Side::Home, "Har Batter 1").position,
                  PositionCode::DesignatedHitter);
        EXPECT_TRUE(game.home.pitcher == before.home.pitcher);
        EXPECT_TRUE(game.homeHistory == before.homeHistory);
        // A reliever sent back to the bench keeps the stamp of his entry.
        for (std::size_t i = 0; i < before.home.players.size(); ++i) {
            const Player& now = game.home.players[i];
            const Player& then = before.home.players[i];
            EXPECT_EQ(textOf(now.name), textOf(then.name));
            EXPECT_EQ(now.position, then.position) << textOf(then.name);
            EXPECT_EQ(now.battingOrder, then.battingOrder) << textOf(then.name);
        }
        EXPECT_TRUE(working == workingBefore);
        // A new LineupChanges object counts ten places again, nine batters and the pitcher, so the
        // lineup editor also sees the designated hitter restored.
        EXPECT_EQ(LineupChanges(game, values).places(Side::Home).placeCount(), 10);
    }
}

// The at-bat's pitcher was corrected by name in the at-bat itself; taking
// back a substitution that leaves the pitcher in the game keeps that name.
TEST_F(RosterActionsTest, UndoKeepsTheAtBatsCorrectedPitcher) {
    game.home.addPlayer(makePlayer("Har Bench Glove", 44, PositionCode::Bench, 0));
    substitute(Side::Home, 7, "Har Bench Glove", PositionCode::LeftField);
    // Changed after the substitution, so the at-bat now disagrees with the team's pitcher on
    // purpose. An undo that simply copied the team's pitcher into the at-bat would wipe out this
    // name.
    setText(working.pitcher.name, "Har Corrected");
    SubstitutionUndo undo(game);
    ASSERT_TRUE(undo.remove(Side::Home, 0, prompts));
    undo.confirm(context, working);
    EXPECT_EQ(rosterPlayer(Side::Home, "Har Batter 7").battingOrder, 7);
    EXPECT_EQ(textOf(game.home.pitcher.name), "Har Batter 1");
    EXPECT_EQ(textOf(working.pitcher.name), "Har Corrected");
}

// An empty name is accepted, while one that is too long is refused without a prompt. The caller
// learns the outcome from the returned value.
TEST_F(RosterActionsTest, AddPlayerPutsANamelessManOnTheBench) {
    ASSERT_EQ(addRosterPlayer(game, prompts, Side::Home, "", PositionCode::Bench, -1),
              AddedPlayer::Added);
    const Player& added = game.home.players.back();
    EXPECT_EQ(game.home.playerCount(), 11);
    EXPECT_EQ(textOf(added.name), "");
    // -1 stands for no uniform number and batting order 0 for the bench, as elsewhere in these
    // tests.
    EXPECT_EQ(added.uniformNumber, -1);
    EXPECT_EQ(added.battingOrder, 0);
    EXPECT_EQ(added.entryTop, 1);
    // Names are kept in a text of size 25, and a name of 25 letters is already too long for it.
    // The count stays at 11 afterwards.
    EXPECT_EQ(
        addRosterPlayer(game, prompts, Side::Home, std::string(25, 'x'), PositionCode::Bench, 1),
        AddedPlayer::NameRefused);
    EXPECT_EQ(game.home.playerCount(), 11);
    EXPECT_TRUE(prompts.log.empty());
}

// A roster at the most a team or game file can count takes nobody more, and
// the scorer hears why, in the words of the roster editor.
TEST_F(RosterActionsTest, AddPlayerToAFullRosterIsRefusedAndSaysSo) {
    // Fills the roster with blank players up to one short of the limit, 32766 of 32767. The next
    // man still fits and the one after him is refused, so both sides of the limit are tested.
    game.visitor.players.resize(static_cast<std::size_t>(kMaxRosterSize) - 1);
    ASSERT_EQ(addRosterPlayer(game, prompts, Side::Visitor, "Last In", PositionCode::Bench, 4),
              AddedPlayer::Added);
    EXPECT_EQ(addRosterPlayer(game, prompts, Side::Visitor, "One Too Many", PositionCode::Bench, 5),
              AddedPlayer::RosterFull);
    EXPECT_EQ(game.visitor.players.size(), static_cast<std::size_t>(kMaxRosterSize));
    EXPECT_EQ(textOf(game.visitor.players.back().name), "Last In");
    EXPECT_EQ(prompts.log, std::vector<std::string>{"Roster Full: The roster holds 32767 players, "
                                                    "as many as a team file can count."});
    EXPECT_EQ(game.home.playerCount(), 10) << "the other team is untouched";
}

// Har Batter 1 pitched to the visitors, fielded a ball and won the game's
// decision; renaming him reaches every mention.
TEST_F(RosterActionsTest, RenameReachesTheOpponentsAtBatsAndTheDecisions) {
    AtBat grounder = atBatIn(1, game.visitor.players[0]);
    grounder.pitcher = game.home.pitcher;
    grounder.isOut = 1;
    grounder.fielderCount = 2;
    grounder.fielders[0] = {PositionCode::Pitcher, game.home.pitcher.name};
    // A teammate in the same list, to show that the rename touches only entries that name the man
    // being renamed.
    grounder.fielders[1] = {PositionCode::First, makeText<25>("Har Batter 3")};
    grounder.assistCount = 1;
    grounder.assists[0] = {PositionCode::Pitcher, game.home.pitcher.name};
    // Placed in the third slot with the first two left empty, so a search that stops at the first
    // empty slot would miss it.
    grounder.errorFielders[2] = {PositionCode::Pitcher, game.home.pitcher.name};
    game.visitorAtBats = {grounder};
    game.homeAtBats = {atBatIn(1, game.home.players[0])};
    game.winningPitcher = game.home.pitcher;
    game.losingPitcher = game.visitor.pitcher;
    working.fielderCount = 1;
    working.fielders[0] = {PositionCode::Pitcher, game.home.pitcher.name};

    Player renamed = game.home.players[0];
    setText(renamed.name, "Hal Finn");
    renamed.uniformNumber = 21;
    // The old player is passed as the roster entry that is itself about to change, yet mentions
    // reached after that change still have to be recognised as his.
    renamePlayer(game, working, Side::Visitor, game.home.players[0], renamed, Side::Home);

    const AtBat& atBat = game.visitorAtBats[0];
    EXPECT_EQ(textOf(atBat.pitcher.name), "Hal Finn");
    EXPECT_EQ(atBat.pitcher.uniformNumber, 21);
    EXPECT_EQ(textOf(atBat.fielders[0].name), "Hal Finn");
    EXPECT_EQ(textOf(atBat.fielders[1].name), "Har Batter 3");
    EXPECT_EQ(textOf(atBat.assists[0].name), "Hal Finn");
    EXPECT_EQ(textOf(atBat.errorFielders[2].name), "Hal Finn");
    // The opposing batter, the losing pitcher and the batter now up are different men and must
    // keep their names.
    EXPECT_EQ(textOf(atBat.batter.name), "Riv Batter 1");
    EXPECT_EQ(textOf(game.homeAtBats[0].batter.name), "Hal Finn");
    EXPECT_EQ(textOf(game.homeAtBats[0].runner.name), "Hal Finn");
    EXPECT_EQ(textOf(game.homeHistory[0].name), "Hal Finn");
    EXPECT_EQ(textOf(game.home.players[0].name), "Hal Finn");
    EXPECT_EQ(game.home.players[0].uniformNumber, 21);
    EXPECT_EQ(textOf(game.home.pitcher.name), "Hal Finn");
    EXPECT_EQ(textOf(game.winningPitcher.name), "Hal Finn");
    EXPECT_EQ(textOf(game.losingPitcher.name), "Riv Batter 1");
    EXPECT_EQ(textOf(working.pitcher.name), "Hal Finn");
    EXPECT_EQ(textOf(working.fielders[0].name), "Hal Finn");
    EXPECT_EQ(textOf(working.batter.name), "Riv Batter 5");
}

// In one Modify Player run Har Batter 2 becomes Har Batter 3 and Har Batter
// 3 becomes Ned Crane: two players still, each with his own at-bats.
TEST_F(RosterActionsTest, ChainedRenamesKeepEveryPlayerApart) {
    // One at-bat for each of the two, so a mix-up would show in the at-bats as well as in the
    // roster.
    game.homeAtBats = {atBatIn(0, game.home.players[1]), atBatIn(0, game.home.players[2])};
    PlayerCorrections corrections(game, values);
    EXPECT_EQ(corrections.shownTeam(), Side::Visitor) << "opens on the batting team";
    ASSERT_TRUE(corrections.edit(Side::Home, 1, "Har Batter 3", 60));
    ASSERT_TRUE(corrections.edit(Side::Home, 2, "Ned Crane", 61));
    EXPECT_EQ(textOf(game.home.players[1].name), "Har Batter 2") << "nothing before OK";
    corrections.confirm(context, working);

    EXPECT_EQ(textOf(game.home.players[1].name), "Har Batter 3");
    EXPECT_EQ(game.home.players[1].uniformNumber, 60);
    EXPECT_EQ(textOf(game.home.players[2].name), "Ned Crane");
    // The at-bats and the history have to follow the same split as the roster: the first man is
    // now Har Batter 3 with number 60, the second Ned Crane.
    EXPECT_EQ(textOf(game.homeAtBats[0].batter.name), "Har Batter 3");
    EXPECT_EQ(game.homeAtBats[0].batter.uniformNumber, 60);
    EXPECT_EQ(textOf(game.homeAtBats[1].batter.name), "Ned Crane");
    EXPECT_EQ(textOf(game.homeHistory[1].name), "Har Batter 3");
    EXPECT_EQ(textOf(game.homeHistory[2].name), "Ned Crane");
    EXPECT_TRUE(repaint.saw(RepaintArea::AtBatView));
}

} // namespace
