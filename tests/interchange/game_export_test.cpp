#include "data/game_file.h"
#include "event_file_check.h"
#include "interchange/event_file.h"
#include "interchange/event_teams.h"
#include "interchange/game_export.h"
#include "interchange/game_import.h"
#include "interchange/hit_locations.h"
#include "retro_fixture.h"
#include "small_game.h"
#include "stats/accumulate.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <tuple>

namespace {

ImportedGame importedWhole(const std::string& eventText, std::size_t which = 0) {
    const EventFile file = readEventFile(eventText);
    EXPECT_TRUE(file.error.empty()) << file.error;
    ImportedGame game;
    ImportTally tally;
    std::string error;
    EXPECT_TRUE(importGame(file.games.at(which), readTeamFile(fileText(kRetro + "TEAM2019")), game,
                           tally, error))
        << error;
    return game;
}

GameDocument imported(const std::string& eventText, std::size_t game = 0) {
    return importedWhole(eventText, game).document;
}

// The records of an exported event file from the first that holds `from`.
std::vector<std::string> recordsFrom(const std::string& exported, const std::string& from) {
    std::vector<std::string> records;
    std::istringstream in(exported.substr(exported.find(from)));
    for (std::string line; std::getline(in, line);) {
        records.push_back(line);
    }
    return records;
}

// Every column of both tables, row by row, for one club.
std::vector<std::string> tablesOf(const GameDocument& game, const char* club) {
    StatsContext context;
    setText(context.teamName, club);
    accumulateDocument(context, game, 1);
    finishStatistics(context);
    std::vector<std::string> rows;
    for (const BattingStats& r : context.batting) {
        std::ostringstream row;
        row << textOf(r.name) << ' ' << r.AB << ' ' << r.R << ' ' << r.H << ' ' << r.doubles << ' '
            << r.triples << ' ' << r.HR << ' ' << r.RBI << ' ' << r.BB << ' ' << r.SO << ' ' << r.SB
            << ' ' << r.HBP << ' ' << r.SAC;
        rows.push_back(row.str());
    }
    for (const PitchingStats& r : context.pitching) {
        std::ostringstream row;
        row << textOf(r.name) << ' ' << r.outs << ' ' << r.H << ' ' << r.R << ' ' << r.ER << ' '
            << r.BB << ' ' << r.SO << ' ' << r.HR << ' ' << r.BF << ' ' << r.W << ' ' << r.L;
        rows.push_back(row.str());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The exported game imported again gives the clubs the same tables.
void expectTheSameTablesAgain(const GameDocument& game, const std::string& exported,
                              std::initializer_list<const char*> clubs) {
    const GameDocument again = imported(exported);
    for (const char* club : clubs) {
        EXPECT_EQ(tablesOf(again, club), tablesOf(game, club)) << club;
    }
}

// Every out on the bases goes out on a turn of the pitcher the statistics
// credit (Boston's Devers, on against Stumpf, forced out on Alcantara's
// double play; Chicago's runners after the ejection and the pitching changes).
TEST(GameExport, AnExportedGameImportsBackToTheSameStatistics) {
    const std::vector<std::tuple<const char*, std::size_t, const char*, const char*>> games = {
        {"2019BOS.EVA", 0, "Detroit Tigers", "Boston Red Sox"},
        {"2019HOU.EVA", 0, "Seattle Mariners", "Houston Astros"},
        {"2019ANA.EVA", 0, "Seattle Mariners", "Anaheim Angels"},
        {"2019CHA.EVA", 0, "New York Yankees", "Chicago White Sox"}};
    for (const auto& [file, which, visitor, home] : games) {
        const GameDocument original = imported(fileText(kRetro + file), which);
        // The clubs under the codes of the team file the import reads.
        const std::map<std::string, std::string> codes = {{"New York Yankees", "NYA"},
                                                          {"Chicago White Sox", "CHA"}};
        const GameDocument again = imported(exportGame(original, 0, codes));
        for (const char* club : {visitor, home}) {
            EXPECT_EQ(tablesOf(again, club), tablesOf(original, club)) << file << ' ' << club;
        }
        EXPECT_EQ(again.visitorRuns, original.visitorRuns) << file;
        EXPECT_EQ(again.homeRuns, original.homeRuns) << file;
        EXPECT_EQ(again.winningPitcher.name, original.winningPitcher.name) << file;
        EXPECT_EQ(again.losingPitcher.name, original.losingPitcher.name) << file;
    }
}

// Three ground outs by the batters of `places` (ids v1.. or h1..).
std::string threeOuts(int inning, int team, std::initializer_list<int> places) {
    std::string records;
    for (const int place : places) {
        records += "play," + std::to_string(inning) + "," + std::to_string(team) + "," +
                   (team == 0 ? "v" : "h") + std::to_string(place) + ",00,X,63/G\n";
    }
    return records;
}

// Lineup changes of one visit to Lineup Changes, as a league without the
// designated hitter makes them, go out in one group with the change they go
// with: read back, each club's lineup history is the one imported. (The
// small games' pitchers bat first, their shortstops sixth.)
TEST(GameExport, TheLineupChangesOfOneVisitGoOutTogether) {
    const std::string first = threeOuts(1, 0, {1, 2, 3}) + threeOuts(1, 1, {1, 2, 3});
    const std::string relief = "sub,hrel,\"Hom Relief\",1,6,1\n";
    const std::string shortstop = "sub,hss,\"Hom Short\",1,1,6\n";
    const struct {
        const char* what;
        std::string records;
        bool designatedHitter;
    } cases[] = {
        {"a double switch after a batter, the fielder written first",
         first + threeOuts(2, 0, {4}) + "play,2,0,v5,00,,NP\n" + shortstop + relief +
             threeOuts(2, 0, {5, 6}),
         false},
        {"a double switch after a batter, the pitcher written first",
         first + threeOuts(2, 0, {4}) + "play,2,0,v5,00,,NP\n" + relief + shortstop +
             threeOuts(2, 0, {5, 6}),
         false},
        {"a double switch before the half's first batter",
         first + "play,2,0,v4,00,,NP\n" + shortstop + relief + threeOuts(2, 0, {4, 5, 6}), false},
        {"the pitcher pinch-hit for, the pinch hitter staying in left field and the "
         "reliever batting in the left fielder's place after a batter",
         threeOuts(1, 0, {1, 2, 3}) + "play,1,1,h1,00,,NP\nsub,hph,\"Hom Pinch\",1,1,11\n" +
             "play,1,1,hph,00,X,63/G\n" + threeOuts(1, 1, {2, 3}) + threeOuts(2, 0, {4}) +
             "play,2,0,v5,00,,NP\nsub,hph,\"Hom Pinch\",1,1,7\n"
             "sub,hrel,\"Hom Relief\",1,7,1\n" +
             threeOuts(2, 0, {5, 6}),
         false},
        {"a defensive replacement in the visit of a pitching change after a batter",
         first + threeOuts(2, 0, {4}) +
             "play,2,0,v5,00,,NP\nsub,hlf,\"Hom Left\",1,7,7\nsub,hrel,\"Hom Relief\",1,1,1\n" +
             threeOuts(2, 0, {5, 6}),
         false},
        {"a reliever who faced nobody: the visitors sent up a pinch hitter",
         first + threeOuts(2, 0, {4}) +
             "play,2,0,v5,00,,NP\nsub,hrel,\"Hom Relief\",1,1,1\nplay,2,0,v5,00,,NP\n"
             "sub,vph,\"Vis Pinch\",0,5,11\nplay,2,0,vph,00,,NP\n"
             "sub,hclo,\"Hom Closer\",1,1,1\nplay,2,0,vph,00,X,63/G\n" +
             threeOuts(2, 0, {6}),
         false},
        {"a game called with a pinch hitter announced",
         first + threeOuts(2, 0, {4, 5, 6}) + "play,2,1,h4,00,X,S8/G\n" +
             "sub,hph,\"Hom Pinch\",1,5,11\n",
         false},
        {"the same with the designated hitter",
         first + threeOuts(2, 0, {4}) +
             "play,2,0,v5,00,,NP\nsub,hlf,\"Hom Left\",1,7,7\nsub,hrel,\"Hom Relief\",1,0,1\n" +
             threeOuts(2, 0, {5, 6}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GameDocument original = imported(smallGame(c.records, c.designatedHitter));
        const std::string exported = exportGame(original);
        const EventFile file = readEventFile(exported);
        ASSERT_EQ(file.games.size(), 1u);
        ImportedGame again;
        ImportTally tally;
        std::string error;
        if (!importGame(file.games[0], {}, again, tally, error)) {
            ADD_FAILURE() << error << "\n" << exported;
            continue;
        }
        EXPECT_EQ(again.document.homeHistory, original.homeHistory);
        EXPECT_EQ(again.document.visitorHistory, original.visitorHistory);
    }
}

// Houston's game has runners forced out on a fielder's choice ("14(1)") and
// in ground double plays ("54(1)3"): they must come back forced, not tagged.
TEST(GameExport, AnExportedGameImportsBackToTheSameGameFile) {
    for (const char* file : {"2019BOS.EVA", "2019HOU.EVA"}) {
        const ImportedGame first = importedWhole(fileText(kRetro + file));
        const ImportedGame again = importedWhole(exportGame(first.document));
        EXPECT_EQ(encodeGameFile(again.document, again.values),
                  encodeGameFile(first.document, first.values))
            << file;
    }
}

TEST(GameExport, ARunnerForcedOutIsWrittenInTheFieldersChain) {
    const std::string exported = exportGame(imported(fileText(kRetro + "2019HOU.EVA")));
    for (const char* play : {",14(1)/FO/", ",54(1)3/GDP", ",36(1)3/GDP"}) {
        EXPECT_NE(exported.find(play), std::string::npos) << play;
    }
    EXPECT_EQ(exported.find("1X2("), std::string::npos);
}

// Foul ground and the lines included: "9LF" and "9F" are one point.
// Everyone who appeared gets his line in a box score of the export: the
// pinch hitters Oakland's Robbie Grossman and Anaheim's Justin Bour were
// replaced before a pitch was thrown.
TEST(GameExport, APinchHitterReplacedBeforeAPitchStillComesIn) {
    const std::string exported = exportGame(imported(fileText(kRetro + "2019ANA.EVA"), 1));
    for (const char* name : {"Robbie Grossman", "Sean Murphy", "Justin Bour", "Kevan Smith"}) {
        EXPECT_NE(exported.find("\"" + std::string(name) + "\","), std::string::npos) << name;
    }
    // Grossman comes in just before Murphy, who takes his place.
    const auto records = recordsFrom(exported, "\"Robbie Grossman\",0,9,11");
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[1], "sub," + playerIdFor("Sean Murphy") + ",\"Sean Murphy\",0,9,11");
}

// Anaheim's first baseman Jared Walsh went to the mound in the tenth with
// two out, Justin Bour taking first: Bour comes in with Walsh's pitching
// change, not at the start of the half while Walsh still played first.
TEST(GameExport, AFielderReplacingTheNewPitcherComesInWithHim) {
    const std::string exported = exportGame(imported(fileText(kRetro + "2019ANA.EVA"), 5));
    const auto records = recordsFrom(exported, "\"Jared Walsh\",1,7,1");
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[1], "sub," + playerIdFor("Justin Bour") + ",\"Justin Bour\",1,3,3");
    const EventFile file = readEventFile(exported);
    ASSERT_EQ(file.games.size(), 1u);
    ImportedGame again;
    ImportTally tally;
    std::string error;
    EXPECT_TRUE(importGame(file.games[0], {}, again, tally, error)) << error;
}

// Chicago's Thyago Vieira came in to pitch and, when the catcher was
// thrown out, moved into the sixth place; he left for Manny Banuelos
// after three batters of the ninth, when Charlie Tilson took that place.
TEST(GameExport, LineupChangesGoOutWhereTheyWereMade) {
    const std::string exported = exportGame(imported(fileText(kRetro + "2019CHA.EVA")));
    const std::string vieira = "sub," + playerIdFor("Thyago Vieira") + ",\"Thyago Vieira\",1,";
    const auto pitching = exported.find(vieira + "0,1\n");
    const auto moved = exported.find(vieira + "6,1\n");
    ASSERT_NE(pitching, std::string::npos);
    ASSERT_NE(moved, std::string::npos);
    EXPECT_LT(pitching, moved);
    // Banuelos and Tilson come in together, after the ninth's third batter.
    const auto records = recordsFrom(exported, "play,9,0,");
    const auto banuelos = std::find_if(records.begin(), records.end(), [](const std::string& r) {
        return r.find("\"Manny Banuelos\",1,5,1") != std::string::npos;
    });
    ASSERT_GE(banuelos - records.begin(), 2);
    ASSERT_NE(banuelos + 1, records.end());
    EXPECT_EQ(banuelos[-1].substr(banuelos[-1].size() - 3), ",NP");
    EXPECT_NE(banuelos[-2].find(playerIdFor("Luke Voit")), std::string::npos) << banuelos[-2];
    EXPECT_NE(banuelos[1].find("\"Charlie Tilson\",1,6,7"), std::string::npos) << banuelos[1];
}

// Seattle's bases loaded with two out in the eighth: the force at second
// is the third out and the runner from third does not score.
TEST(GameExport, NoRunScoresOnAThirdOutForce) {
    const GameDocument game = imported(fileText(kRetro + "2019ANA.EVA"));
    const std::string exported = exportGame(game);
    const auto records = recordsFrom(exported, "play,8,0," + playerIdFor("Dee Gordon"));
    ASSERT_FALSE(records.empty());
    EXPECT_NE(records[0].find(",64(1)/FO/"), std::string::npos) << records[0];
    EXPECT_EQ(records[0].find("-H"), std::string::npos) << records[0];
    const GameDocument again = imported(exported);
    EXPECT_EQ(again.visitorRuns, game.visitorRuns);
    for (const char* club : {"Seattle Mariners", "Anaheim Angels"}) {
        EXPECT_EQ(tablesOf(again, club), tablesOf(game, club)) << club;
    }
}

// Anaheim's fourth: Goodwin on first scores on Simmons' single (an error
// let him in, no RBI) and the half ends on the next batter's line out, so
// there is no later play to bring him home on.
TEST(GameExport, ARunnerScoresOnThePlayWhenNoLaterOneCanBringHimIn) {
    const GameDocument game = imported(fileText(kRetro + "2019ANA.EVA"), 2);
    const std::string exported = exportGame(game);
    const auto records = recordsFrom(exported, "play,4,1," + playerIdFor("Andrelton Simmons"));
    ASSERT_FALSE(records.empty());
    EXPECT_NE(records[0].find(";1-H(E9)(UR)"), std::string::npos) << records[0];
    const GameDocument again = imported(exported);
    EXPECT_EQ(again.homeRuns, game.homeRuns);
    EXPECT_EQ(tablesOf(again, "Anaheim Angels"), tablesOf(game, "Anaheim Angels"));
}

// Anaheim's sixth against Oakland: Rengifo, on third when Lucroy grounds
// into a double play, waits there for Trout's single, which has the RBI.
TEST(GameExport, ARunWaitsForTheBatterWhoDroveItIn) {
    const GameDocument game = imported(fileText(kRetro + "2019ANA.EVA"), 3);
    const std::string exported = exportGame(game);
    const auto lucroy = recordsFrom(exported, "play,6,1," + playerIdFor("Jonathan Lucroy"));
    ASSERT_FALSE(lucroy.empty());
    EXPECT_EQ(lucroy[0].find("-H"), std::string::npos) << lucroy[0];
    const auto trout = recordsFrom(exported, "play,6,1," + playerIdFor("Mike Trout"));
    ASSERT_FALSE(trout.empty());
    EXPECT_NE(trout[0].find("3-H"), std::string::npos) << trout[0];
    EXPECT_EQ(trout[0].find("(NR)"), std::string::npos) << trout[0];
}

// Anaheim's third against Oakland ends with Lucroy at the plate and a runner
// picked off against Wei-Chung Wang, who had just come in: Wang's entry
// comes before the out, so that it is his.
TEST(GameExport, AReliefPitcherComesInBeforeAnOutMadeAgainstHim) {
    const std::string exported = exportGame(imported(fileText(kRetro + "2019ANA.EVA"), 3));
    const auto wang = exported.find("\"Wei-Chung Wang\",0,0,1\n");
    const auto out = exported.find(",CS2(136)\n");
    ASSERT_NE(wang, std::string::npos);
    ASSERT_NE(out, std::string::npos);
    EXPECT_LT(wang, out);
    EXPECT_LT(out, exported.find("play,4,0,"));
}

// Tampa Bay's sixth: Wendle tags up to third on Pham's fly ball, so that
// Meadows can steal second behind him.
TEST(GameExport, ARunnerTagsUpWhenTheRunnerBehindStealsHisBase) {
    const GameDocument game = imported(fileText(kRetro + "2019ANA.EVA"), 4);
    const std::string exported = exportGame(game);
    const auto pham = recordsFrom(exported, "play,6,0," + playerIdFor("Tommy Pham") + ",21");
    ASSERT_GE(pham.size(), 4u);
    EXPECT_NE(pham[0].find("9/F/9.2-3"), std::string::npos) << pham[0];
    const bool stolen = std::any_of(pham.begin(), pham.begin() + 4, [](const std::string& r) {
        return r.substr(r.size() - 4) == ",SB2";
    });
    EXPECT_TRUE(stolen) << exported.substr(exported.find(pham[0]), 300);
}

// Cleveland's eighth ends with Martin at the plate: the runner on first is
// run down between first and second, an out no batter's play can carry.
TEST(GameExport, AnOutWithTheBatterStillAtThePlateIsAnAdvanceOfItsOwn) {
    const GameDocument game = imported(fileText(kRetro + "2019CLE.EVA"));
    const std::string exported = exportGame(game);
    const auto records = recordsFrom(exported, "play,8,1," + playerIdFor("Leonys Martin"));
    ASSERT_GE(records.size(), 2u);
    EXPECT_NE(records[0].find(",OA.1X2(26)"), std::string::npos) << records[0];
    EXPECT_EQ(records[1].substr(0, 7), "play,9,") << records[1];
}

// Cleveland's first at Boston: Lindor goes from first to third on
// Mercado's fielder's choice, so that Mercado can steal second behind him.
TEST(GameExport, ARunnerLeavesFreeTheBaseTheBatterStealsNext) {
    const std::string exported = exportGame(imported(fileText(kRetro + "2019BOS.EVA"), 1));
    const auto records = recordsFrom(exported, "play,1,0," + playerIdFor("Oscar Mercado"));
    ASSERT_GE(records.size(), 2u);
    EXPECT_NE(records[0].find("FC6/6.1-3"), std::string::npos) << records[0];
    EXPECT_EQ(records[1].substr(records[1].size() - 4), ",SB2") << records[1];
}

// Kansas City's sixth: Owings goes from first to third on Merrifield's
// fielder's choice and two throwing errors, then steals home while
// Merrifield steals second. Scored with the errors on his bases, the two
// bases come with the fielder's choice, and the steals can follow.
TEST(GameExport, BasesTakenOnAMisplayComeWithThePlay) {
    GameDocument game = imported(fileText(kRetro + "2019KCA.EVA"));
    std::vector<AtBat>& home = game.atBats(Side::Home);
    const auto owings = std::find_if(home.begin(), home.end(), [](const AtBat& atBat) {
        return atBat.inning == 5 && textOf(atBat.batter.name) == "Chris Owings";
    });
    ASSERT_NE(owings, home.end());
    ASSERT_EQ(owings->base, 4);
    owings->advanceCodes = {AdvanceCode::Error, AdvanceCode::Error, AdvanceCode::StolenBase};
    const std::string exported = exportGame(game);
    const auto records = recordsFrom(exported, "play,6,1," + playerIdFor("Whit Merrifield"));
    ASSERT_FALSE(records.empty());
    EXPECT_NE(records[0].find(".1-3"), std::string::npos) << records[0];
    const auto steal = std::find_if(records.begin(), records.end(), [](const std::string& r) {
        return r.find(",SBH") != std::string::npos || r.find(";SBH") != std::string::npos;
    });
    EXPECT_NE(steal, records.end());
}

// Boston's third against Cleveland: Betts singled, took third on the right
// fielder's error and scored on a wild pitch before Devers grounded out to
// end the half. The error's bases come with his single, the wild pitch
// before Devers's play. Scored with bases a later misplay gave him, no
// batter's play is left to carry him past them: the wild pitch takes them
// along.
TEST(GameExport, ARunnersOwnPlayComesBeforeTheLastPlayOfTheHalf) {
    GameDocument game = imported(fileText(kRetro + "2019BOS.EVA"), 1);
    std::vector<AtBat>& home = game.atBats(Side::Home);
    const auto betts = std::find_if(home.begin(), home.end(), [](const AtBat& atBat) {
        return atBat.inning == 2 && textOf(atBat.batter.name) == "Mookie Betts";
    });
    ASSERT_NE(betts, home.end());
    const std::string devers = "play,3,1," + playerIdFor("Rafael Devers");
    for (const bool onHisSingle : {true, false}) {
        if (!onHisSingle) {
            betts->advanceCodes = {AdvanceCode::PreviousError, AdvanceCode::PreviousError,
                                   AdvanceCode::WildPitch};
        }
        const std::string exported = exportGame(game);
        const auto single =
            recordsFrom(exported, "play,3,1," + playerIdFor("Mookie Betts") + ",12");
        ASSERT_FALSE(single.empty());
        EXPECT_EQ(single[0].find(";B-3(E9)") != std::string::npos, onHisSingle) << single[0];
        const auto records = recordsFrom(exported, devers);
        ASSERT_GE(records.size(), 3u);
        EXPECT_EQ(records[0], devers + (onHisSingle ? ",00,,WP.3-H(UR)" : ",00,,WP.1-H(UR)"));
        EXPECT_NE(records[1].find(",31/G"), std::string::npos) << records[1];
        EXPECT_EQ(records[2].substr(0, 9), "play,4,0,") << records[2];
        const GameDocument again = imported(exported);
        EXPECT_EQ(again.homeRuns, game.homeRuns);
        for (const char* club : {"Cleveland Indians", "Boston Red Sox"}) {
            EXPECT_EQ(tablesOf(again, club), tablesOf(game, club)) << club;
        }
    }
}

// Chicago's first at Cleveland: Garcia, on second after his steal, was put
// out going to third while Abreu batted. The statistics place the out on a
// later turn of the same pitcher, but Abreu's error and the walks after it
// would have forced Garcia on and home: his out comes first.
TEST(GameExport, ARunnerPutOutIsNotForcedPastTheBaseHeWasPutOutFrom) {
    const GameDocument game = imported(fileText(kRetro + "2019CLE.EVA"), 1);
    const std::string exported = exportGame(game, 0, {{"Chicago White Sox", "CHA"}});
    const auto records = recordsFrom(exported, "play,1,0," + playerIdFor("Jose Abreu"));
    ASSERT_GE(records.size(), 2u);
    EXPECT_NE(records[0].find(",OA.2X3(2545)"), std::string::npos) << records[0];
    const GameDocument again = imported(exported);
    EXPECT_EQ(again.visitorRuns, game.visitorRuns);
    for (const char* club : {"Chicago White Sox", "Cleveland Indians"}) {
        EXPECT_EQ(tablesOf(again, club), tablesOf(game, club)) << club;
    }
}

// Tampa Bay's seventh against Colorado: Garcia, on second after an error,
// stays there on the fly out and the walk behind him; Kiermaier, who
// walked, is still to steal second when Adames makes the last out. The
// steal comes before Adames's play, Garcia moving on to third on it.
TEST(GameExport, ARunnerAheadMovesOnWithTheStealOfHisBase) {
    const GameDocument game = imported(fileText(kRetro + "2019TBA.EVA"));
    const std::string exported =
        exportGame(game, 0, {{"Colorado Rockies", "COL"}, {"Tampa Bay Rays", "TBA"}});
    const auto records = recordsFrom(exported, "play,7,1," + playerIdFor("Willy Adames"));
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0].substr(records[0].size() - 8), ",SB2.2-3") << records[0];
    EXPECT_NE(records[1].find(",53/BG"), std::string::npos) << records[1];
    expectTheSameTablesAgain(game, exported, {"Colorado Rockies", "Tampa Bay Rays"});
}

// Baltimore's ninth against New York: the second baseman Alberto goes to
// the mound, the shortstop Villar to second and Martin comes in at short.
// Villar leaves short only when Alberto leaves second, so Martin too comes
// in with the pitching change, not at the start of the half.
TEST(GameExport, AChainOfMovesComesInWithThePitchingChangeItWaitsFor) {
    const GameDocument game = imported(fileText(kRetro + "2019BAL.EVA"));
    const std::string exported =
        exportGame(game, 0, {{"New York Yankees", "NYA"}, {"Baltimore Orioles", "BAL"}});
    const auto records = recordsFrom(exported, "\"Hanser Alberto\",1,9,1");
    ASSERT_GE(records.size(), 3u);
    const std::set<std::string> moves(records.begin() + 1, records.begin() + 3);
    const std::set<std::string> expected = {
        "sub," + playerIdFor("Jonathan Villar") + ",\"Jonathan Villar\",1,3,4",
        "sub," + playerIdFor("Richie Martin") + ",\"Richie Martin\",1,6,6"};
    EXPECT_EQ(moves, expected);
    // He is not written in before.
    EXPECT_GT(exported.find("\"Richie Martin\""), exported.find("\"Hanser Alberto\",1,9,1"));
    expectTheSameTablesAgain(game, exported, {"New York Yankees", "Baltimore Orioles"});
}

// Tampa Bay's Kolarek, pitching in the eighth against Boston, moves to first
// when Roe comes in to pitch, and back to the mound for Devers: he leaves
// the mound only as Roe takes it.
TEST(GameExport, APitcherMovingToAPositionLeavesTheMoundWithTheNextPitcher) {
    const GameDocument game = imported(fileText(kRetro + "2019TBA.EVA"), 1);
    const std::string exported =
        exportGame(game, 0, {{"Boston Red Sox", "BOS"}, {"Tampa Bay Rays", "TBA"}});
    const auto records = recordsFrom(exported, "\"Chaz Roe\",1,9,1");
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[1], "sub," + playerIdFor("Adam Kolarek") + ",\"Adam Kolarek\",1,3,3");
    EXPECT_EQ(exported.find("\"Adam Kolarek\",1,3,3"), exported.rfind("\"Adam Kolarek\",1,3,3"));
    expectTheSameTablesAgain(game, exported, {"Boston Red Sox", "Tampa Bay Rays"});
}

