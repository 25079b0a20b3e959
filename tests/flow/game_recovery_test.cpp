/*
 * Follows the recovery file through its life: written as each at-bat ends, removed by a save or by
 * stopping without one, and offered again by continueFromRecovery. The tests drive a ScoringLoop
 * through start, beginTurn, the play and endTurn, once in a child process that is killed midway.
 * The recovery path is derived from doc.fileName, so that name must be set before anything is
 * scored. The last test checks with plain text files when the offer is made.
 */
#include "data/game_file.h"
#include "flow/game_recovery.h"
#include "flow/game_save.h"
#include "flow/loop_fixture.h"
#include "support/recording_prompts.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty vector, which differs from any saved game.
std::vector<char> bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class GameRecoveryTest : public LoopFixture {
protected:
    GameRecoveryTest() {
        // The name comes first because the write and recovery() both depend on it. The check is an
        // EXPECT since ASSERT macros cannot be used in a constructor.
        doc.fileName = folder.file("opener.gam");
        // As New Game leaves it: written once, ready to score.
        EXPECT_TRUE(writeGameFile(doc, doc.fileName, values));
    }
    std::string recovery() const { return recoveryFileFor(doc.fileName); }

    TemporaryFolder folder;
};

// Scoring in a child process that is killed (SIGKILL) with a ball on the
// fourth batter: the game file is as it was, and the recovery file holds
// every at-bat stored before the kill.
TEST_F(GameRecoveryTest, AProgramKilledMidInningLosesOnlyTheAtBatOnShow) {
    const std::vector<char> savedGame = bytesOf(doc.fileName);
    // The child works on its own copies of doc and values, so the parent can learn of its scoring
    // from the files alone.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordingPrompts quiet; // walks and strikeouts ask nothing
        ScoringContext childContext{doc, values, quiet, sound, repaint};
        ScoringLoop scoring(childContext);
        scoring.start();
        for (const auto& play : std::vector<Presses>{walk, strikeOut, walk}) {
            scoring.beginTurn();
            play(scoring.session());
            scoring.endTurn(CurrentBatterResult::NextAtBat);
        }
        scoring.beginTurn();
        // No endTurn follows, so this ball belongs to an at-bat that was not stored.
        scoring.session().ball();
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure that the child died by the signal and did not reach _exit. SIGKILL cannot be
    // caught, so no destructor could tidy up or save on the way out.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // Scoring writes to the recovery file and must leave the game file byte for byte alone.
    EXPECT_EQ(bytesOf(doc.fileName), savedGame);

    prompts.yesNo = {true};
    ASSERT_TRUE(continueFromRecovery(doc.fileName, prompts));
    EXPECT_EQ(prompts.log.back().rfind("Recover Game?: ", 0), 0u);
    GameDocument resumed;
    ProgramValues later;
    later.settings.hitToOn = 0;
    ASSERT_TRUE(readGameFile(resumed, recovery(), true, later));
    // From here on the game goes under its own name again, not that of the recovery file.
    resumed.fileName = doc.fileName;
    ASSERT_EQ(resumed.visitorAtBats.size(), 3u);
    EXPECT_EQ(resumed.visitorAtBats[0].base, 2); // forced up by the second walk
    EXPECT_EQ(resumed.visitorAtBats[1].outCode, OutCode::StrikeOutSwinging);
    EXPECT_EQ(resumed.visitorAtBats[2].reachCode, ReachCode::BaseOnBalls);

    later.gameActive = 1;
    ScoringContext resumedContext{resumed, later, prompts, sound, repaint};
    ScoringLoop again(resumedContext);
    again.start();
    // One turn is begun and ended without a play before the fourth batter comes up.
    again.beginTurn();
    again.endTurn(CurrentBatterResult::NextAtBat);
    again.beginTurn();
    // The fourth batter comes up again with a fresh count: only his ball is
    // lost.
    EXPECT_TRUE(again.isNewAtBat());
    EXPECT_EQ(textOf(again.workingAtBat().batter.name), "Riv Batter 4");
    EXPECT_EQ(again.workingAtBat().balls, 0);
    // The one out comes from the second batter's stored strikeout.
    EXPECT_EQ(later.state.outs, 1);
}

