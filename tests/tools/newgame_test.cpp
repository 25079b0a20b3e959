/*
 * Makes games with kvbtool newgame from two saved team files and reads them back with kvbtool
 * dump. The two teams differ in one way that matters to every run: the Cats' pitcher bats, while
 * the Hawks' lineup has no pitcher, so a game with the Hawks needs --dh-visitor to name one. The
 * remaining tests cover how dates are read and the checks that stop a game from being made.
 */
#include "data/team_file.h"
#include "support/command_run.h"
#include "support/sample_records.h"

#include <ctime>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

class NewGameTest : public testing::Test {
protected:
    // The constructor uses EXPECT_TRUE because the ASSERT macros return from the function, which
    // googletest does not allow in a constructor.
    NewGameTest() {
        Team home = nineManTeam("Harbor Cats");
        home.fileName = folder.file("cats.tem");
        EXPECT_TRUE(writeTeamFile(home, home.fileName));
        // No pitcher bats for the Hawks: two arms on the bench.
        Team visitor = nineManTeam("River Hawks");
        // Moves the first batter from pitcher to short field. He keeps his place in the batting
        // order, so the Hawks still have nine batters but none of them pitches.
        visitor.players[0].position = PositionCode::ShortField;
        visitor.addPlayer(makePlayer("Long Man", 48, PositionCode::Pitcher, 0));
        visitor.fileName = folder.file("hawks.tem");
        EXPECT_TRUE(writeTeamFile(visitor, visitor.fileName));
    }
    CommandRun kvbtool(const std::string& arguments) {
        return runCommand(std::string(KVBTOOL) + " " + arguments, folder.file("stderr.txt"));
    }
    // The paths are not quoted, although the shell splits the command line at spaces, so the
    // temporary folder's path must not contain any.
    std::string teams() const {
        return "--visitor " + folder.file("hawks.tem") + " --home " + folder.file("cats.tem");
    }
    TemporaryFolder folder;
};

TEST_F(NewGameTest, SetsUpAGameReadyToStart) {
    const std::string out = folder.file("opener");
    const auto made = kvbtool("newgame " + teams() +
                              " --date 6/15/98 --time 19:05 --season 98 --field 'Elm Park'"
                              " --umpire 'Ump One' --umpire 'Ump Two' --dh-visitor 'Long Man' " +
                              out);
    ASSERT_EQ(made.status, 0) << made.err;
    const auto dumped = kvbtool("dump " + out + ".gam");
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    const json game = json::parse(dumped.out);

    EXPECT_EQ(game["stateFlag"], 1);
    EXPECT_EQ(game["info"]["fieldName"], "Elm Park");
    // Only two umpires are named; the two places left over hold a single space, not an empty
    // string.
    EXPECT_EQ(game["info"]["umpires"], json::parse(R"(["Ump One","Ump Two"," "," "])"));
    EXPECT_EQ(game["info"]["dateMonth"], 6);
    EXPECT_EQ(game["info"]["dateDay"], 15);
    EXPECT_EQ(game["info"]["dateYear"], 98);
    EXPECT_EQ(game["info"]["timeHour"], 19);
    EXPECT_EQ(game["info"]["timeMinute"], 5);
    EXPECT_EQ(game["info"]["season"], 98);
    EXPECT_EQ(game["info"]["visitorTeamName"], "River Hawks");
    EXPECT_EQ(game["info"]["homeTeamName"], "Harbor Cats");
    EXPECT_EQ(game["home"]["fileName"], folder.file("cats.tem"));
    // The game is ready for scoring, so the list is there but empty. A game saved without scoring
    // state has no such key.
    EXPECT_EQ(game["visitorAtBats"], json::array());

    // The Hawks play with a designated hitter for the pitcher named.
    EXPECT_EQ(game["visitor"]["usesDesignatedHitter"], 1);
    EXPECT_EQ(game["visitor"]["header"]["batterCount"], 9);
    // The history holds the nine batters and then the pitcher, who does not bat, at index 9. The
    // Cats' pitcher is one of their nine batters, so their history ends at nine.
    ASSERT_EQ(game["visitorHistory"].size(), 10u);
    EXPECT_EQ(game["visitorHistory"][9]["name"], "Long Man");
    EXPECT_EQ(game["home"]["usesDesignatedHitter"], 0);
    ASSERT_EQ(game["homeHistory"].size(), 9u);
}

