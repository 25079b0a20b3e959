/*
 * Runs the end of a game on small at-bat lists and checks the run totals and the winning, save and
 * losing pitchers that it stores. The runs are counted from the at-bats, and the team ahead
 * decides whose pitchers are listed. Dialog answers are queued in prompts.gameOver, and the rows
 * offered are recorded in prompts.shownRows. A tie gives a message instead of a choice.
 */
#include "flow/game_over.h"
#include "flow/loop_fixture.h"

namespace {

class GameOverTest : public LoopFixture {
protected:
    // Each test starts with the visitors ahead 1 to 0 in inning 0.
    GameOverTest() {
        doc.visitorAtBats = {runAt(0, doc.visitor.players[0])};
        doc.homeAtBats = {atBatIn(0, doc.home.players[0])};
    }
    // A run for the batter's team in `inning`.
    static AtBat runAt(int inning, const Player& batter) {
        AtBat atBat = atBatIn(inning, batter);
        atBat.onBase = 1;
        atBat.base = 4;
        atBat.scored = 1;
        return atBat;
    }
    Player pitcher(const std::string& name, int uniform) {
        return makePlayer(name, uniform, PositionCode::Pitcher, 0);
    }
};

TEST_F(GameOverTest, TheWinnersPitchersInTheOrderTheyPitched) {
    const Player a = pitcher("Ace Arm", 21);
    const Player b = pitcher("Bo Bullpen", -1);
    doc.homeAtBats.resize(4, atBatIn(0, doc.home.players[1]));
    // The visitors' pitchers are recorded on the home at-bats they faced. Equal neighbours merge,
    // but a return counts again: a, a, b, a gives the three rows a, b, a.
    const Player order[] = {a, a, b, a};
    for (std::size_t i = 0; i < 4; ++i) {
        doc.homeAtBats[i].pitcher = order[i];
    }
    doc.visitorAtBats[0].pitcher = pitcher("Loser Lu", 5);
    // Row 0 of the winners' list, row 1 of the save list and no losing pitcher, which is stored as
    // "None".
    prompts.gameOver = {GameOverChoice{0, 1, std::nullopt}};
    runGameOver(context);
    EXPECT_EQ(doc.visitorRuns, 1);
    EXPECT_EQ(doc.homeRuns, 0);
    ASSERT_EQ(prompts.shownRows.size(), 3u);
    EXPECT_EQ(prompts.shownRows[0],
              (std::vector<std::string>{"#21, Ace Arm", "#00, Bo Bullpen", "#21, Ace Arm"}));
    // The save list lacks the first row of the winners' list, so its row numbers run one behind.
    EXPECT_EQ(prompts.shownRows[1], (std::vector<std::string>{"#00, Bo Bullpen", "#21, Ace Arm"}));
    EXPECT_EQ(prompts.shownRows[2], (std::vector<std::string>{"#5, Loser Lu"}));
    EXPECT_EQ(doc.winningPitcher, a);
    // Save row 1 is the winners' third pitcher.
    EXPECT_EQ(doc.savePitcher, a);
    EXPECT_EQ(textOf(doc.losingPitcher.name), "None");
}

TEST_F(GameOverTest, ATieCreditsNobody) {
    // This run makes it 1 to 1.
    doc.homeAtBats = {runAt(0, doc.home.players[0])};
    doc.winningPitcher = pitcher("Someone", 1);
    runGameOver(context);
    EXPECT_EQ(prompts.log, std::vector<std::string>{
                               "The Teams Tied!: Can't select Winner and Losing Pitchers."});
    EXPECT_EQ(textOf(doc.winningPitcher.name), "None");
    // Just the name is replaced by "None": the earlier uniform number 1 stays.
    EXPECT_EQ(doc.winningPitcher.uniformNumber, 1);
    EXPECT_EQ(textOf(doc.savePitcher.name), "None");
    EXPECT_EQ(textOf(doc.losingPitcher.name), "None");
}

TEST_F(GameOverTest, RunsCountUpToTheFirstOpenVisitingHalf) {
    // Closes the top of inning 0, so inning 1 is the first with an open top. Counting all three
    // home runs would give 3 to 1 instead of a tie.
    doc.innings[0].visitor.closed = 1;
    doc.homeAtBats = {runAt(1, doc.home.players[0]), runAt(2, doc.home.players[1]),
                      runAt(2, doc.home.players[2])};
    runGameOver(context);
    // Inning 2 lies after the open top of inning 1: its runs are not counted.
    EXPECT_EQ(doc.homeRuns, 1);
    EXPECT_EQ(doc.visitorRuns, 1);
    EXPECT_EQ(prompts.log, std::vector<std::string>{
                               "The Teams Tied!: Can't select Winner and Losing Pitchers."});
}

TEST_F(GameOverTest, ClosingTheDialogStoresNothing) {
    doc.winningPitcher = pitcher("Kept", 9);
    // An empty answer stands for a closed dialog. The earlier winner must stay and not turn into
    // "None".
    prompts.gameOver.push_back(std::nullopt);
    runGameOver(context);
    EXPECT_EQ(textOf(doc.winningPitcher.name), "Kept");
}

} // namespace
