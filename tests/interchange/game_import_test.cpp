#include "data/cp1252.h"
#include "interchange/event_file.h"
#include "interchange/event_teams.h"
#include "interchange/game_import.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

// The fixture is an excerpt of Retrosheet's 2019 event files; its NOTICE
// travels with it: "The information used here was obtained free of charge
// from and is copyrighted by Retrosheet. Interested parties may contact
// Retrosheet at "www.retrosheet.org"."

namespace {

const std::string kRetro = std::string(KVB_TEST_FIXTURES) + "/retro/";

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Seattle at Houston, 5 September 2019: thirteen innings, eleven pitchers
// for Seattle, a pinch runner and a double switch in the tenth, a stolen
// base, a sacrifice fly, a hit batter and a walk-off in the thirteenth.
class HoustonGame : public testing::Test {
protected:
    HoustonGame() {
        file = readEventFile(fileText(kRetro + "2019HOU.EVA"));
        teams = readTeamFile(fileText(kRetro + "TEAM2019"));
    }

    ImportedGame imported() {
        ImportedGame game;
        std::string error;
        EXPECT_TRUE(importGame(file.games.at(0), teams, game, tally, error)) << error;
        return game;
    }

    EventFile file;
    std::map<std::string, std::string> teams;
    ImportTally tally;
};

TEST_F(HoustonGame, EveryInningScoresItsRuns) {
    const ImportedGame game = imported();
    const GameDocument& document = game.document;
    EXPECT_EQ(textOf(document.visitor.header.name), "Seattle Mariners");
    EXPECT_EQ(textOf(document.home.header.name), "Houston Astros");
    const std::array<int, 13> visitors = {5, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    const std::array<int, 13> home = {0, 1, 2, 0, 0, 2, 0, 3, 0, 0, 0, 1, 2};
    for (std::size_t inning = 0; inning < visitors.size(); ++inning) {
        EXPECT_EQ(document.innings[inning].visitor.runs, visitors[inning]) << inning + 1;
        EXPECT_EQ(document.innings[inning].home.runs, home[inning]) << inning + 1;
    }
    EXPECT_EQ(document.visitorRuns, 9);
    EXPECT_EQ(document.homeRuns, 11);
    EXPECT_EQ(textOf(document.winningPitcher.name), "Josh James");
    EXPECT_EQ(textOf(document.losingPitcher.name), "Matt Wisler");
    EXPECT_EQ(tally.games, 1);
}

TEST_F(HoustonGame, SubstitutionsAreLineupChangesAtTheirInning) {
    const ImportedGame game = imported();
    const LineupHistory& history = game.document.visitorHistory;
    auto entered = [&history](const std::string& name) {
        for (const Player& player : history) {
            if (textOf(player.name) == name) {
                return player;
            }
        }
        return Player{};
    };
    // Shed Long ran for Omar Narvaez in the top of the tenth.
    const Player runner = entered("Shed Long");
    EXPECT_EQ(runner.position, PositionCode::PinchRunner);
    EXPECT_EQ(runner.entryInning, 9);
    EXPECT_EQ(runner.entryTop, 1);
    // Austin Nola moved behind the plate for the bottom of the tenth.
    int nolaEntries = 0;
    for (const Player& player : history) {
        if (textOf(player.name) == "Austin Nola") {
            ++nolaEntries;
            if (player.entryInning == 9) {
                EXPECT_EQ(player.position, PositionCode::Catcher);
                EXPECT_EQ(player.entryTop, 0);
            }
        }
    }
    EXPECT_EQ(nolaEntries, 2);
    // Seattle's last pitcher is its pitcher at the end.
    EXPECT_EQ(textOf(game.document.visitor.pitcher.name), "Matt Wisler");
}

TEST_F(HoustonGame, TheStolenBaseAndTheSacrificeFlyAreRecorded) {
    const ImportedGame game = imported();
    bool stolen = false;
    for (const AtBat& atBat : game.document.visitorAtBats) {
        // Dylan Moore singled to lead off the ninth and stole second.
        if (textOf(atBat.batter.name) == "Dylan Moore" && atBat.inning == 8) {
            EXPECT_EQ(atBat.advanceCodes[0], AdvanceCode::StolenBase);
            stolen = true;
        }
    }
    EXPECT_TRUE(stolen);
    bool sacrifice = false;
    for (const AtBat& atBat : game.document.homeAtBats) {
        if (atBat.outCode == OutCode::SacrificeFly) {
            EXPECT_EQ(textOf(atBat.batter.name), "Michael Brantley");
            EXPECT_EQ(atBat.rbi, 1);
            sacrifice = true;
        }
    }
    EXPECT_TRUE(sacrifice);
}

// A file with the game twice: the first copy spoilt as the case says, the
// second as it is. The spoilt game is refused naming its line, the good one
// still comes in.
struct BadGameCase {
    const char* what;
    std::string (*spoil)(const std::string& game);
    const char* message;
};

std::string replaced(const std::string& text, const std::string& from, const std::string& to) {
    std::string result = text;
    result.replace(result.find(from), from.size(), to);
    return result;
}

class BadGames : public testing::TestWithParam<BadGameCase> {};

TEST_P(BadGames, AreRefusedAndTheGoodOnesStillImported) {
    const std::string game = fileText(kRetro + "2019HOU.EVA");
    const EventFile file = readEventFile(GetParam().spoil(game) + game);
    ASSERT_TRUE(file.error.empty()) << file.error;
    ASSERT_EQ(file.games.size(), 2u);
    ImportTally tally;
    ImportedGame imported;
    std::string error;
    EXPECT_FALSE(importGame(file.games[0], {}, imported, tally, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    EXPECT_EQ(tally.games, 0);
    EXPECT_TRUE(importGame(file.games[1], {}, imported, tally, error)) << error;
    EXPECT_EQ(tally.games, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Input, BadGames,
    testing::Values(
        BadGameCase{"unreadable play",
                    [](const std::string& g) { return replaced(g, "HR/89/F", "HQ/89/F"); },
                    "cannot be read"},
        BadGameCase{"cut off", [](const std::string& g) { return g.substr(0, g.find("play,7,0")); },
                    "cut off"},
        BadGameCase{"long name",
                    [](const std::string& g) {
                        return replaced(g, "\"Jose Altuve\"", "\"Jose Carlos Altuve Linares Jr\"");
                    },
                    "cannot be stored"},
        BadGameCase{"runner who is not there",
                    [](const std::string& g) { return replaced(g, "CFX,S7/L", "CFX,S7/L.3-H"); },
                    "where nobody stands"}));

TEST(EventFiles, TextThatIsNoEventFileIsRefused) {
    EXPECT_FALSE(readEventFile("name,position\nSam Reyes,4\n").error.empty());
    EXPECT_FALSE(readEventFile("").error.empty());
    const EventFile file = readEventFile("id,X\nplay,1,0,a,00,,S9\nwhat,1\n");
    ASSERT_EQ(file.games.size(), 1u);
    EXPECT_EQ(file.games[0].error, "line 3: 'what' is not a record of an event file");
}

} // namespace