TEST_F(NewGameTest, TodaysDateWhenNoneIsGiven) {
    const auto made =
        kvbtool("newgame " + teams() + " --dh-visitor 'Long Man' " + folder.file("today.gam"));
    ASSERT_EQ(made.status, 0) << made.err;
    const json game = json::parse(kvbtool("dump " + folder.file("today.gam")).out);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, as the game file does, so 2026 is 126 in both. The season keeps
    // the last two digits: 126 % 100 is 26.
    EXPECT_EQ(game["info"]["dateYear"], local.tm_year);
    EXPECT_EQ(game["info"]["season"], local.tm_year % 100);
    EXPECT_EQ(game["info"]["timeHour"], 0);
}

TEST_F(NewGameTest, TakesFourDigitYearsAndTheOldForms) {
    // The file keeps years since 1900 whichever way the year is typed.
    for (const std::string date : {"7/4/2026", "7/4/126"}) {
        // Both passes use the same name, so the second run also has to replace the game left by
        // the first.
        const std::string out = folder.file("dated.gam");
        const auto made =
            kvbtool("newgame " + teams() + " --date " + date + " --dh-visitor 'Long Man' " + out);
        ASSERT_EQ(made.status, 0) << made.err;
        const json game = json::parse(kvbtool("dump " + out).out);
        EXPECT_EQ(game["info"]["dateYear"], 126) << date;
        EXPECT_EQ(game["info"]["dateMonth"], 7) << date;
    }
}

TEST_F(NewGameTest, AFailedCheckWritesNothing) {
    const std::string out = folder.file("never.gam");
    const auto noDesignatedHitter = kvbtool("newgame " + teams() + " " + out);
    EXPECT_EQ(noDesignatedHitter.status, 1);
    EXPECT_EQ(noDesignatedHitter.err,
              "kvbtool: Select Edit Team Button and add pitcher to Lineup!\n");

    // The pitcher is looked up by name on the roster of the team the option belongs to, and the
    // message names that team.
    const auto unknownPitcher = kvbtool("newgame " + teams() + " --dh-visitor 'Nobody' " + out);
    EXPECT_EQ(unknownPitcher.status, 1);
    EXPECT_EQ(unknownPitcher.err,
              "kvbtool: newgame: no pitcher named Nobody on the roster of River Hawks\n");

    // The Cats' pitcher bats: a designated hitter for anyone is refused.
    const auto battingPitcher =
        kvbtool("newgame " + teams() + " --dh-visitor 'Long Man' --dh-home 'Har Reliever' " + out);
    EXPECT_EQ(battingPitcher.status, 1);
    EXPECT_EQ(battingPitcher.err,
              "kvbtool: newgame: --dh-home Har Reliever: the pitcher of Harbor Cats, Har Batter "
              "1, bats in the lineup, so no designated hitter bats for him\n");

    Team doubled = nineManTeam("Doubled");
    // Gives a second player place 2. This team's pitcher bats, so no designated hitter is needed
    // and the duplicate is the only thing to refuse.
    doubled.players[2].battingOrder = 2;
    doubled.fileName = folder.file("doubled.tem");
    ASSERT_TRUE(writeTeamFile(doubled, doubled.fileName));
    const auto duplicates = kvbtool("newgame --visitor " + doubled.fileName + " --home " +
                                    folder.file("cats.tem") + " " + out);
    EXPECT_EQ(duplicates.status, 1);
    EXPECT_EQ(duplicates.err, "kvbtool: Duplicates in batting order at 2!\n");
    // The four runs above share this output name, so one check shows that none of them made a
    // file.
    EXPECT_FALSE(std::filesystem::exists(out));

    // A team file that cannot be found is reported with the same message that dump gives.
    const auto missingTeam = kvbtool("newgame --visitor " + folder.file("none.tem") + " --home " +
                                     folder.file("cats.tem") + " " + out);
    EXPECT_EQ(missingTeam.status, 1);
    EXPECT_EQ(missingTeam.err,
              "kvbtool: The file " + folder.file("none.tem") + " does not exist.\n");
}

} // namespace
