#include "box/box_score.h"
#include "data/cp1252.h"
#include "data/game_file.h"
#include "interchange/event_file.h"
#include "interchange/event_teams.h"
#include "interchange/game_export.h"
#include "interchange/game_import.h"
#include "retro_fixture.h"
#include "scoring/turn_of_out.h"
#include "small_game.h"
#include "stats/accumulate.h"
#include "stats/stats_fixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// One line of the box score Chadwick's cwbox makes of the game: batting
// AB R H 2B 3B HR RBI BB SO SB, pitching outs H R ER BB SO HR BF.
template <std::size_t N> struct BoxLine {
    const char* name;
    std::array<int, N> line;
};

const std::vector<BoxLine<10>> kSeattleBatting = {
    {"Dylan Moore", {5, 1, 2, 1, 0, 0, 0, 1, 1, 1}},
    {"Dee Gordon", {6, 2, 2, 0, 0, 0, 0, 0, 1, 1}},
    {"Austin Nola", {6, 3, 3, 1, 0, 2, 5, 0, 1, 0}},
    {"Kyle Seager", {6, 2, 2, 0, 0, 2, 3, 0, 2, 0}},
    {"Tom Murphy", {4, 1, 2, 0, 0, 0, 0, 0, 0, 0}},
    {"Mallex Smith", {2, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Daniel Vogelbach", {3, 0, 0, 0, 0, 0, 0, 2, 0, 0}},
    {"Shed Long", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Tim Lopes", {4, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Keon Broxton", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Omar Narvaez", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Ryan Court", {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Jake Fraley", {6, 0, 1, 0, 0, 0, 1, 0, 2, 0}},
    {"Braden Bishop", {6, 0, 0, 0, 0, 0, 0, 0, 3, 0}},
};
const std::vector<BoxLine<10>> kHoustonBatting = {
    {"Jose Altuve", {6, 2, 2, 0, 1, 0, 2, 1, 2, 0}},
    {"Michael Brantley", {6, 1, 2, 0, 0, 1, 3, 0, 1, 0}},
    {"Alex Bregman", {6, 0, 1, 1, 0, 0, 2, 0, 1, 0}},
    {"Yordan Alvarez", {5, 1, 0, 0, 0, 0, 0, 1, 2, 0}},
    {"Yulieski Gurriel", {4, 0, 1, 1, 0, 0, 0, 2, 1, 0}},
    {"Myles Straw", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Martin Maldonado", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Aledmys Diaz", {5, 0, 0, 0, 0, 0, 0, 1, 2, 0}},
    {"Kyle Tucker", {6, 1, 2, 0, 0, 1, 2, 0, 1, 0}},
    {"Robinson Chirinos", {3, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
    {"Abraham Toro", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Josh Reddick", {3, 3, 3, 0, 0, 1, 1, 1, 0, 0}},
    {"Jake Marisnick", {1, 1, 0, 0, 0, 0, 0, 1, 1, 0}},
};
const std::vector<BoxLine<8>> kSeattlePitching = {
    {"Marco Gonzales", {16, 7, 5, 4, 5, 0, 2, 27}}, {"Austin Adams", {2, 1, 0, 0, 0, 0, 0, 3}},
    {"Taylor Guilbeau", {1, 0, 0, 0, 0, 0, 0, 1}},  {"Anthony Bass", {3, 0, 2, 2, 1, 1, 0, 5}},
    {"Sam Tuivailala", {2, 1, 1, 1, 0, 0, 0, 3}},   {"Dan Altavilla", {3, 0, 0, 0, 0, 3, 0, 3}},
    {"Matt Magill", {3, 0, 0, 0, 0, 2, 0, 3}},      {"Zac Grotz", {6, 1, 1, 1, 1, 4, 0, 8}},
    {"Matt Wisler", {1, 1, 2, 2, 1, 1, 1, 3}},
};
const std::vector<BoxLine<8>> kHoustonPitching = {
    {"Wade Miley", {0, 5, 5, 5, 1, 0, 1, 6}},     {"Cy Sneed", {9, 3, 2, 2, 0, 4, 1, 12}},
    {"Jose Urquidy", {12, 2, 1, 1, 1, 0, 1, 15}}, {"Joe Biagini", {3, 0, 0, 0, 0, 2, 0, 3}},
    {"Joe Smith", {2, 1, 0, 0, 0, 1, 0, 3}},      {"Roberto Osuna", {4, 0, 0, 0, 1, 3, 0, 5}},
    {"Hector Rondon", {3, 0, 0, 0, 0, 0, 0, 3}},  {"Josh James", {6, 1, 1, 1, 0, 5, 1, 7}},
};

// Detroit at Boston, 23 April 2019 (the first game of two): a caught
// stealing, Boston's pinch hitter, its catcher and its pitcher taking the
// places of the designated hitter and the pinch hitter in the ninth, and
// Detroit's pinch runner. In the eighth Stumpf gave up a single to Devers and
// left; Devers was forced out on Alcantara's double play, so that out is
// Alcantara's (the pitcher on the mound), not Stumpf's (the pitcher of
// Devers's own at-bat).
const std::vector<BoxLine<10>> kDetroitBatting = {
    {"Jeimer Candelario", {4, 1, 0, 0, 0, 0, 0, 1, 3, 0}},
    {"Nick Castellanos", {5, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
    {"Miguel Cabrera", {4, 0, 2, 1, 0, 0, 1, 1, 0, 0}},
    {"Brandon Dixon", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Niko Goodrum", {3, 2, 0, 0, 0, 0, 0, 2, 2, 1}},
    {"Dustin Peterson", {5, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
    {"Ronny Rodriguez", {4, 2, 3, 2, 0, 1, 2, 0, 1, 0}},
    {"Josh Harrison", {4, 1, 2, 1, 0, 0, 2, 0, 1, 0}},
    {"Grayson Greiner", {3, 1, 2, 0, 0, 1, 2, 1, 1, 0}},
    {"JaCoby Jones", {4, 0, 1, 0, 0, 0, 0, 0, 2, 0}},
};
const std::vector<BoxLine<10>> kBostonBatting = {
    {"Andrew Benintendi", {3, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
    {"Mookie Betts", {4, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
    {"J.D. Martinez", {4, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
    {"Xander Bogaerts", {4, 2, 2, 0, 0, 2, 2, 0, 0, 0}},
    {"Steve Pearce", {2, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Mitch Moreland", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Michael Chavis", {4, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {"Christian Vazquez", {2, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
    {"Tzu-Wei Lin", {3, 1, 1, 1, 0, 0, 0, 0, 1, 0}},
    {"Sandy Leon", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Rafael Devers", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"Bobby Poyner", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
const std::vector<BoxLine<8>> kDetroitPitching = {
    {"Matt Boyd", {21, 3, 3, 3, 2, 3, 1, 26}},
    {"Daniel Stumpf", {1, 1, 0, 0, 0, 1, 0, 2}},
    {"Victor Alcantara", {2, 0, 0, 0, 0, 0, 0, 1}},
    {"Drew VerHagen", {3, 1, 1, 1, 0, 2, 1, 4}},
};
const std::vector<BoxLine<8>> kBostonPitching = {
    {"Chris Sale", {15, 5, 2, 2, 2, 10, 1, 22}},   {"Heath Hembree", {2, 2, 1, 1, 1, 0, 1, 4}},
    {"Tyler Thornburg", {4, 0, 0, 0, 0, 2, 0, 4}}, {"Colten Brewer", {3, 3, 3, 3, 1, 0, 0, 6}},
    {"Bobby Poyner", {3, 2, 1, 1, 1, 0, 0, 5}},
};

std::array<int, 10> battingLine(const BattingStats& row) {
    return {row.AB, row.R,   row.H,  row.doubles, row.triples,
            row.HR, row.RBI, row.BB, row.SO,      row.SB};
}

std::array<int, 8> pitchingLine(const PitchingStats& row) {
    return {row.outs, row.H, row.R, row.ER, row.BB, row.SO, row.HR, row.BF};
}

// The season statistics of one club over the imported game.
StatsContext statisticsOf(const GameDocument& game, const char* club) {
    StatsContext context;
    setText(context.teamName, club);
    accumulateDocument(context, game, 1);
    finishStatistics(context);
    return context;
}

template <typename Row, std::size_t N, typename Line>
void expectBox(const std::vector<Row>& rows, const std::vector<BoxLine<N>>& box, Line lineOf) {
    for (const BoxLine<N>& expected : box) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&expected](const Row& r) {
            return textOf(r.name) == expected.name;
        });
        ASSERT_NE(row, rows.end()) << expected.name;
        EXPECT_EQ(lineOf(*row), expected.line) << expected.name;
    }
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

TEST_F(HoustonGame, StatisticsGiveTheBoxScore) {
    const ImportedGame game = imported();
    for (const auto& [club, batting, pitching] :
         {std::tuple{"Seattle Mariners", &kSeattleBatting, &kSeattlePitching},
          std::tuple{"Houston Astros", &kHoustonBatting, &kHoustonPitching}}) {
        const StatsContext stats = statisticsOf(game.document, club);
        expectBox(stats.batting, *batting, battingLine);
        expectBox(stats.pitching, *pitching, pitchingLine);
    }
}

TEST(BostonGame, CaughtStealingAndTheLostDesignatedHitter) {
    const EventFile file = readEventFile(fileText(kRetro + "2019BOS.EVA"));
    ImportedGame game;
    ImportTally tally;
    std::string error;
    ASSERT_TRUE(importGame(file.games.at(0), readTeamFile(fileText(kRetro + "TEAM2019")), game,
                           tally, error))
        << error;
    for (const auto& [club, batting, pitching] :
         {std::tuple{"Detroit Tigers", &kDetroitBatting, &kDetroitPitching},
          std::tuple{"Boston Red Sox", &kBostonBatting, &kBostonPitching}}) {
        const StatsContext stats = statisticsOf(game.document, club);
        expectBox(stats.batting, *batting, battingLine);
        expectBox(stats.pitching, *pitching, pitchingLine);
    }
    // A Detroit runner was thrown out stealing second, 2-4, in the sixth.
    const auto caught =
        std::find_if(game.document.visitorAtBats.begin(), game.document.visitorAtBats.end(),
                     [](const AtBat& atBat) { return atBat.outCode == OutCode::CaughtStealing; });
    ASSERT_NE(caught, game.document.visitorAtBats.end());
    EXPECT_EQ(caught->inning, 5);
    EXPECT_EQ(caught->fielderCount, 2);
    // Poyner bats ninth: Boston has no designated hitter any more.
    EXPECT_EQ(game.document.home.usesDesignatedHitter, 0);
    EXPECT_EQ(textOf(game.document.home.pitcher.name), "Bobby Poyner");
    EXPECT_EQ(game.document.home.pitcher.battingOrder, 9);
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

// Oakland at Anaheim, 25 September 2019 (the second game of 2019ANA.EVA):
// in the sixth Grossman was announced to bat for Oakland's ninth place, a
// pitching change followed and Murphy batted for Grossman before a pitch; in
// the seventh Bour and Smith did the same for Anaheim. Retrosheet writes a
// comment between those sub records; without it they stand in one visit to
// Lineup Changes, and the history must be the same either way.
TEST(AnaheimGame, APinchHitterReplacedBeforeAPitchEntersAtHisInning) {
    const std::map<std::string, std::string> teams = readTeamFile(fileText(kRetro + "TEAM2019"));
    const std::string text = fileText(kRetro + "2019ANA.EVA");
    std::string uncommented;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("com,", 0) != 0) {
            uncommented += line + "\n";
        }
    }
    ImportTally tally;
    std::string error;
    ImportedGame commented;
    ASSERT_TRUE(importGame(readEventFile(text).games.at(1), teams, commented, tally, error))
        << error;
    ImportedGame bare;
    ASSERT_TRUE(importGame(readEventFile(uncommented).games.at(1), teams, bare, tally, error))
        << error;
    for (const auto& [history, name, inning, top] :
         {std::tuple{&bare.document.visitorHistory, "Robbie Grossman", 5, 1},
          std::tuple{&bare.document.visitorHistory, "Sean Murphy", 5, 1},
          std::tuple{&bare.document.homeHistory, "Justin Bour", 6, 0},
          std::tuple{&bare.document.homeHistory, "Kevan Smith", 6, 0}}) {
        const auto entry = std::find_if(history->begin(), history->end(),
                                        [&](const Player& p) { return textOf(p.name) == name; });
        ASSERT_NE(entry, history->end()) << name;
        EXPECT_EQ(entry->position, PositionCode::PinchHitter) << name;
        EXPECT_EQ(entry->battingOrder, 9) << name;
        EXPECT_EQ(entry->entryInning, inning) << name;
        EXPECT_EQ(entry->entryTop, top) << name;
    }
    EXPECT_EQ(bare.document.visitorHistory, commented.document.visitorHistory);
    EXPECT_EQ(bare.document.homeHistory, commented.document.homeHistory);
}

ImportedGame importedSmall(const std::string& text) {
    const EventFile file = readEventFile(text);
    EXPECT_TRUE(file.error.empty()) << file.error;
    ImportedGame game;
    ImportTally tally;
    std::string error;
    EXPECT_TRUE(!file.games.empty() && importGame(file.games[0], {}, game, tally, error)) << error;
    return game;
}

// The visitors' `plays` after a leadoff ground out (or `leadoff`), the
// home side going down in order: the game as imported and as read back from its export.
std::array<GameDocument, 2>
importedAndReadBack(const std::string& plays,
                    const std::string& leadoff = "play,1,0,v1,00,X,63/G\n") {
    const ImportedGame game = importedSmall(smallGame(
        leadoff + plays + "play,1,1,h1,00,X,63/G\nplay,1,1,h2,00,X,63/G\nplay,1,1,h3,00,X,63/G\n"));
    return {game.document, importedSmall(exportGame(game.document)).document};
}

// A fielder's putouts and assists, as counted by hand.
struct FieldingCredit {
    const char* fielder;
    int putouts;
    int assists;
};

void expectFieldingCredits(const StatsContext& stats,
                           std::initializer_list<FieldingCredit> credits) {
    for (const FieldingCredit& c : credits) {
        SCOPED_TRACE(c.fielder);
        EXPECT_EQ(rowNamed(stats.batting, c.fielder).PO, c.putouts);
        EXPECT_EQ(rowNamed(stats.batting, c.fielder).A, c.assists);
    }
}

// A reliever who came in before the batter's first pitch walks him: the
// walk is his, though a no-play record (an ejection) written after the
// change already shows the pitches he threw. The pitcher replaced behind
// in the count is charged only when the count was his.
TEST(SmallGames, AWalkGoesToThePitcherWhoseCountItWas) {
    const struct {
        const char* records;
        const char* charged;
    } cases[] = {
        {"play,1,0,v2,00,,NP\nsub,hr,\"Hom Relief\",1,1,1\nplay,1,0,v2,21,BBC,NP\n"
         "play,1,0,v2,31,.BBCB,W\n",
         "Hom Relief"},
        {"play,1,0,v2,21,BBC,NP\nsub,hr,\"Hom Relief\",1,1,1\nplay,1,0,v2,31,BBC.B,W\n",
         "Hom Player 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        const ImportedGame game =
            importedSmall(smallGame(std::string("play,1,0,v1,00,X,63/G\n") + c.records +
                                    "play,1,0,v3,00,X,63/G\nplay,1,0,v4,00,X,63/G\n"));
        const StatsContext stats = statisticsOf(game.document, "HOM");
        EXPECT_EQ(rowNamed(stats.pitching, c.charged).BB, 1);
        EXPECT_EQ(stats.pitching.back().BB, 1);
    }
}

// A bunt on which the pitcher tried for the runner going to second and
// everyone was safe is a sacrifice, not an at-bat (rule 9.08(a)): it comes
// in as a sacrifice with no error charged, and the run the runner scores
// later is earned. Read back from the export, it is the same.
TEST(SmallGames, ASacrificeBuntOnAFieldersChoiceIsNoAtBat) {
    const ImportedGame game = importedSmall(
        smallGame("play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,X,FC1/BG/SH.1-2\n"
                  "play,1,0,v3,00,X,D8/F.2-H;1-H\nplay,1,0,v4,00,X,63/G\n"
                  "play,1,0,v5,00,X,63/G\nplay,1,0,v6,00,X,63/G\nplay,1,1,h1,00,X,63/G\n"
                  "play,1,1,h2,00,X,63/G\nplay,1,1,h3,00,X,63/G\n"));
    for (const GameDocument& document :
         {game.document, importedSmall(exportGame(game.document)).document}) {
        const StatsContext stats = statisticsOf(document, "VIS");
        const BattingStats& bunter = rowNamed(stats.batting, "Vis Player 2");
        EXPECT_EQ(bunter.AB, 0);
        EXPECT_EQ(bunter.SAC, 1);
        EXPECT_EQ(bunter.R, 1);
        EXPECT_EQ(bunter.RE, 0);
        const StatsContext home = statisticsOf(document, "HOM");
        EXPECT_EQ(rowNamed(home.pitching, "Hom Player 1").ER, 2);
        EXPECT_EQ(rowNamed(home.batting, "Hom Player 1").E, 0);
    }
}

// A runner forced out on a double play keeps the fielders who put him out
// (64(1)3: the runner 6-4, the batter 4-3), and each fielder is credited
// once: the shortstop an assist, the second baseman a putout and an assist,
// the first baseman a putout.
TEST(SmallGames, ARunnerForcedOutOnADoublePlayKeepsHisFielders) {
    const ImportedGame game =
        importedSmall(smallGame("play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,X,64(1)3/GDP\n"
                                "play,1,0,v3,00,X,8/F\n" +
                                std::string("play,1,1,h1,00,X,63/G\nplay,1,1,h2,00,X,63/G\n"
                                            "play,1,1,h3,00,X,63/G\n")));
    const std::vector<AtBat>& visitors = game.document.visitorAtBats;
    ASSERT_GE(visitors.size(), 2u);
    const auto positions = [](const AtBat& atBat) {
        std::vector<PositionCode> chain;
        for (int i = 0; i < atBat.fielderCount; ++i) {
            chain.push_back(atBat.fielders[static_cast<std::size_t>(i)].position);
        }
        return chain;
    };
    EXPECT_EQ(positions(visitors[0]),
              (std::vector<PositionCode>{PositionCode::ShortStop, PositionCode::Second}));
    EXPECT_EQ(positions(visitors[1]),
              (std::vector<PositionCode>{PositionCode::Second, PositionCode::First}));
    const StatsContext home = statisticsOf(game.document, "HOM");
    expectFieldingCredits(home,
                          {{"Hom Player 6", 0, 1}, {"Hom Player 4", 1, 1}, {"Hom Player 3", 1, 0}});
}

// A wild pitch that moves two runners, or one runner two bases, is one
// wild pitch (rule 9.13); so is a passed ball or a balk. The runners who
// move on a misplay already charged carry its "previous" code, and the
// export writes the move as one play again.
TEST(SmallGames, AWildPitchThatMovesTwoRunnersIsOneWildPitch) {
    const std::string home = "play,1,1,h1,00,X,63/G\nplay,1,1,h2,00,X,63/G\n"
                             "play,1,1,h3,00,X,63/G\n";
    const struct {
        const char* play;
        int wildPitches;
        int balks;
    } cases[] = {{"WP.2-3;1-2", 1, 0}, {"WP.1-3", 1, 0}, {"BK.2-3;1-2", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        const bool second = std::string(c.play).find("2-3") != std::string::npos;
        const ImportedGame game = importedSmall(
            smallGame(std::string(second ? "play,1,0,v1,00,X,D8/F\n" : "play,1,0,v1,00,X,63/G\n") +
                      "play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,B," + c.play +
                      "\nplay,1,0,v3,10,BX,63/G\nplay,1,0,v4,00,X,8/F\n" +
                      (second ? "play,1,0,v5,00,X,8/F\n" : "") + home));
        for (const GameDocument& document :
             {game.document, importedSmall(exportGame(game.document)).document}) {
            const StatsContext stats = statisticsOf(document, "HOM");
            EXPECT_EQ(rowNamed(stats.pitching, "Hom Player 1").WP, c.wildPitches);
            EXPECT_EQ(rowNamed(stats.pitching, "Hom Player 1").BK, c.balks);
            EXPECT_EQ(document.visitorAtBats[1].base, second ? 2 : 3);
        }
    }
}

// A batter's out between the runner's reaching and his double play, by the
// same pitcher (a pop-up to second, then 64(1)3): the runner's putout is
// still the double play's, so the second baseman is not credited its relay
// twice.
TEST(SmallGames, ADoublePlayAfterAnotherOutCreditsEachFielderOnce) {
    const ImportedGame game = importedSmall(
        smallGame("play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,X,4/P\nplay,1,0,v3,00,X,64(1)3/GDP\n"
                  "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
    const StatsContext home = statisticsOf(game.document, "HOM");
    expectFieldingCredits(home,
                          {{"Hom Player 6", 0, 1}, {"Hom Player 4", 2, 1}, {"Hom Player 3", 1, 0}});
}

// A third strike the catcher did not hold, the batter thrown out at first
// (K23): the catcher has the assist and the first baseman the putout; one
// the batter was put out on by another fielder (K1: the pitcher) is that
// fielder's putout. The pitcher has his strikeout and the count its three
// strikes, also when read back from the export.
TEST(SmallGames, AStrikeoutThrownOutAtFirstCreditsTheThrow) {
    const struct {
        const char* play;
        std::vector<FieldingCredit> credits;
    } cases[] = {
        {"K23", {{"Hom Player 2", 0, 1}, {"Hom Player 3", 1, 0}}},
        {"K1", {{"Hom Player 2", 0, 0}, {"Hom Player 1", 1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        const ImportedGame game = importedSmall(
            smallGame(std::string("play,1,0,v1,02,CCS,") + c.play +
                      "\nplay,1,0,v2,00,X,7/F\nplay,1,0,v3,00,X,7/F\n"
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        for (const GameDocument& document :
             {game.document, importedSmall(exportGame(game.document)).document}) {
            const StatsContext home = statisticsOf(document, "HOM");
            for (const FieldingCredit& credit : c.credits) {
                expectFieldingCredits(home, {credit});
            }
            const PitchingStats& pitcher = rowNamed(home.pitching, "Hom Player 1");
            EXPECT_EQ(pitcher.SO, 1);
            EXPECT_EQ(document.visitorAtBats[0].pitches, 3);
            EXPECT_EQ(document.visitorAtBats[0].strikes, 3);
        }
    }
}

// An intentional walk awarded without a pitch ("VVVV"), or after three balls
// thrown ("BBBV"): the pitcher threw only the pitches thrown, also when read
// back from the export.
TEST(SmallGames, AnIntentionalWalkCountsOnlyThePitchesThrown) {
    const struct {
        const char* pitches;
        int thrown;
    } cases[] = {{"VVVV", 0}, {"BBBV", 3}, {"BBBB", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitches);
        const ImportedGame game = importedSmall(
            smallGame(std::string("play,1,0,v1,30,") + c.pitches +
                      ",IW\nplay,1,0,v2,00,X,7/F\nplay,1,0,v3,00,X,7/F\nplay,1,0,v4,00,X,7/F\n"
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        for (const GameDocument& document :
             {game.document, importedSmall(exportGame(game.document)).document}) {
            EXPECT_EQ(document.visitorAtBats[0].pitches, c.thrown);
            EXPECT_EQ(rowNamed(statisticsOf(document, "VIS").batting, "Vis Player 1").BB, 1);
        }
    }
}

// Every pitch the file shows is thrown once: the one the catcher interfered
// with (C/E2) is a pitch and a strike, a batter out for interfering on a
// pitch already counted (2/BINT) adds none, and pitches a no-play record
// shows again on the next, with or without the markers of plays between,
// are not thrown twice. Also when read back from the export.
TEST(SmallGames, EveryPitchShownIsThrownOnce) {
    const struct {
        const char* plays;
        int pitches;
        int strikes;
    } cases[] = {
        // Five pitches and four strikes to the first batter, one of each to the second.
        {"play,1,0,v1,12,CFBFX,C/E2\nplay,1,0,v2,00,X,7/F\n", 6, 5},
        {"play,1,0,v1,12,B1FS,2/BINT\n", 3, 2},
        {"play,1,0,v1,12,FFB,NP\nplay,1,0,v1,22,FFB*BS,K\n", 5, 3},
        // The marker of the first no-play record stands before the pitches
        // the second one showed without it.
        {"play,1,0,v1,00,,NP\nplay,1,0,v1,21,BBC,NP\nplay,1,0,v1,31,.BBCBX,63/G\n", 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        const ImportedGame game = importedSmall(
            smallGame(std::string(c.plays) +
                      "play,1,0,v3,00,X,7/F\nplay,1,0,v4,00,X,7/F\n"
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        for (const GameDocument& document :
             {game.document, importedSmall(exportGame(game.document)).document}) {
            const PitchingStats& pitcher =
                rowNamed(statisticsOf(document, "HOM").pitching, "Hom Player 1");
            EXPECT_EQ(pitcher.PC, c.pitches + 2);
            EXPECT_EQ(pitcher.TS, c.strikes + 2);
        }
    }
}

// The import reports a pitch left out only when it is lost: the third
// strike of a strikeout thrown on to first (K23) or reached on (K+WP) and
// the fourth ball of an intentional walk are filled in by the play's own
// dialog; a fourth ball the batter then hits (BBSBBX) has no place.
TEST(SmallGames, OnlyPitchesLostAreReportedLeftOut) {
    const struct {
        const char* plays;
        int leftOut;
    } cases[] = {
        {"play,1,0,v1,02,CCS,K23\nplay,1,0,v2,30,VVVV,IW\n"
         "play,1,0,v3,02,CCS,K+WP.B-1\nplay,1,0,v4,00,X,63/G\nplay,1,0,v5,00,X,63/G\n",
         0},
        {"play,1,0,v1,31,BBSBBX,8/F\nplay,1,0,v2,00,X,63/G\nplay,1,0,v3,00,X,63/G\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        const EventFile file = readEventFile(
            smallGame(std::string(c.plays) +
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        ImportedGame game;
        ImportTally tally;
        std::string error;
        ASSERT_TRUE(importGame(file.games.at(0), {}, game, tally, error)) << error;
        EXPECT_EQ(tally.approximations["pitches beyond the count"], c.leftOut);
    }
}

// A wild pitch or a balk is the pitcher's who threw it: a runner who reached
// against the starter and took second on the reliever's wild pitch (or
// balk), or after the next batter's single, is the reliever's. So is a wild
// pitch that also moved a runner who came on against the starter's last
// batter (a walk): it came after that batter's turn, whatever the bases
// before it of the runner it gave home (his own double, or the bases two
// batters' plays gave him); and one after a runner forced up by a walk took
// a further base on the next batter's fly, since a walk moves a runner one
// base; and the third strike that got away from the reliever on a wild
// pitch while a runner stole (K+SB2.B-1(WP)), and the wild pitch on which
// the catcher's throw went wild (WP.1-3(E2/TH)). The starter's wild pitch
// before the change stays his.
TEST(SmallGames, AWildPitchIsThePitchersOnTheMound) {
    const std::string relief = "sub,hr,\"Hom Relief\",1,1,1\n";
    const struct {
        std::string plays;
        int reliefWildPitches;
        int reliefBalks;
        int starterWildPitches;
    } cases[] = {
        {"play,1,0,v1,00,X,S8/G\n" + relief +
             "play,1,0,v2,00,B,WP.1-2\nplay,1,0,v2,10,BX,63/G\nplay,1,0,v3,00,X,7/F\n"
             "play,1,0,v4,00,X,7/F\n",
         1, 0, 0},
        {"play,1,0,v1,00,X,S8/G\n" + relief +
             "play,1,0,v2,00,B,BK.1-2\nplay,1,0,v2,10,BX,63/G\nplay,1,0,v3,00,X,7/F\n"
             "play,1,0,v4,00,X,7/F\n",
         0, 1, 0},
        {"play,1,0,v1,00,X,S8/G\n" + relief +
             "play,1,0,v2,00,X,S8/G.1-2\nplay,1,0,v3,00,B,WP.2-3;1-2\n"
             "play,1,0,v3,10,BX,63/G\nplay,1,0,v4,00,X,7/F\nplay,1,0,v5,00,X,7/F\n",
         1, 0, 0},
        {"play,1,0,v1,00,X,D8/F\nplay,1,0,v2,00,X,W\n" + relief +
             "play,1,0,v3,00,B,WP.2-3;1-2\nplay,1,0,v3,10,BX,63/G\nplay,1,0,v4,00,X,7/F\n"
             "play,1,0,v5,00,X,7/F\n",
         1, 0, 0},
        {"play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,X,S8/G.1-2\nplay,1,0,v3,00,X,W.2-3;1-2\n" + relief +
             "play,1,0,v4,00,B,WP.3-H;2-3;1-2\nplay,1,0,v4,10,BX,63/G\nplay,1,0,v5,00,X,7/F\n"
             "play,1,0,v6,00,X,7/F\n",
         1, 0, 0},
        {"play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,X,W.1-2\nplay,1,0,v3,00,X,9/F.2-3\n" + relief +
             "play,1,0,v4,00,B,WP.3-H;1-2\nplay,1,0,v4,10,BX,63/G\nplay,1,0,v5,00,X,7/F\n",
         1, 0, 0},
        {"play,1,0,v1,00,X,S8/G\n" + relief +
             "play,1,0,v2,02,CCS,K+SB2.B-1(WP)\nplay,1,0,v3,00,X,7/F\nplay,1,0,v4,00,X,7/F\n"
             "play,1,0,v5,00,X,7/F\n",
         1, 0, 0},
        {"play,1,0,v1,00,X,S8/G\n" + relief +
             "play,1,0,v2,00,B,WP.1-3(E2/TH)\nplay,1,0,v2,10,BX,63/G\nplay,1,0,v3,00,X,7/F\n"
             "play,1,0,v4,00,X,7/F\n",
         1, 0, 0},
        {"play,1,0,v1,00,X,D8/F\nplay,1,0,v2,00,B,WP.2-3\nplay,1,0,v2,10,BX,63/G\n" + relief +
             "play,1,0,v3,00,X,W\nplay,1,0,v4,00,X,7/F\nplay,1,0,v5,00,X,7/F\n",
         0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        const ImportedGame game = importedSmall(smallGame(
            c.plays + "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        const StatsContext home = statisticsOf(game.document, "HOM");
        EXPECT_EQ(rowNamed(home.pitching, "Hom Relief").WP, c.reliefWildPitches);
        EXPECT_EQ(rowNamed(home.pitching, "Hom Relief").BK, c.reliefBalks);
        EXPECT_EQ(rowNamed(home.pitching, "Hom Player 1").WP, c.starterWildPitches);
        EXPECT_EQ(rowNamed(home.pitching, "Hom Player 1").BK, 0);
    }
}

// A throw that would have put the runner out but for the error is an assist
// (FC5/G.2X3(5E4): the third baseman's, the error the second baseman's), and
// so is the throw to first the batter was safe on (5E3: the third baseman's,
// the error the first baseman's), the throw a bunt was safe on (1E3/SH), the
// throw he took second on (BX2(6E3)), the catcher's throw a runner was safe
// on (CS2(2E6).1-2), also when read back from the export, and the pickoff
// throw dropped with the runner back on his base (PO2(1E4)), whose error the
// export writes as a dropped foul fly, without the throw.
TEST(SmallGames, AThrowSpoiledByAnErrorIsAnAssist) {
    const struct {
        const char* plays;
        const char* thrower;
        const char* erring;
        bool exported = true; // the export writes the play with its throw
    } cases[] = {
        {"play,1,0,v1,00,X,D8/F\nplay,1,0,v2,00,X,FC5/G.2X3(5E4)\nplay,1,0,v3,00,X,7/F\n",
         "Hom Player 5", "Hom Player 4"},
        {"play,1,0,v1,00,X,D8/F\nplay,1,0,v2,00,X,5E3/G\nplay,1,0,v3,00,X,7/F\n", "Hom Player 5",
         "Hom Player 3"},
        {"play,1,0,v1,00,X,7/F\nplay,1,0,v2,00,X,S6/G.BX2(6E3)\nplay,1,0,v3,00,X,D8/F\n",
         "Hom Player 6", "Hom Player 3"},
        {"play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,C,CS2(2E6).1-2\nplay,1,0,v2,00,CX,7/F\n"
         "play,1,0,v3,00,X,S8/G\n",
         "Hom Player 2", "Hom Player 6"},
        {"play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,X,1E3/SH.1-2\nplay,1,0,v3,00,X,7/F\n",
         "Hom Player 1", "Hom Player 3"},
        {"play,1,0,v1,00,X,D7/F\nplay,1,0,v2,00,2,PO2(1E4)\nplay,1,0,v2,00,2X,7/F\n"
         "play,1,0,v3,00,X,S7/G\n",
         "Hom Player 1", "Hom Player 4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        const ImportedGame game = importedSmall(
            smallGame(std::string(c.plays) +
                      "play,1,0,v4,00,X,7/F\nplay,1,0,v5,00,X,7/F\n"
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        std::vector<GameDocument> documents{game.document};
        if (c.exported) {
            documents.push_back(importedSmall(exportGame(game.document)).document);
        }
        for (const GameDocument& document : documents) {
            const StatsContext home = statisticsOf(document, "HOM");
            expectFieldingCredits(home, {{c.thrower, 0, 1}, {c.erring, 0, 0}});
            EXPECT_EQ(rowNamed(home.batting, c.erring).E, 1);
        }
    }
}

// Every fielder who handled the ball on a runner's out has one assist and
// the last the putout: in a rundown in which the pitcher handled the ball
// twice (POCS2(13162)), and on a relay of five handlers, more than an
// at-bat's four fielders (1X3(94564): the second baseman an assist and the
// putout).
TEST(SmallGames, EveryFielderWhoHandledTheBallHasHisCredit) {
    const struct {
        const char* plays;
        std::vector<FieldingCredit> credits;
    } cases[] = {
        {"play,1,0,v2,00,1,POCS2(13162)\nplay,1,0,v2,00,1X,7/F\nplay,1,0,v3,00,X,7/F\n",
         {{"Hom Player 1", 0, 1},
          {"Hom Player 3", 0, 1},
          {"Hom Player 6", 0, 1},
          {"Hom Player 2", 1, 0}}},
        {"play,1,0,v2,00,X,S9/L.1X3(94564)\nplay,1,0,v3,00,X,7/F\nplay,1,0,v4,00,X,7/F\n",
         {{"Hom Player 9", 0, 1},
          {"Hom Player 4", 1, 1},
          {"Hom Player 5", 0, 1},
          {"Hom Player 6", 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        const ImportedGame game = importedSmall(
            smallGame(std::string("play,1,0,v1,00,X,S8/G\n") + c.plays +
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        const StatsContext home = statisticsOf(game.document, "HOM");
        for (const FieldingCredit& credit : c.credits) {
            expectFieldingCredits(home, {credit});
        }
    }
}

// A line drive caught and thrown on to double off the runner: the catch is
// the batter's putout, the throw the runner's (4/L/DP.1X1(43): the second
// baseman a putout and an assist, the first baseman a putout), also after a
// fielder's choice on which nobody was out and when read back from the
// export.
TEST(SmallGames, ARunnerDoubledOffAfterACatchKeepsHisFielders) {
    const struct {
        const char* plays;
        const char* catcher;
        const char* thrownTo;
    } cases[] = {
        {"play,1,0,v1,00,X,S8/G\nplay,1,0,v2,00,X,4/L/DP.1X1(43)\nplay,1,0,v3,00,X,7/F\n",
         "Hom Player 4", "Hom Player 3"},
        {"play,1,0,v1,00,X,T8/F\nplay,1,0,v2,00,X,9/F/DP.3XH(92)\nplay,1,0,v3,00,X,7/F\n",
         "Hom Player 9", "Hom Player 2"},
        {"play,1,0,v1,00,X,D7/F\nplay,1,0,v2,00,X,FC6/G\nplay,1,0,v3,00,X,8/L/DP.2X2(86)\n"
         "play,1,0,v4,00,X,7/F\n",
         "Hom Player 8", "Hom Player 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        const ImportedGame game = importedSmall(
            smallGame(std::string(c.plays) +
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        for (const GameDocument& document :
             {game.document, importedSmall(exportGame(game.document)).document}) {
            const StatsContext home = statisticsOf(document, "HOM");
            EXPECT_EQ(rowNamed(home.batting, c.catcher).PO, 1);
            EXPECT_EQ(rowNamed(home.batting, c.catcher).A, 1);
            EXPECT_EQ(rowNamed(home.batting, c.thrownTo).PO, 1);
            EXPECT_EQ(rowNamed(home.batting, c.thrownTo).A, 0);
        }
    }
}

// Two outs on one play are a double play whatever the batter's out: two
// runners forced out as the batter reached (46(1)5(2)/GDP.B-1: he grounded
// into it), a ground ball turned 6-4-3; two fielder's choices of one force
// each are not.
TEST(SmallGames, TwoRunnersForcedOutOnOnePlayAreADoublePlay) {
    const struct {
        const char* plays;
        int doublePlays;
        int groundedInto; // the third batter's GDP
    } cases[] = {
        {"play,1,0,v2,00,X,S8/G.1-2\nplay,1,0,v3,00,X,46(1)5(2)/GDP.B-1\n"
         "play,1,0,v4,00,X,7/F\n",
         1, 1},
        {"play,1,0,v2,00,X,64(1)3/GDP\nplay,1,0,v3,00,X,7/F\n", 1, 0},
        {"play,1,0,v2,00,X,S8/G.1-2\nplay,1,0,v3,00,X,5(2)/FO/G.1-2;B-1\n"
         "play,1,0,v4,00,X,4(1)/FO/G.2-3;B-1\nplay,1,0,v5,00,X,7/F\n",
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        const ImportedGame game = importedSmall(
            smallGame(std::string("play,1,0,v1,00,X,S8/G\n") + c.plays +
                      "play,1,1,h1,00,X,7/F\nplay,1,1,h2,00,X,7/F\nplay,1,1,h3,00,X,7/F\n"));
        EXPECT_EQ(boxScoreOf(game.document, "game.gam").home.DP, c.doublePlays);
        EXPECT_EQ(rowNamed(statisticsOf(game.document, "VIS").batting, "Vis Player 3").GDP,
                  c.groundedInto);
    }
}

// A runner caught stealing on the third strike (K+CS/DP) is put out on the
// strikeout's pitch: one play, the fielding team's double play, his out
// numbered with the batter's. Caught stealing earlier in the turn of the
// batter who then strikes out, or on the next batter's pitch, is a play of
// its own: the loop numbers each batter after the outs made before him, as
// on screen. Read back from the export, each is the same again.
TEST(SmallGames, ARunnerCaughtStealingOnTheThirdStrikeIsADoublePlay) {
    const struct {
        const char* plays;
        int doublePlays;
        std::size_t strikeout; // the visitors' at-bat of the strikeout
        int strikeoutNumber;
        int turnOfCaughtStealing; // the at-bat during which the runner was out
    } cases[] = {
        {"play,1,0,v2,32,BBCBCS,K+CS2(26)/DP\nplay,1,0,v3,00,X,43/G\n", 1, 1, 1, 1},
        {"play,1,0,v2,10,B,CS2(26)\nplay,1,0,v2,12,B.CSS,K\nplay,1,0,v3,00,X,43/G\n", 0, 1, 2, 1},
        {"play,1,0,v2,02,CSS,K\nplay,1,0,v3,00,B,CS2(26)\nplay,1,0,v3,10,B.X,43/G\n", 0, 1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        for (const GameDocument& document :
             importedAndReadBack(c.plays, "play,1,0,v1,00,X,S8/G\n")) {
            const BoxScore box = boxScoreOf(document, "game.gam");
            EXPECT_EQ(box.home.DP, c.doublePlays);
            EXPECT_EQ(box.visitor.batting[c.strikeout].SO, 1);
            EXPECT_EQ(box.visitor.batting[c.strikeout].GDP, 0);
            EXPECT_EQ(box.visitor.batting[0].CS, 1);
            EXPECT_EQ(box.home.pitching.at(0).SO, 1);
            EXPECT_EQ(box.home.pitching.at(0).outs, 3);
            // The catcher's putout of the strikeout and assist on the throw,
            // the shortstop's tag.
            EXPECT_EQ(box.home.batting[1].PO, 1);
            EXPECT_EQ(box.home.batting[1].A, 1);
            EXPECT_EQ(box.home.batting[5].PO, 1);
            EXPECT_EQ(document.visitorAtBats[c.strikeout].outNumber, c.strikeoutNumber);
            EXPECT_EQ(TurnsOfOuts(document.visitorAtBats)[0].batterUp, c.turnOfCaughtStealing);
        }
    }
}

// A runner moved up by two batters' singles is picked off after the pitching
// change, while the next batter is up: the batter who singled him to third
// came up with no out, so the out came after that turn, and it is the
// reliever's.
TEST(SmallGames, APickoffAfterAPitchingChangeIsTheRelieversOut) {
    for (const GameDocument& document :
         importedAndReadBack("play,1,0,v2,00,X,S8/G.1-2\nplay,1,0,v3,00,X,S7/G.2-3;1-2\n"
                             "sub,hr,\"Hom Relief\",1,1,1\nplay,1,0,v4,00,1,PO3(25)\n"
                             "play,1,0,v4,02,1.CCS,K\nplay,1,0,v5,00,X,7/F\n",
                             "play,1,0,v1,00,X,S8/G\n")) {
        const BoxScore box = boxScoreOf(document, "game.gam");
        ASSERT_EQ(box.home.pitching.size(), 2U);
        EXPECT_EQ(box.home.pitching[0].outs, 0);
        EXPECT_EQ(box.home.pitching[1].outs, 3);
        EXPECT_EQ(box.home.DP, 0);
    }
}

// An error is charged to the fielder who made it whatever the play, also
// when it lets a runner take a base after a hit, and once when it gives
// him two bases. Read back from the export, each is there again.
TEST(SmallGames, EveryErrorIsChargedToItsFielder) {
    const struct {
        const char* plays;
        const char* fielder;
    } cases[] = {
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,X,S4/G.1-3(E4)\nplay,1,0,v4,00,X,63/G\n"
         "play,1,0,v5,00,X,63/G\n",
         "Hom Player 4"},
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,1,PO1(E3).1-2\nplay,1,0,v3,00,1X,63/G\n"
         "play,1,0,v4,00,X,63/G\n",
         "Hom Player 3"},
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,X,64(1)/FO/G.B-2(E4/TH)\n"
         "play,1,0,v4,00,X,63/G\n",
         "Hom Player 4"},
        {"play,1,0,v2,00,X,C/E2\nplay,1,0,v3,00,X,63/G\nplay,1,0,v4,00,X,63/G\n", "Hom Player 2"},
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,B,WP.1-3(E2/TH)\nplay,1,0,v3,10,BX,63/G\n"
         "play,1,0,v4,00,X,63/G\n",
         "Hom Player 2"},
        {"play,1,0,v2,00,X,S8/L.B-3(E8)\nplay,1,0,v3,00,X,63/G\nplay,1,0,v4,00,X,63/G\n",
         "Hom Player 8"},
        {"play,1,0,v2,00,X,D7/L.B-H(E7)\nplay,1,0,v3,00,X,63/G\nplay,1,0,v4,00,X,63/G\n",
         "Hom Player 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        for (const GameDocument& document : importedAndReadBack(c.plays)) {
            const StatsContext home = statisticsOf(document, "HOM");
            EXPECT_EQ(rowNamed(home.batting, std::string(kTeamTotals)).E, 1);
            EXPECT_EQ(rowNamed(home.batting, c.fielder).E, 1);
        }
    }
}

// A dropped foul fly (FLE7) gave the batter no base, but it is an error of
// the fielder who dropped it, charged on the batter's at-bat by name only
// (as Modify At Bat Details charges it): a batter who then grounds out, or
// singles, reads as no reach on an error and no run unearned by it. The
// export writes it back as the dropped foul fly.
TEST(SmallGames, AFoulFlyDroppedIsAnErrorThatGaveNoBase) {
    const struct {
        const char* plays;
        ReachCode reach;
    } cases[] = {
        {"play,1,0,v2,00,F,FLE7\nplay,1,0,v2,01,FX,63/G\nplay,1,0,v3,00,X,63/G\n", ReachCode::None},
        {"play,1,0,v2,00,F,FLE7\nplay,1,0,v2,01,FX,S8/G\nplay,1,0,v3,00,X,63/G\n"
         "play,1,0,v4,00,X,63/G\n",
         ReachCode::Single},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        for (const GameDocument& document : importedAndReadBack(c.plays)) {
            const StatsContext home = statisticsOf(document, "HOM");
            EXPECT_EQ(rowNamed(home.batting, std::string(kTeamTotals)).E, 1);
            EXPECT_EQ(rowNamed(home.batting, "Hom Player 7").E, 1);
            const AtBat& batter = document.visitorAtBats[1];
            EXPECT_EQ(batter.reachCode, c.reach);
            EXPECT_EQ(rowNamed(statisticsOf(document, "VIS").batting, "Vis Player 2").RE, 0);
            EXPECT_EQ(boxScoreOf(document, "game.gam").home.E, 1);
        }
    }
}

// Errors that gave no base of their own are charged by name only, as for a
// dropped foul fly: a second error on one advance, an error on a throw that
// still put the runner out, a pickoff throw dropped with the runner back
// safe at his base; the error that put the batter on first is his reach's.
// Read back from the export, each is charged again.
TEST(SmallGames, AnErrorThatGaveNoBaseOfItsOwnIsCharged) {
    const struct {
        const char* plays;
        int errors;
    } cases[] = {
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,X,FC5/G.1-3(E5/TH)(E4/TH);B-2\n"
         "play,1,0,v4,00,X,63/G\nplay,1,0,v5,00,X,63/G\n",
         2},
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,X,S9/G.1X3(95)(E2/TH)\n"
         "play,1,0,v4,00,X,63/G\n",
         1},
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,1,PO1(1E3)\nplay,1,0,v3,00,1X,63/G\n"
         "play,1,0,v4,00,X,63/G\n",
         1},
        {"play,1,0,v2,00,X,S8/G\nplay,1,0,v3,00,X,S8/G.1-3\n"
         "play,1,0,v4,00,X,FC1/BG/SH.3-H;1-2;B-1(E1)\nplay,1,0,v5,00,X,63/G\n"
         "play,1,0,v6,00,X,63/G\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plays);
        for (const GameDocument& document : importedAndReadBack(c.plays)) {
            EXPECT_EQ(boxScoreOf(document, "game.gam").home.E, c.errors);
            EXPECT_EQ(rowNamed(statisticsOf(document, "HOM").batting, std::string(kTeamTotals)).E,
                      c.errors);
        }
    }
}

// The placed runner of an extra inning, picked off second on a throw the
// shortstop dropped (PO2(1E6)), stays there: the error is the shortstop's,
// in the game as imported and as read back from its export.
TEST(SmallGames, AnErrorOnThePlacedRunnerIsCharged) {
    std::string plays;
    for (int inning = 1; inning <= 9; ++inning) {
        for (const char* side : {"0", "1"}) {
            for (int out = 0; out < 3; ++out) {
                const int batter = (3 * (inning - 1) + out) % 9 + 1;
                plays += "play," + std::to_string(inning) + "," + side + "," +
                         (side[0] == '0' ? "v" : "h") + std::to_string(batter) + ",00,X,63/G\n";
            }
        }
    }
    plays += "radj,v9,2\nplay,10,0,v1,00,1,PO2(1E6)\nplay,10,0,v1,00,1X,63/G\n"
             "play,10,0,v2,00,X,63/G\nplay,10,0,v3,00,X,63/G\n"
             "radj,h9,2\nplay,10,1,h1,00,X,63/G\nplay,10,1,h2,00,X,63/G\nplay,10,1,h3,00,X,63/G\n";
    const GameDocument imported = importedSmall(smallGame(plays)).document;
    for (const GameDocument& document : {imported, importedSmall(exportGame(imported)).document}) {
        EXPECT_EQ(boxScoreOf(document, "game.gam").home.E, 1);
        EXPECT_EQ(rowNamed(statisticsOf(document, "HOM").batting, "Hom Player 6").E, 1);
    }
}

// A sacrifice safe on an error is a sacrifice fly when an outfielder dropped
// the ball, and a sacrifice bunt when an infielder misplayed it; the export
// writes it back as the one it was.
TEST(SmallGames, ASacrificeSafeOnAnErrorIsAFlyOrABuntByWhoErred) {
    const struct {
        const char* sacrifice;
        int flies;
        int bunts;
    } cases[] = {
        {"play,1,0,v3,00,X,E8/F/SF.3-H;B-1\n", 1, 0},
        {"play,1,0,v3,00,X,E9/L/SF.3-H;B-2\n", 1, 0},
        {"play,1,0,v3,00,X,E1/BG/SH.3-H;B-1\n", 0, 1},
        {"play,1,0,v3,00,X,E5/TH/BG/SH.3-H;B-2\n", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sacrifice);
        const std::string plays = std::string("play,1,0,v2,00,X,T8/F\n") + c.sacrifice +
                                  "play,1,0,v4,00,X,63/G\nplay,1,0,v5,00,X,63/G\n";
        for (const GameDocument& document : importedAndReadBack(plays)) {
            const BoxScore box = boxScoreOf(document, "game.gam");
            EXPECT_EQ(box.visitor.totals.SF, c.flies);
            EXPECT_EQ(box.visitor.totals.SH, c.bunts);
            EXPECT_EQ(box.visitor.totals.AB, 4);
            EXPECT_EQ(box.home.E, 1);
        }
    }
}

// Rain after a pinch hitter was announced: the game ends with his
// substitution, and he is in the lineup history at his inning and place.
TEST(SmallGames, AGameThatEndsWithASubstitutionKeepsIt) {
    const ImportedGame game = importedSmall(
        smallGame("play,1,0,v1,00,X,63/G\nplay,1,0,v2,00,X,63/G\nplay,1,0,v3,00,X,63/G\n"
                  "play,1,1,h1,00,X,S8/G\nsub,hp,\"Hom Pinch\",1,2,11\ncom,\"rain\"\n"));
    const LineupHistory& history = game.document.homeHistory;
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(textOf(history.back().name), "Hom Pinch");
    EXPECT_EQ(history.back().position, PositionCode::PinchHitter);
    EXPECT_EQ(history.back().battingOrder, 2);
    EXPECT_EQ(history.back().entryInning, 0);
    EXPECT_EQ(game.document.homeAtBats.size(), 1u);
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
                    "where nobody stands"},
        BadGameCase{"team 2 at bat",
                    [](const std::string& g) { return replaced(g, "play,1,1,", "play,1,2,"); },
                    "line 62: the team '2' is neither 0 (visitors) nor 1 (home)"},
        BadGameCase{"team -1 at bat",
                    [](const std::string& g) { return replaced(g, "play,1,0,", "play,1,-1,"); },
                    "line 49: the team '-1' is neither 0 (visitors) nor 1 (home)"},
        BadGameCase{"inning 0",
                    [](const std::string& g) { return replaced(g, "play,1,0,", "play,0,0,"); },
                    "line 49: '0' is not an inning"},
        BadGameCase{
            "one player on both teams",
            [](const std::string& g) { return replaced(g, "start,altuj001", "start,moord002"); },
            "line 39: the player 'moord002' is on both teams"},
        BadGameCase{
            "one player on two start records",
            [](const std::string& g) { return replaced(g, "start,gordd002", "start,moord002"); },
            "line 30: the player 'moord002' has two start records"},
        BadGameCase{
            "a visitor on a sub record of the home team",
            [](const std::string& g) { return replaced(g, "sub,sneec001", "sub,moord002"); },
            "line 57: the player 'moord002' is on both teams"},
        BadGameCase{"name in Latin-1",
                    [](const std::string& g) {
                        return replaced(g, "\"Jose Altuve\"", "\"Jos\xe9 Altuve\"");
                    },
                    "line 39: the name 'Jos\\xE9 Altuve' cannot be stored: it is not UTF-8 text"},
        BadGameCase{"NUL in a name",
                    [](const std::string& g) {
                        return replaced(g, "\"Jose Altuve\"", std::string("\"Jose\0Altuve\"", 13));
                    },
                    "the name 'Jose\\x00Altuve' cannot be stored: it holds a control character"},
        BadGameCase{"name without a byte in Windows-1252",
                    [](const std::string& g) {
                        return replaced(g, "\"Jose Altuve\"", "\"Jose \u0100ltuve\"");
                    },
                    "it holds a character that Windows-1252 has no byte for"},
        BadGameCase{"team code with a control character",
                    [](const std::string& g) {
                        return replaced(g, "info,visteam,SEA",
                                        "info,visteam,S\x01"
                                        "A");
                    },
                    "line 1: the visitors' team 'S\\x01A' cannot be stored: it holds a control "
                    "character"},
        BadGameCase{"no batter in a slot",
                    [](const std::string& g) {
                        return replaced(g, "start,gordd002,\"Dee Gordon\",0,2,4", "com,\"gone\"");
                    },
                    "line 1: the visitors have no batter in slot 2"},
        BadGameCase{"a position that is none",
                    [](const std::string& g) {
                        return replaced(g, "\"Jose Altuve\",1,1,4", "\"Jose Altuve\",1,1,14");
                    },
                    "line 39: a start record that cannot be read: the position '14' is not 1 to "
                    "12"},
        BadGameCase{"a batting place that is none",
                    [](const std::string& g) {
                        return replaced(g, "sub,sneec001,\"Cy Sneed\",1,0,1",
                                        "sub,sneec001,\"Cy Sneed\",1,x,1");
                    },
                    "line 57: a sub record that cannot be read: the batting place 'x' is not 0 to "
                    "9"},
        BadGameCase{"two starters in one batting place",
                    [](const std::string& g) {
                        return replaced(g, "\"Dee Gordon\",0,2,4", "\"Dee Gordon\",0,1,4");
                    },
                    "line 30: the visitors' batting place 1 is taken twice"},
        BadGameCase{"two starters at one position",
                    [](const std::string& g) {
                        return replaced(g, "\"Dee Gordon\",0,2,4", "\"Dee Gordon\",0,2,6");
                    },
                    "line 30: the visitors' position 6 is taken twice"},
        BadGameCase{"a starter out of the order who is no pitcher",
                    [](const std::string& g) {
                        return replaced(g, "\"Daniel Vogelbach\",0,6,10",
                                        "\"Daniel Vogelbach\",0,0,10");
                    },
                    "line 34: only the pitcher starts out of the batting order (place 0)"},
        BadGameCase{"a pinch hitter on a start record",
                    [](const std::string& g) {
                        return replaced(g, "\"Daniel Vogelbach\",0,6,10",
                                        "\"Daniel Vogelbach\",0,6,11");
                    },
                    "line 34: a pinch hitter or pinch runner does not start the game"},
        BadGameCase{"a pitcher who is his own designated hitter",
                    [](const std::string& g) {
                        return replaced(g, "start,voged001,\"Daniel Vogelbach\"",
                                        "start,gonzm005,\"Marco Gonzales\"");
                    },
                    "line 38: the player 'gonzm005' starts both as designated hitter and as "
                    "pitcher, which a game file cannot hold"},
        BadGameCase{"a game length that is none",
                    [](const std::string& g) {
                        return replaced(g, "info,usedh,true", "info,usedh,true\ninfo,innings,0");
                    },
                    "line 11: the length '0' of info,innings is not one a game can have (1 to "
                    "40)"},
        BadGameCase{"no name",
                    [](const std::string& g) { return replaced(g, "\"Jose Altuve\"", ""); },
                    "line 39: the player 'altuj001' has no name"}));

// A game of the Houston fixture's teams and starters with the plays given,
// each batter taking his turn in order; called after them with the earned
// runs of its starters.
std::string gameOfPlays(const std::vector<std::pair<int, std::string>>& plays) {
    const std::string fixture = fileText(kRetro + "2019HOU.EVA");
    const std::string head = fixture.substr(0, fixture.find("play,"));
    const EventGame starters = readEventFile(fixture).games.at(0);
    std::array<std::vector<std::string>, 2> order;
    for (const EventPlayer& starter : starters.starters) {
        if (starter.slot != 0) {
            auto& team = order[static_cast<std::size_t>(starter.team)];
            team.resize(9);
            team[static_cast<std::size_t>(starter.slot - 1)] = starter.id;
        }
    }
    std::array<std::size_t, 2> due{};
    std::string text = head;
    for (const auto& [inning, play] : plays) {
        const int team = play.starts_with("top:") ? 0 : 1;
        const auto t = static_cast<std::size_t>(team);
        text += "play," + std::to_string(inning) + "," + std::to_string(team) + "," +
                order[t][due[t]++ % 9] + ",00,," + play.substr(4) + "\n";
    }
    return text + "data,er,gonzm005,0\ndata,er,milew001,0\n";
}

// Three strikeouts a half for as many innings as asked.
std::vector<std::pair<int, std::string>> strikeoutsFor(int innings, bool lastBottom) {
    std::vector<std::pair<int, std::string>> plays;
    for (int inning = 1; inning <= innings; ++inning) {
        for (const char* half : {"top:K", "bot:K"}) {
            if (inning == innings && !lastBottom && half[0] == 'b') {
                break;
            }
            for (int out = 0; out < 3; ++out) {
                plays.emplace_back(inning, half);
            }
        }
    }
    return plays;
}

std::string importedOrRefused(const std::string& text) {
    ImportedGame imported;
    ImportTally tally;
    std::string error;
    const EventFile file = readEventFile(text);
    return importGame(file.games.at(0), {}, imported, tally, error) ? "imported" : error;
}

// A game file holds forty innings, and the scoring stops after the top of the
// fortieth; it holds 32,767 at-bats of each team.
TEST(GameLimits, PlaysBeyondWhatAGameFileHoldsAreRefusedSayingSo) {
    EXPECT_EQ(importedOrRefused(gameOfPlays(strikeoutsFor(40, false))), "imported");
    const std::string bottom = importedOrRefused(gameOfPlays(strikeoutsFor(40, true)));
    EXPECT_NE(bottom.find("the bottom of inning 40 is past the last half a game holds (the top "
                          "of inning 40)"),
              std::string::npos)
        << bottom;
    // The visitors walk 817 times an inning before they strike out three
    // times, the home team strikes out: 820 at-bats of the visitors' 32,800
    // in forty innings, up to the one asked for.
    auto visitorsBatting = [](std::size_t atBats) {
        std::vector<std::pair<int, std::string>> plays;
        for (int inning = 1; inning <= 40; ++inning) {
            for (int batter = 0; batter < 820 && atBats > 0; ++batter, --atBats) {
                plays.emplace_back(inning, batter < 817 ? "top:W" : "top:K");
            }
            for (int out = 0; out < 3 && inning < 40 && atBats > 0; ++out) {
                plays.emplace_back(inning, "bot:K");
            }
        }
        return plays;
    };
    EXPECT_EQ(importedOrRefused(gameOfPlays(visitorsBatting(kMaxAtBats))), "imported");
    const std::string full = importedOrRefused(gameOfPlays(visitorsBatting(kMaxAtBats + 1)));
    EXPECT_NE(full.find("the visitors' at-bat 32768 does not fit in a game file (at most 32767 "
                        "for each team)"),
              std::string::npos)
        << full;
}

// A team's roster holds 32,767 players: one more on the sub records is
// refused, not left out.
TEST(GameLimits, APlayerPastAFullRosterIsRefused) {
    const std::string fixture = fileText(kRetro + "2019HOU.EVA");
    const std::size_t secondPlay = fixture.find("play,", fixture.find("play,") + 1);
    std::string relievers;
    // The home team's ten starters and relievers, one more than the roster
    // holds.
    for (int i = 1; i <= kMaxRosterSize - 10 + 1; ++i) {
        relievers += "sub,r" + std::to_string(i) + ",\"Reliever\",1,0,1\n";
    }
    std::string text = fixture;
    text.insert(secondPlay, relievers);
    const std::string refused = importedOrRefused(text);
    EXPECT_NE(refused.find("the player 'r32758' does not fit in the home team's roster (at most "
                           "32767 players)"),
              std::string::npos)
        << refused;
}

// An error by a fielder the file does not know ("E?") is recorded as a
// scorer who does not know him would record it: the error without its
// fielder. The game file it makes reads back.
TEST(UnknownFielders, AnErrorByAnUnknownFielderIsStoredWithoutHim) {
    const EventFile file =
        readEventFile(replaced(fileText(kRetro + "2019HOU.EVA"), "CBBX,E6/G", "CBBX,E?/G"));
    ImportedGame imported;
    ImportTally tally;
    std::string error;
    ASSERT_TRUE(importGame(file.games.at(0), {}, imported, tally, error)) << error;
    EXPECT_EQ(tally.approximations["errors by an unknown fielder"], 1);
    const auto error6 =
        std::find_if(imported.document.homeAtBats.begin(), imported.document.homeAtBats.end(),
                     [](const AtBat& atBat) { return atBat.reachCode == ReachCode::Error; });
    ASSERT_NE(error6, imported.document.homeAtBats.end());
    EXPECT_EQ(error6->fielderCount, 0);
    GameFileContents again;
    const FileResult read = decodeGameFile(encodeGameFile(imported.document, imported.values),
                                           "again.gam", GameDocument{}, again);
    EXPECT_TRUE(read) << read.reason();
}

TEST(EventFiles, AByteOrderMarkIsReadPast) {
    const std::string text = fileText(kRetro + "2019HOU.EVA");
    const EventFile file = readEventFile("\xEF\xBB\xBF" + text);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.games.size(), 1u);
    EXPECT_EQ(file.games[0].id, "HOU201909050");
    EXPECT_EQ(file.games[0].error, "");
}

TEST(EventFiles, TextThatIsNoEventFileIsRefused) {
    EXPECT_FALSE(readEventFile("name,position\nSam Reyes,4\n").error.empty());
    EXPECT_FALSE(readEventFile("").error.empty());
    const EventFile file = readEventFile("id,X\nplay,1,0,a,00,,S9\nwhat,1\n");
    ASSERT_EQ(file.games.size(), 1u);
    EXPECT_EQ(file.games[0].error, "line 3: 'what' is not a record of an event file");
    // An id names a file in the output folder: it cannot climb out of it.
    const EventFile climbing = readEventFile("id,../../x\nplay,1,0,a,00,,S9\nid,NYA201903280\n");
    ASSERT_EQ(climbing.games.size(), 2u);
    EXPECT_EQ(climbing.games[0].error, "line 1: '../../x' is not a game id");
    EXPECT_EQ(climbing.games[1].error, "");
}

} // namespace
