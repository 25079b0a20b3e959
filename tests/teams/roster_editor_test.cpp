/*
 * Plays a user's clicks on a roster screen as plain calls to a RosterEditor and checks the team
 * that results. The entry fields travel as a RosterFields value: selecting a row or accepting the
 * roster takes the fields as they stand and writes them to the player shown until then. A test
 * that wants that player unchanged therefore passes editor.shownFields() back. Adding, clearing
 * and deleting work on the same selection, where a shown index of -1 means nobody is shown.
 */
#include "support/sample_records.h"
#include "teams/roster_editor.h"

#include <gtest/gtest.h>

namespace {

// The uniform argument is a row in a list, one above the number it stands for: row 0 is "00", row
// 1 is "0" and row 8 is 7. Position and batting order are passed as the numbers themselves.
RosterFields fields(const std::string& name, int position, int uniformRow, int battingOrder) {
    return {name, position, uniformRow, battingOrder};
}

TEST(RosterEditorTest, ListsAndCaptions) {
    Team team;
    team.addPlayer(makePlayer("Ten Spot", 5, PositionCode::Catcher, 10));
    team.addPlayer(makePlayer("Lead Off", 1, PositionCode::Second, 1));
    team.addPlayer(makePlayer("Benchwarmer", 9, PositionCode::Bench, 0));
    team.addPlayer(makePlayer("Nine", 2, PositionCode::RightField, 9));
    RosterEditor editor(team);
    EXPECT_EQ(editor.caption(), "Edit Roster");
    EXPECT_EQ(editor.shownIndex(), 0);
    // The roster keeps the order in which players were added and stars the one on the bench. The
    // lineup leaves him out and sorts by batting order, here 1, 9, 10.
    EXPECT_EQ(editor.rosterRows(),
              (std::vector<std::string>{"Ten Spot", "Lead Off", "Benchwarmer*", "Nine"}));
    EXPECT_EQ(editor.lineupRows(),
              (std::vector<std::string>{"01, Lead Off", "09, Nine", "10, Ten Spot"}));
    // The index is the position number less one: second base is position 4, so filled[3] is set,
    // while filled[0] and filled[2], pitcher and first base, stay empty.
    const auto filled = editor.positionsFilled();
    EXPECT_TRUE(filled[1] && filled[3] && filled[8]);
    EXPECT_FALSE(filled[0] || filled[2]);

    editor.selectRosterRow(editor.shownFields(), 2);
    EXPECT_EQ(editor.caption(), "Player 3 out of 4");
    editor.clearFields();
    EXPECT_EQ(editor.caption(), "No Player Selected");
    EXPECT_EQ(uniformRowTexts().size(), 101u);
    EXPECT_EQ(uniformRowTexts()[0], "00");
    EXPECT_EQ(uniformRowTexts()[1], "0");
    EXPECT_EQ(positionRowTexts()[13], "PinchRunner");
    EXPECT_EQ(battingOrderRowTexts().back(), "20");
}

TEST(RosterEditorTest, AFullRosterTakesNoMorePlayers) {
    Team team;
    // One place short of the limit, so the first add must succeed and the second must fail without
    // replacing the last player.
    team.players.resize(static_cast<std::size_t>(kMaxRosterSize) - 1);
    RosterEditor editor(team);
    EXPECT_TRUE(editor.addPlayer(fields("Last In", 1, 0, 0)));
    EXPECT_FALSE(editor.addPlayer(fields("One Too Many", 1, 0, 0)));
    EXPECT_EQ(editor.team().players.size(), static_cast<std::size_t>(kMaxRosterSize));
    EXPECT_EQ(textOf(editor.team().players.back().name), "Last In");
}

TEST(RosterEditorTest, MovingToAnotherPlayerCommitsTheFields) {
    Team team;
    team.addPlayer(makePlayer("Bench Bat", 7, PositionCode::Bench, 0));
    team.addPlayer(makePlayer("Other", 8, PositionCode::First, 1));
    RosterEditor editor(team);
    // The editor opens on player 0, so these fields are his and must be stored before row 1 is
    // shown. Position 7 is left field and uniform row 8 gives number 7.
    editor.selectRosterRow(fields("Bench Bat", 7, 8, 5), 1);
    const Player& moved = editor.team().players[0];
    EXPECT_EQ(moved.battingOrder, 5);
    EXPECT_EQ(moved.position, PositionCode::LeftField);
    EXPECT_EQ(moved.uniformNumber, 7);
    EXPECT_EQ(editor.rosterRows()[0], "Bench Bat");
    EXPECT_EQ(editor.lineupRows(), (std::vector<std::string>{"01, Other", "05, Bench Bat"}));
    EXPECT_EQ(editor.shownIndex(), 1);
    EXPECT_EQ(editor.shownLineupRow(), "01, Other");
}

TEST(RosterEditorTest, UniformDoubleZeroAndZero) {
    RosterEditor editor(Team{});
    editor.addPlayer(fields("Double Zero", 1, 0, 0));
    editor.addPlayer(fields("Zero", 1, 1, 0));
    // A uniform row that was never chosen gives number 0, unlike row 0, which gives -1 for "00".
    editor.addPlayer({"Nothing Chosen", std::nullopt, std::nullopt, std::nullopt});
    editor.addPlayer(fields("", 1, 5, 3)); // no name, no player
    ASSERT_EQ(editor.team().playerCount(), 3);
    EXPECT_EQ(editor.team().players[0].uniformNumber, -1);
    EXPECT_EQ(editor.team().players[1].uniformNumber, 0);
    EXPECT_EQ(editor.team().players[2].uniformNumber, 0);
    EXPECT_EQ(editor.team().players[2].position, PositionCode::Bench);
    EXPECT_EQ(editor.shownIndex(), -1);

    // Adding players selected none of them, so the empty fields passed here have no player to
    // overwrite.
    editor.selectRosterRow({}, 0);
    EXPECT_EQ(editor.shownFields().uniformRow, 0); // shown as "00"
    editor.selectRosterRow(editor.shownFields(), 1);
    EXPECT_EQ(editor.team().players[0].uniformNumber, -1);
    EXPECT_EQ(editor.shownFields().uniformRow, 1); // "0"
}

TEST(RosterEditorTest, ALineupClickShowsTheFirstPlayerOfThatName) {
    Team team;
    team.addPlayer(makePlayer("Twin", 1, PositionCode::First, 3));
    team.addPlayer(makePlayer("Twin", 2, PositionCode::Second, 4));
    RosterEditor editor(team);
    // Clears the opening selection, so the index 0 below has to come from the click. The row
    // clicked belongs to the second Twin, but the lookup goes by name and stops at the first.
    editor.clearFields();
    editor.selectLineupRow({}, "04, Twin");
    EXPECT_EQ(editor.shownIndex(), 0);
}

TEST(RosterEditorTest, DeleteRemovesTheShownPlayer) {
    RosterEditor editor(nineManTeam("Harbor Cats"));
    editor.selectRosterRow(editor.shownFields(), 3);
    editor.deleteShown();
    EXPECT_EQ(editor.team().playerCount(), 9);
    // Batter 5 moves up from index 4 into the gap, and the selection is dropped rather than passed
    // on to him.
    EXPECT_EQ(textOf(editor.team().players[3].name), "Har Batter 5");
    EXPECT_EQ(editor.shownIndex(), -1);
    editor.deleteShown(); // nobody shown: nothing happens
    EXPECT_EQ(editor.team().playerCount(), 9);
}

TEST(RosterEditorTest, OkRefusesEachDuplicatedPlace) {
    Team team;
    for (const int order : {1, 2, 2, 3, 3}) {
        team.addPlayer(makePlayer("P" + std::to_string(team.players.size()), 1,
                                  PositionCode::LeftField, order));
    }
    RosterEditor editor(team);
    // An empty list means the roster was accepted; otherwise there is one message for each place
    // held twice.
    const auto refusals = editor.acceptRoster(editor.shownFields());
    EXPECT_EQ(refusals, (std::vector<std::string>{
                            "Can't save lineup.  2nd position in batting order is duplicated.",
                            "Can't save lineup.  3rd position in batting order is duplicated."}));

    RosterEditor nine(nineManTeam("Harbor Cats"));
    EXPECT_TRUE(nine.acceptRoster(nine.shownFields()).empty());
    EXPECT_EQ(nine.team().header.batterCount, 9);

    RosterEditor bench(Team{});
    bench.addPlayer(fields("Alone", 0, 3, 0));
    // Batting order 0 is no place in the lineup, so it does not count towards batterCount.
    EXPECT_TRUE(bench.acceptRoster({}).empty());
    EXPECT_EQ(bench.team().header.batterCount, 0);
}

TEST(RosterEditorTest, OkKeepsTheEntryInningOfTheShownPlayer) {
    Team team;
    Player substitute = makePlayer("Came In Late", 4, PositionCode::Third, 5);
    // RosterFields has no entry inning or half, so accepting the fields must leave these two
    // values of the player alone.
    substitute.entryInning = 6;
    substitute.entryTop = 0;
    team.addPlayer(substitute);
    RosterEditor editor(team);
    EXPECT_TRUE(editor.acceptRoster(fields("Came In Later", 5, 5, 5)).empty());
    EXPECT_EQ(textOf(editor.team().players[0].name), "Came In Later");
    EXPECT_EQ(editor.team().players[0].entryInning, 6);
    EXPECT_EQ(editor.team().players[0].entryTop, 0);
}

} // namespace