TEST_F(GameRecoveryTest, KeptAfterEveryAtBatUntilSavedOrStopped) {
    loop.start();
    next(strikeOut);
    EXPECT_TRUE(std::filesystem::exists(recovery()));
    loop.beginTurn();
    ASSERT_TRUE(saveGame(loop));
    // A successful save removes the recovery file, as the game file now holds the same at-bats.
    EXPECT_FALSE(std::filesystem::exists(recovery()));
    // Ending the turn writes the file again, even though nothing was scored since the save.
    loop.endTurn(CurrentBatterResult::NextAtBat);
    EXPECT_TRUE(std::filesystem::exists(recovery()));
    // The game in the recovery file is the game as Save writes it.
    GameDocument kept;
    ProgramValues keptValues;
    ASSERT_TRUE(readGameFile(kept, recovery(), true, keptValues));
    EXPECT_EQ(kept.visitorAtBats, doc.visitorAtBats);
    // One at-bat is stored at index 0, so the next goes to index 1.
    EXPECT_EQ(keptValues.visitorIndex, 1);

    // Answering no to saving still counts as a finished stop: finish returns true and the recovery
    // file goes.
    prompts.yesNo = {false};
    turn(nothing, CurrentBatterResult::StopGame);
    EXPECT_TRUE(loop.finish());
    EXPECT_FALSE(std::filesystem::exists(recovery()));
}

TEST_F(GameRecoveryTest, AFailedSaveKeepsTheRecoveryFile) {
    loop.start();
    next(strikeOut);
    next(strikeOut);
    // The game file cannot be replaced: a folder stands in its place.
    std::filesystem::remove(doc.fileName);
    std::filesystem::create_directory(doc.fileName);
    // The first answer asks for the save, which fails, and the second declines what is asked next.
    // finish must then return false and keep the file, which holds the two strikeouts.
    prompts.yesNo = {true, false};
    turn(nothing, CurrentBatterResult::StopGame);
    EXPECT_FALSE(loop.finish());
    EXPECT_TRUE(std::filesystem::exists(recovery()));
}

// One arrangement of the two files and whether the question is expected. what also becomes the
// test's name, so it may hold just letters, digits and underscores.
struct OfferCase {
    const char* what;
    bool recoveryThere;
    bool gameThere;
    int recoveryAgeSeconds; // older than the game file by this much
    bool asked;
};

class RecoveryOfferTest : public testing::TestWithParam<OfferCase> {};

TEST_P(RecoveryOfferTest, AskedOnlyWhenTheRecoveryFileIsNewer) {
    const OfferCase& c = GetParam();
    TemporaryFolder folder;
    const std::string game = folder.file("game.gam");
    if (c.gameThere) {
        std::ofstream(game) << "game";
    }
    if (c.recoveryThere) {
        std::ofstream(recoveryFileFor(game)) << "recovery";
        if (c.recoveryAgeSeconds > 0) {
            // The recovery file is written after the game file and so is normally no older. Moving
            // it 60 seconds behind the game makes it stale. This needs the game file, as
            // last_write_time throws without one.
            std::filesystem::last_write_time(recoveryFileFor(game),
                                             std::filesystem::last_write_time(game) -
                                                 std::chrono::seconds(c.recoveryAgeSeconds));
        }
    }
    // Both answers are tried on the same files: the result is true only when the question was
    // asked and answered yes. The second round also shows that a yes leaves the recovery file in
    // place.
    for (const bool answer : {true, false}) {
        AnsweringPrompts prompts;
        if (c.asked) {
            prompts.yesNo = {answer};
        }
        EXPECT_EQ(continueFromRecovery(game, prompts), c.asked && answer);
        // Fails if a queued answer was not used, that is, if the expected question did not come.
        EXPECT_TRUE(prompts.allAnswered());
        EXPECT_EQ(prompts.log.size(), c.asked ? 1u : 0u);
    }
}

// In "GameGone" there is no game file to compare times with, and the recovery file is still
// offered.
INSTANTIATE_TEST_SUITE_P(Cases, RecoveryOfferTest,
                         testing::Values(OfferCase{"NoRecovery", false, true, 0, false},
                                         OfferCase{"Newer", true, true, 0, true},
                                         OfferCase{"Older", true, true, 60, false},
                                         OfferCase{"GameGone", true, false, 0, true}),
                         [](const auto& test) { return std::string(test.param.what); });

} // namespace