// Tampa Bay's Diaz fouled a pitch off his foot at 0-2 in the ninth against
// Boston; Lowe finished the turn and struck out, the strikeout charged to
// Diaz. Lowe still appeared: he comes in at two strikes and is at the plate
// for the strikeout, which a reader charges to Diaz again.
TEST(GameExport, APinchHitterWhoTookOverAStrikeoutComesInAtTwoStrikes) {
    const GameDocument game = imported(fileText(kRetro + "2019TBA.EVA"), 2);
    const std::string exported =
        exportGame(game, 0, {{"Boston Red Sox", "BOS"}, {"Tampa Bay Rays", "TBA"}});
    const std::string lowe = playerIdFor("Nate Lowe");
    const auto records = recordsFrom(exported, "play,9,1," + playerIdFor("Yandy Diaz"));
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].substr(records[0].size() - 9), ",02,FF,NP") << records[0];
    EXPECT_EQ(records[1], "sub," + lowe + ",\"Nate Lowe\",1,4,11");
    EXPECT_EQ(records[2], "play,9,1," + lowe + ",12,FF.FBS,K");
    expectTheSameTablesAgain(game, exported, {"Boston Red Sox", "Tampa Bay Rays"});
}

// Tampa Bay's Choi at Anaheim in the sixth: the pitching change before his
// turn and Pham's steal during it. Every record of the turn carries the
// substitution's '.', so the walk read back has each of his pitches once.
TEST(GameExport, EveryPitchOfATurnWithASubstitutionIsReadOnce) {
    const GameDocument game = imported(fileText(kRetro + "2019ANA.EVA"), 4);
    const std::string exported = exportGame(game, 0, {{"Tampa Bay Rays", "TBA"}});
    const std::string choi = "play,6,0," + playerIdFor("Ji-Man Choi");
    EXPECT_NE(exported.find(choi + ",00,.,SB2\n" + choi + ",32,.SFBBBFB,W"), std::string::npos);
    const auto pitchesOfChoi = [](const GameDocument& document) {
        const std::vector<AtBat>& atBats = document.atBats(Side::Visitor);
        const auto turn = std::find_if(atBats.begin(), atBats.end(), [](const AtBat& atBat) {
            return atBat.inning == 5 && textOf(atBat.batter.name) == "Ji-Man Choi";
        });
        EXPECT_NE(turn, atBats.end());
        return turn == atBats.end()
                   ? std::vector<ScoringAction>()
                   : std::vector<ScoringAction>(turn->actions.begin(),
                                                turn->actions.begin() + turn->actionCount());
    };
    EXPECT_EQ(pitchesOfChoi(imported(exported)), pitchesOfChoi(game));
}

