// kvbtool box of games scored with kvbtool score, against box scores
// counted by hand.

#include "support/file_text.h"
#include "support/kvbtool_season.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const std::string kFixtures = std::string(KVB_TEST_FIXTURES) + "/";
const std::string kScripts = kFixtures + "scripts/";

// River Hawks at Harbor Cats, two innings: the first as first_inning.txt
// scores it (a double play, an error, two stolen bases, a sacrifice fly and
// a home run), the second under a rule that places a runner on second from
// the 2nd inning on: a pinch hitter's double drives the Hawks' placed runner
// in, and the Cats' is stranded after a pitching change.
class BoxTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new KvbtoolFolder;
        run("import " + kScripts + "hawks.txt " + folder->file("hawks.tem"));
        run("import " + kScripts + "cats.txt " + folder->file("cats.tem"));
        run("newgame --visitor " + folder->file("hawks.tem") + " --home " +
            folder->file("cats.tem") +
            " --date 5/9/2026 --time 19:05 --field \"Riverside Park\" --umpire \"Pat Ump\"" +
            " --placed-runners 2 --placed-from 2 " + game());
        run("score " + game() + " " + kScripts + "first_inning.txt");
        run("score --no-hit-to " + game() + " " + kScripts + "box_second_inning.txt");
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static CommandRun kvbtool(const std::string& arguments) { return folder->kvbtool(arguments); }
    static void run(const std::string& arguments) { folder->run(arguments); }
    static std::string game() { return folder->file("hawks_at_cats.gam"); }

    static json box() {
        const auto result = kvbtool("box --json " + game());
        EXPECT_EQ(result.status, 0) << result.err;
        return json::parse(result.out).at(0);
    }

    static KvbtoolFolder* folder;
};

KvbtoolFolder* BoxTest::folder = nullptr;

TEST_F(BoxTest, TheTeamsLinesAreTheScorersCount) {
    const json b = box();
    EXPECT_EQ(b["date"], "2026-05-09");
    EXPECT_EQ(b["field"], "Riverside Park");
    const json& hawks = b["visitor"];
    const json& cats = b["home"];
    EXPECT_EQ(hawks["name"], "River Hawks");
    EXPECT_EQ(hawks["innings"], json::parse("[1, 1]"));
    EXPECT_EQ(cats["innings"], json::parse("[2, 0]"));
    // R H E LOB DP: Dunn left on first in the 1st, Quick on second in the
    // 2nd; Wynn on third in the 1st, Hart (placed) on third and Ames on
    // second in the 2nd. Pell's error; the Cats turned Moss's 6-4-3.
    for (const auto& [team, figures] :
         {std::pair{&hawks, Figures{{"R", 2}, {"H", 3}, {"E", 1}, {"LOB", 2}, {"DP", 0}}},
          std::pair{&cats, Figures{{"R", 2}, {"H", 3}, {"E", 0}, {"LOB", 3}, {"DP", 1}}}}) {
        for (const auto& [column, value] : figures) {
            EXPECT_EQ((*team)[column], value) << (*team)["name"] << " " << column;
        }
    }
}

TEST_F(BoxTest, EveryBattingLineIsTheScorersCount) {
    const json b = box();
    expectFigures(b["visitor"]["batting"],
                  {{"Lou Pell", {{"AB", 1}, {"R", 1}, {"H", 1}, {"E", 1}, {"order", 1}}},
                   {"Al Reyes", {{"AB", 0}, {"BB", 1}}},
                   {"Ty Moss", {{"AB", 1}, {"GDP", 1}}},
                   {"Big Dunn", {{"AB", 1}, {"H", 1}, {"RBI", 1}}},
                   // Placed on second in the 2nd: a run, no plate appearance.
                   {"Ray Cole", {{"AB", 1}, {"SO", 1}, {"R", 1}}},
                   {"Ed Park", {{"AB", 0}, {"order", 6}}},
                   {"Zed Quick", {{"AB", 1}, {"H", 1}, {"2B", 1}, {"RBI", 1}, {"order", 6}}},
                   {"Kit Bane", {{"AB", 1}, {"SO", 1}}}});
    expectFigures(b["home"]["batting"],
                  {{"Ann Lee", {{"AB", 2}, {"R", 1}, {"H", 1}, {"HR", 1}, {"RBI", 1}}},
                   {"Bea Cruz", {{"AB", 1}, {"R", 1}, {"H", 1}, {"SB", 1}}},
                   {"Cal Wynn", {{"AB", 1}, {"H", 0}, {"SB", 1}}},
                   {"Dot Fay", {{"AB", 0}, {"SF", 1}, {"RBI", 1}, {"SH", 0}}},
                   {"Gus Ames", {{"AB", 1}, {"H", 1}}},
                   {"Flo Hart", {{"AB", 1}, {"SO", 1}, {"R", 0}}},
                   {"Hy Nash", {{"AB", 1}, {"SO", 1}}}});
    // The pinch hitter stands under the man he batted for, lettered.
    const json& hawks = b["visitor"]["batting"];
    ASSERT_EQ(hawks.size(), 11u);
    EXPECT_EQ(hawks[5]["name"], "Ed Park");
    EXPECT_EQ(hawks[6]["name"], "Zed Quick");
    EXPECT_EQ(hawks[6]["positions"], json::parse(R"(["PH", "3B"])"));
    EXPECT_EQ(hawks[6]["note"], "a-doubled for Ed Park in the 2nd");
    EXPECT_EQ(hawks[10]["name"], "Rex Vail");
}

