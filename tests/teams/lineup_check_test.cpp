/*
 * Checks how a team's batting order is passed or refused, how its starting pitcher is settled, and
 * how both starters are found again from a game's lineup histories. RecordingPrompts takes the
 * place of the message boxes: a test sets the answers before the call and reads the texts shown
 * afterwards. Teams start with the pitcher's position at DesignatedHitter, which CheckLineup takes
 * as no starter chosen, so a test that wants a new choice on the same team has to put that value
 * back first.
 */
#include "support/recording_prompts.h"
#include "support/sample_records.h"
#include "teams/lineup_check.h"
#include "teams/starting_pitcher.h"

#include <gtest/gtest.h>

namespace {

// Orders are stored as given, so duplicates, gaps and zeros reach the check untouched. {1, 3}
// gives Player 1 batting first and Player 2 batting third, with nobody second.
Team teamBatting(const std::vector<int>& battingOrders) {
    Team team;
    setText(team.header.name, "Hawks");
    team.pitcher.position = PositionCode::DesignatedHitter; // none chosen yet
    int uniform = 1;
    for (const int order : battingOrders) {
        team.addPlayer(makePlayer("Player " + std::to_string(uniform), uniform,
                                  PositionCode::LeftField, order));
        ++uniform;
    }
    return team;
}

struct Refusal {
    std::vector<int> battingOrders;
    std::string shown;
};

class LineupRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(LineupRefusalTest, NamesWhatIsWrong) {
    Team team = teamBatting(GetParam().battingOrders);
    RecordingPrompts prompts;
    EXPECT_FALSE(CheckLineup(team, prompts));
    // The whole list is compared, so a refusal must show exactly one message. With {1, 2, 2, 3, 3}
    // only the duplicate at 2 is reported.
    EXPECT_EQ(prompts.shown, std::vector<std::string>{GetParam().shown});
}

// A batting order of 0 means the player does not bat. Three zeros are therefore an empty order,
// the same as no players, and not duplicates.
INSTANTIATE_TEST_SUITE_P(
    Orders, LineupRefusalTest,
    testing::Values(
        Refusal{{1, 2, 2}, "Batting Order Error: Duplicates in batting order at 2!"},
        Refusal{{1, 2, 2, 3, 3}, "Batting Order Error: Duplicates in batting order at 2!"},
        Refusal{{1, 3}, "Batting Order Error: There are holes in the Hawks batting order!"},
        Refusal{{0, 0, 0}, "Batting Order Empty: There's no one in the Hawks batting order!"},
        Refusal{{}, "Batting Order Empty: There's no one in the Hawks batting order!"}));

TEST(LineupCheckTest, ThePitcherBattingHighestStarts) {
    Team team = teamBatting({1, 2, 3, 4, 5, 6, 7, 8, 9});
    team.players[8].position = PositionCode::Pitcher;
    RecordingPrompts prompts;
    ASSERT_TRUE(CheckLineup(team, prompts));
    EXPECT_EQ(team.pitcher, team.players[8]);

    // Without this reset the pitcher found above would pass as already chosen. Now players 3 and 8
    // both pitch, and batting fourth wins over batting ninth.
    team.pitcher.position = PositionCode::DesignatedHitter;
    team.players[3].position = PositionCode::Pitcher;
    ASSERT_TRUE(CheckLineup(team, prompts));
    EXPECT_EQ(team.pitcher, team.players[3]);
    EXPECT_TRUE(prompts.shown.empty());

    // A pitcher already chosen passes as he is.
    team.pitcher = makePlayer("Chosen", 50, PositionCode::Pitcher, 0);
    ASSERT_TRUE(CheckLineup(team, prompts));
    EXPECT_EQ(textOf(team.pitcher.name), "Chosen");
}

TEST(LineupCheckTest, ADesignatedHitterBatsForTheChosenPitcher) {
    Team team = teamBatting({1, 2, 3, 4, 5, 6, 7, 8});
    team.addPlayer(makePlayer("Ace Arm", 21, PositionCode::Pitcher, 0));
    team.addPlayer(makePlayer("Long Man", -1, PositionCode::Pitcher, 0));
    RecordingPrompts prompts;
    prompts.yesNoAnswers = {true};
    // The answer is a row index from 0, so 1 picks Long Man, whose uniform number -1 is listed as
    // 00.
    prompts.pitcherAnswers = {1};
    ASSERT_TRUE(CheckLineup(team, prompts));
    EXPECT_EQ(prompts.shown,
              std::vector<std::string>{"No Pitcher In Linuep: Hawks using Designated Hitter?"});
    EXPECT_EQ(prompts.lastPitcherRows, (std::vector<std::string>{"21, Ace Arm", "00, Long Man"}));
    EXPECT_EQ(textOf(team.pitcher.name), "Long Man");
    EXPECT_EQ(team.usesDesignatedHitter, 1);
    // The pitcher does not bat, so he is left out of the count; the history below holds the 8
    // batters plus him, 9 in all.
    EXPECT_EQ(team.header.batterCount, 8);

    // The starting lineup then ends with him.
    GameDocument game;
    game.home = team;
    game.buildLineupHistories();
    ASSERT_EQ(game.homeHistory.size(), 9u);
    EXPECT_EQ(textOf(game.homeHistory.back().name), "Long Man");
}

TEST(LineupCheckTest, NoDesignatedHitterOrNoPitcherChosenFails) {
    Team team = teamBatting({1, 2, 3});
    team.addPlayer(makePlayer("Ace Arm", 21, PositionCode::Pitcher, 0));
    RecordingPrompts prompts;
    // The first check takes false and ends with the error; the second takes true and goes on to
    // the pitcher list. That makes three texts: question, error, question.
    prompts.yesNoAnswers = {false, true};
    prompts.pitcherAnswers = {std::nullopt};
    EXPECT_FALSE(CheckLineup(team, prompts));
    EXPECT_EQ(prompts.shown.back(),
              "No Pitcher in Lineup!: Select Edit Team Button and add pitcher to Lineup!");
    EXPECT_FALSE(CheckLineup(team, prompts)); // Select Pitcher closed without a choice
    EXPECT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(team.usesDesignatedHitter, 0);
    EXPECT_EQ(team.pitcher.position, PositionCode::DesignatedHitter);
}

class StartingPitcherTest : public testing::Test {
protected:
    StartingPitcherTest() {
        game.home = nineManTeam("Harbor Cats");
        game.home.pitcher = GameDocument{}.home.pitcher;
        game.visitor = teamBatting({1, 2, 3, 4, 5, 6, 7, 8, 9});
        game.visitor.addPlayer(makePlayer("Dh Ace", 40, PositionCode::Pitcher, 0));
        RecordingPrompts setup;
        setup.yesNoAnswers = {true};
        setup.pitcherAnswers = {0};
        // Both answers go to the visitors, whose pitcher does not bat. The home team's pitcher is
        // in the batting order, so its check needs none.
        EXPECT_TRUE(CheckLineup(game.visitor, setup));
        EXPECT_TRUE(CheckLineup(game.home, setup));
        game.buildLineupHistories();
        // What a file saved before the first pitch gives back.
        game.home.pitcher = GameDocument{}.home.pitcher;
        // The starters are wiped only after the histories are built, which leaves the histories as
        // the one place that still names them.
        game.visitor.pitcher = GameDocument{}.visitor.pitcher;
    }
    GameDocument game;
};

TEST_F(StartingPitcherTest, ComesBackFromTheLineupHistoryWithoutAQuestion) {
    RecordingPrompts prompts;
    ASSERT_TRUE(restoreStartingPitchers(game, prompts));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(textOf(game.visitor.pitcher.name), "Dh Ace");
    EXPECT_EQ(game.home.pitcher, game.home.players[0]); // the pitcher leading off
}

TEST_F(StartingPitcherTest, WithoutAHistoryTheLineupIsCheckedAgain) {
    game.visitorHistory.clear();
    RecordingPrompts prompts;
    prompts.yesNoAnswers = {true};
    prompts.pitcherAnswers = {0};
    ASSERT_TRUE(restoreStartingPitchers(game, prompts));
    EXPECT_EQ(textOf(game.visitor.pitcher.name), "Dh Ace");

    game.visitor.pitcher = GameDocument{}.visitor.pitcher;
    // Refusing the designated hitter leaves no way to a starter, and that failure is passed on to
    // the caller.
    prompts.yesNoAnswers = {false};
    EXPECT_FALSE(restoreStartingPitchers(game, prompts));
}

} // namespace