TEST(GameExport, AHitLocationIsWrittenAsACodeOfTheSamePoint) {
    for (const char* code : {"3F", "25F", "7LD", "9LF", "78XD", "5S", "6M", "89", "2F"}) {
        const HitLocation point = *hitPointFor(code);
        const HitLocation back = *hitPointFor(locationCodeNear(point));
        EXPECT_EQ(std::pair(back.x, back.y), std::pair(point.x, point.y)) << code;
    }
}

TEST(GameExport, TheRecordsAChadwickReaderNeeds) {
    const std::string exported = exportGame(imported(fileText(kRetro + "2019BOS.EVA")));
    for (const char* record :
         {"id,BOS201904230\n", "info,visteam,DET\n", "info,hometeam,BOS\n",
          "info,date,2019/04/23\n", "info,starttime,1:08PM\n", "info,usedh,true\n",
          "start,salec567,\"Chris Sale\",1,0,1\n", "sub,poynb590,\"Bobby Poyner\",1,9,1\n",
          "CS2(24)", "data,er,boydm095,3\n"}) {
        EXPECT_NE(exported.find(record), std::string::npos) << record;
    }
}

// Renames a player everywhere a game file holds his name.
void rename(GameDocument& game, const std::string& from, const std::string& to) {
    const auto renamed = [&](Player& player) {
        if (textOf(player.name) == from) {
            setText(player.name, to);
        }
    };
    for (Team* team : {&game.visitor, &game.home}) {
        std::for_each(team->players.begin(), team->players.end(), renamed);
        renamed(team->pitcher);
    }
    for (LineupHistory* history : {&game.visitorHistory, &game.homeHistory}) {
        std::for_each(history->begin(), history->end(), renamed);
    }
    for (std::vector<AtBat>* atBats : {&game.visitorAtBats, &game.homeAtBats}) {
        for (AtBat& atBat : *atBats) {
            renamed(atBat.batter);
            renamed(atBat.runner);
            renamed(atBat.pitcher);
        }
    }
    for (Player* pitcher : {&game.winningPitcher, &game.losingPitcher, &game.savePitcher}) {
        renamed(*pitcher);
    }
}

