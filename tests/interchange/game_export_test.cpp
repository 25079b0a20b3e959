#include "data/game_file.h"
#include "interchange/event_file.h"
#include "interchange/event_teams.h"
#include "interchange/game_export.h"
#include "interchange/game_import.h"
#include "interchange/hit_locations.h"
#include "retro_fixture.h"
#include "stats/accumulate.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

ImportedGame importedWhole(const std::string& eventText) {
    const EventFile file = readEventFile(eventText);
    EXPECT_TRUE(file.error.empty()) << file.error;
    ImportedGame game;
    ImportTally tally;
    std::string error;
    EXPECT_TRUE(importGame(file.games.at(0), readTeamFile(fileText(kRetro + "TEAM2019")), game,
                           tally, error))
        << error;
    return game;
}

GameDocument imported(const std::string& eventText) {
    return importedWhole(eventText).document;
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

TEST(GameExport, AnExportedGameImportsBackToTheSameStatistics) {
    const GameDocument original = imported(fileText(kRetro + "2019BOS.EVA"));
    const std::string exported = exportGame(original);
    const GameDocument again = imported(exported);
    for (const char* club : {"Detroit Tigers", "Boston Red Sox"}) {
        EXPECT_EQ(tablesOf(again, club), tablesOf(original, club)) << club;
    }
    EXPECT_EQ(again.visitorRuns, original.visitorRuns);
    EXPECT_EQ(again.homeRuns, original.homeRuns);
    EXPECT_EQ(again.winningPitcher.name, original.winningPitcher.name);
    EXPECT_EQ(again.losingPitcher.name, original.losingPitcher.name);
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
    for (const char* play : {",14(1)/FO/", ",4(1)3/GDP", ",6(1)3/GDP"}) {
        EXPECT_NE(exported.find(play), std::string::npos) << play;
    }
    EXPECT_EQ(exported.find("1X2("), std::string::npos);
}

// Foul ground and the lines included: "9LF" and "9F" are one point.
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
