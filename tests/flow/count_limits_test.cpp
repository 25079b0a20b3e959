/*
 * Fills at-bat lists, rosters and lineup histories to the limit and one past it. The first test
 * plays through the scoring loop and then saves, while the others call the appends and the file
 * writers directly. To get past the limit they resize the vectors themselves, since the appends
 * would refuse.
 */
#include "data/game_file.h"
#include "data/team_file.h"
#include "flow/game_save.h"
#include "flow/loop_fixture.h"

#include <algorithm>
#include <fstream>

// A count word holds 32,767: an append that would pass it is stopped with a
// message, and what is saved is the game as it was, which reads back.

namespace {

class CountLimitsTest : public LoopFixture {
protected:
    // Counts over the whole log, so the number adds up across turns and an exact match of the text
    // is needed.
    int gameFullMessages() const {
        return static_cast<int>(std::count(prompts.log.begin(), prompts.log.end(), kGameFull));
    }
    static constexpr const char* kGameFull =
        "Game Full: No more at-bats fit in this game: a game file holds at most 32767 for each "
        "team. This at-bat is not stored.";
    TemporaryFolder folder;
};

TEST_F(CountLimitsTest, TheAtBatPastTheLimitIsNotStoredAndTheGameSaves) {
    const std::string path = folder.file("full.gam");
    doc.fileName = path;
    // One finished out serves as filler for the whole list.
    const AtBat out = [this] {
        AtBat atBat = atBatIn(0, doc.visitor.players[0]);
        atBat.isOut = 1;
        atBat.outCode = OutCode::FlyOut;
        AppendAction(atBat, ScoringAction::Out);
        return atBat;
    }();
    // These three values must agree: 32766 at-bats are stored, the last has index 32765, and the
    // next one goes to index 32766.
    doc.visitorAtBats.assign(kMaxAtBats - 1, out);
    doc.innings[0].visitor.lastAtBat = static_cast<int16_t>(kMaxAtBats - 2);
    values.visitorIndex = static_cast<int16_t>(kMaxAtBats - 1);
    loop.start();

    next(strikeOut); // the last at-bat that fits
    ASSERT_EQ(doc.visitorAtBats.size(), kMaxAtBats);
    EXPECT_EQ(gameFullMessages(), 0);
    next(strikeOut); // one too many
    // The refused at-bat must neither grow the list nor push out an earlier entry.
    EXPECT_EQ(doc.visitorAtBats.size(), kMaxAtBats);
    EXPECT_EQ(gameFullMessages(), 1);

    loop.beginTurn();
    // A full game is still a valid one: the count of 32767 fits its word and must read back.
    ASSERT_TRUE(saveGame(loop));
    GameDocument read;
    ProgramValues readValues;
    ASSERT_TRUE(readGameFile(read, path, true, readValues));
    EXPECT_EQ(read.visitorAtBats.size(), kMaxAtBats);
}

TEST(CountLimits, AppendsStopAtTheLimit) {
    GameDocument doc;
    bool skip = false;
    doc.homeAtBats.resize(kMaxAtBats);
    EXPECT_EQ(doc.appendHomeAtBat(AtBat{}, skip), AppendResult::Full);
    EXPECT_EQ(doc.homeAtBats.size(), kMaxAtBats);
    // The limit applies to each team, so a full home list does not stop a visiting at-bat.
    EXPECT_EQ(doc.appendVisitorAtBat(AtBat{}, skip), AppendResult::Appended);

    Team team;
    // One place is left: the first addPlayer takes it and the second returns false without growing
    // the roster.
    team.players.resize(static_cast<std::size_t>(kMaxRosterSize) - 1);
    EXPECT_TRUE(team.addPlayer(Player{}));
    EXPECT_FALSE(team.addPlayer(Player{}));
    EXPECT_EQ(team.players.size(), static_cast<std::size_t>(kMaxRosterSize));
}

// What a count word cannot hold is never written: the old file stays.
TEST(CountLimits, TheWritersRefuseWhatTheReadersWould) {
    TemporaryFolder folder;
    const std::string game = folder.file("game.gam");
    GameDocument doc = threeAtBatGame();
    // A good file has to exist first, so that the refused write has something it could damage.
    ASSERT_TRUE(writeGameFile(doc, game, scoringValues()));
    doc.visitorHistory.resize(kMaxLineupEntries + 1);
    const FileResult refused = writeGameFile(doc, game, scoringValues());
    EXPECT_EQ(refused.reason(), "Could not save " + game +
                                    ": it holds 32768 at-bats, lineup entries or players of one "
                                    "team, more than a game file can count (32767).");
    GameDocument read;
    ProgramValues values;
    ASSERT_TRUE(readGameFile(read, game, false, values));
    // Compared with a newly built game, because doc now holds the oversized history.
    EXPECT_EQ(read.visitorHistory, threeAtBatGame().visitorHistory);

    const std::string teamPath = folder.file("team.tem");
    Team team = nineManTeam("Harbor Cats");
    // Set by resize, as addPlayer would stop at 32767.
    team.players.resize(static_cast<std::size_t>(kMaxRosterSize) + 1);
    EXPECT_EQ(writeTeamFile(team, teamPath).reason(),
              "Could not save " + teamPath +
                  ": its roster holds 32768 players, more than a team file can count (32767).");
    // With no earlier file at this path, a refusal must not leave a new one either.
    EXPECT_FALSE(std::filesystem::exists(teamPath));
}

} // namespace