// Whatever the game file reader takes goes out as one game of records the
// import reads: names with line breaks, quotes, commas and control bytes,
// dates and times outside the calendar and the clock, lineups with places
// Retrosheet's nine do not have. Where the game is still one the import
// scores, it comes back with the names as near as the records hold them.
TEST(GameExport, WhatAGameFileHoldsGoesOutAsRecordsTheImportReads) {
    struct Case {
        const char* what;
        std::function<void(GameDocument&)> change;
        bool importsAgain;
        std::string homeName, visitorName; // to find in the rosters read back
    };
    const std::vector<Case> cases = {
        {"a line break that would start a second game",
         [](GameDocument& g) { rename(g, "Chris Sale", "Chris\nid,BOS201904232\r"); }, true,
         "Chris id,BOS201904232 ", ""},
        {"quotes, commas, a tab and DEL",
         [](GameDocument& g) { rename(g, "Mookie Betts", "\"Mookie\", B\tet\x7fts"); }, true,
         "'Mookie', B et ts", ""},
        {"a negative year", [](GameDocument& g) { g.info.dateYear = -2000; }, true, "", ""},
        {"a year, month and day beyond the calendar",
         [](GameDocument& g) {
             g.info.dateYear = 30000;
             g.info.dateMonth = 0;
             g.info.dateDay = 200;
         },
         true, "", ""},
        {"a time beyond the clock",
         [](GameDocument& g) {
             g.info.timeHour = -7;
             g.info.timeMinute = 75;
         },
         true, "", ""},
        {"a man of each club under one name",
         [](GameDocument& g) {
             rename(g, "Mookie Betts", "Sam Same");
             rename(g, "Nick Castellanos", "Sam Same");
         },
         true, "Sam Same", "Sam Same"},
        {"a starter on the bench",
         [](GameDocument& g) { g.homeHistory.at(2).position = PositionCode::Bench; }, false, "",
         ""},
        {"a starter at softball's short fielder",
         [](GameDocument& g) { g.visitorHistory.at(3).position = PositionCode::ShortField; }, false,
         "", ""},
        {"a starter batting twelfth",
         [](GameDocument& g) { g.visitorHistory.at(4).battingOrder = 12; }, false, "", ""},
    };
    const GameDocument original = imported(fileText(kRetro + "2019BOS.EVA"));
    for (const Case& c : cases) {
        GameDocument game = original;
        c.change(game);
        const std::string exported = exportGame(game);
        EXPECT_EQ(eventFileFault(exported, 1), "") << c.what;
        if (!c.importsAgain) {
            continue;
        }
        const GameDocument again = imported(exported);
        for (const auto& [team, name] :
             {std::pair{&again.home, c.homeName}, std::pair{&again.visitor, c.visitorName}}) {
            const auto named = [&name](const Player& p) { return textOf(p.name) == name; };
            EXPECT_TRUE(name.empty() ||
                        std::any_of(team->players.begin(), team->players.end(), named))
                << c.what << ": " << name;
        }
    }
}