TEST_F(BoxTest, EveryPitchingLineIsTheScorersCount) {
    const json b = box();
    // Finn: Lee's home run, Cruz's bunt single, Wynn safe on the error, Fay's
    // sacrifice fly, Diaz and Hart; Cruz's run unearned. Vail relieves him
    // for the 2nd and faces four, Hart placed on second being none of them.
    // Lund pitched both innings: 19 pitches, 14 strikes, and the placed
    // runner's run is his unearned one.
    expectFigures(b["visitor"]["pitching"],
                  {{"Hal Finn",
                    {{"outs", 3}, {"BF", 6}, {"H", 2}, {"R", 2}, {"ER", 1}, {"SO", 1}, {"HR", 1}}},
                   {"Rex Vail", {{"outs", 3}, {"BF", 4}, {"H", 1}, {"R", 0}, {"SO", 1}}}});
    expectFigures(b["home"]["pitching"], {{"Ike Lund",
                                           {{"outs", 6},
                                            {"BF", 9},
                                            {"H", 3},
                                            {"R", 2},
                                            {"ER", 1},
                                            {"BB", 1},
                                            {"SO", 2},
                                            {"pitches", 19},
                                            {"strikes", 14}}}});
    EXPECT_EQ(b["visitor"]["pitching"][0]["name"], "Hal Finn");
    EXPECT_EQ(b["visitor"]["pitching"][1]["name"], "Rex Vail");
}

TEST_F(BoxTest, TheJsonHasEveryKeyOfItsShape) {
    const json b = box();
    for (const char* key : {"file", "date", "field", "visitor", "home", "decisions"}) {
        EXPECT_TRUE(b.contains(key)) << key;
    }
    for (const char* key : {"win", "loss", "save"}) {
        EXPECT_TRUE(b["decisions"].contains(key)) << key;
    }
    for (const json* team : {&b["visitor"], &b["home"]}) {
        for (const char* key :
             {"name", "innings", "R", "H", "E", "LOB", "DP", "batting", "pitching"}) {
            EXPECT_TRUE(team->contains(key)) << key;
        }
        for (const json& batter : (*team)["batting"]) {
            for (const char* key :
                 {"name", "order", "positions", "AB", "R",  "H",  "2B",  "3B",  "HR", "RBI", "BB",
                  "IBB",  "SO",    "SB",        "CS", "SH", "SF", "HBP", "GDP", "PO", "A",   "E"}) {
                EXPECT_TRUE(batter.contains(key)) << key;
            }
        }
        for (const json& pitcher : (*team)["pitching"]) {
            for (const char* key : {"name", "outs", "BF", "H", "R", "ER", "BB", "IBB", "SO", "HR",
                                    "HBP", "WP", "BK", "pitches", "strikes", "decision"}) {
                EXPECT_TRUE(pitcher.contains(key)) << key;
            }
            EXPECT_TRUE(pitcher["decision"].is_string());
        }
    }
    // A game not finished has no pitchers of record yet.
    EXPECT_TRUE(b["decisions"]["win"].is_null());
}

TEST_F(BoxTest, TheTextIsTheNewspapersLayout) {
    const auto result = kvbtool("box " + game());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, fileText(kFixtures + "box/hawks_at_cats.txt"));
}

TEST_F(BoxTest, TheHtmlPageStandsAloneAndEscapesNames) {
    const auto result = kvbtool("box --html " + game());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(result.out.find("<td>19-14</td>"), std::string::npos);
    EXPECT_EQ(result.out.find("<script"), std::string::npos);
    EXPECT_EQ(result.out.find("src="), std::string::npos);
    EXPECT_EQ(result.out.find("href="), std::string::npos);
}

TEST_F(BoxTest, AGameWithoutAnAtBatIsAnEmptyBoxWithItsTeams) {
    const std::string empty = folder->file("empty.gam");
    run("newgame --visitor " + folder->file("hawks.tem") + " --home " + folder->file("cats.tem") +
        " " + empty);
    const auto result = kvbtool("box --json " + empty);
    ASSERT_EQ(result.status, 0) << result.err;
    const json b = json::parse(result.out).at(0);
    EXPECT_EQ(b["visitor"]["name"], "River Hawks");
    EXPECT_EQ(b["home"]["name"], "Harbor Cats");
    EXPECT_EQ(b["visitor"]["innings"], json::array());
    EXPECT_EQ(b["visitor"]["batting"][0]["AB"], 0);
}

TEST_F(BoxTest, AnUnreadableGameIsNamedAndTheOthersAreBoxed) {
    const std::string bad = folder->file("bad.gam");
    std::ofstream(bad) << "not a game";
    const auto result = kvbtool("box --json " + bad + " " + game());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("bad.gam"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(json::parse(result.out).size(), 1u);
}

} // namespace