TEST(GameExport, PlayerIdsComeFromTheNameAlone) {
    EXPECT_EQ(playerIdFor("Aaron Judge"), playerIdFor("Aaron Judge"));
    EXPECT_EQ(playerIdFor("Aaron Judge").substr(0, 5), "judga");
    EXPECT_EQ(playerIdFor("Tzu-Wei Lin").substr(0, 5), "lin-t");
    EXPECT_EQ(playerIdFor("Aaron Judge").size(), 8u);
    EXPECT_NE(playerIdFor("Luis Garcia"), playerIdFor("Leury Garcia"));
    EXPECT_EQ(teamCodeFor("Boston Red Sox"), "BOS");
    EXPECT_EQ(teamCodeFor("A's"), "ASX");
}

TEST(GameExport, ClubsOfOneCityKeepCodesOfTheirOwn) {
    const std::vector<std::string> clubs = {
        "Chicago White Sox", "New York Yankees",  "Boston Red Sox", "Chicago Cubs",
        "New York Mets",     "Chicago White Sox", "Chicago Whales", "Chicago Wind Sox"};
    const auto codes = teamCodesFor(clubs);
    const std::map<std::string, std::string> expected = {
        {"Boston Red Sox", "BOS"},    {"Chicago Cubs", "CCU"},     {"Chicago Whales", "CWH"},
        {"Chicago White Sox", "CWS"}, {"Chicago Wind Sox", "CH1"}, {"New York Mets", "NYM"},
        {"New York Yankees", "NYY"}};
    EXPECT_EQ(codes, expected);
    // The order of the games does not change a club's code.
    EXPECT_EQ(teamCodesFor({clubs.rbegin(), clubs.rend()}), expected);

    // Every record of an exported game names the club by that code.
    GameDocument game = imported(fileText(kRetro + "2019BOS.EVA"));
    const std::string exported =
        exportGame(game, 0, teamCodesFor({"Detroit Tigers", "Boston Red Sox", "Boston Braves"}));
    EXPECT_NE(exported.find("id,BRS201904230\n"), std::string::npos) << exported.substr(0, 80);
    EXPECT_NE(exported.find("info,visteam,DET\n"), std::string::npos);
    EXPECT_NE(exported.find("info,hometeam,BRS\n"), std::string::npos);
}

} // namespace
