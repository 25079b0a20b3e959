#include "support/kvbtool_season.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Ends with a slash, so a script's file name can be appended directly.
const std::string kScripts = std::string(KVB_TEST_FIXTURES) + "/scripts/";

// Two whole games scored with kvbtool score: River Hawks at Harbor Cats
// (7-6 Cats, the game of the nine-inning scripts) and Harbor Cats at River
// Hawks (2-1 Hawks).
class SeasonTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new KvbtoolFolder;
        folder->scoreTwoGames();
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static CommandRun kvbtool(const std::string& arguments) { return folder->kvbtool(arguments); }
    static void run(const std::string& arguments) { folder->run(arguments); }
    static std::string gameA() { return folder->gameA(); }
    static std::string gameB() { return folder->gameB(); }

    // Also requires an empty standard error, so a warning fails the test even when the tables are
    // right. Output that isn't JSON makes parse throw, which GoogleTest reports as a failure.
    // Several games go into the one string, separated by spaces.
    static json stats(const std::string& team, const std::string& games) {
        const auto result = kvbtool("stats --json --team \"" + team + "\" " + games);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return json::parse(result.out);
    }

    static KvbtoolFolder* folder;
};

KvbtoolFolder* SeasonTest::folder = nullptr;

TEST_F(SeasonTest, TheCatsSeasonMatchesTheBoxScores) {
    const json season = stats("Harbor Cats", gameA() + " " + gameB());
    expectFigures(
        season["batting"],
        {
            {"Ann Lee",
             {{"GP", 2},
              {"AB", 9},
              {"R", 3},
              {"H", 3},
              {"RBI", 2},
              {"BB", 0},
              {"SO", 1},
              {"2B", 1},
              {"HR", 2}}},
            {"Bea Cruz",
             {{"AB", 6},
              {"R", 3},
              {"H", 2},
              {"RBI", 0},
              {"BB", 2},
              {"SO", 0},
              {"SB", 2},
              {"ATT", 2},
              {"RE", 1}}},
            {"Cal Wynn",
             {{"AB", 7},
              {"R", 0},
              {"H", 1},
              {"RBI", 1},
              {"SO", 2},
              {"SB", 1},
              {"RE", 1},
              {"SAC", 1}}},
            {"Dot Fay", {{"AB", 6}, {"R", 1}, {"H", 3}, {"RBI", 2}, {"2B", 2}, {"SAC", 1}}},
            {"Eve Diaz",
             {{"AB", 6}, {"R", 1}, {"H", 1}, {"RBI", 1}, {"3B", 1}, {"SO", 1}, {"SAC", 1}}},
            {"Flo Hart", {{"AB", 7}, {"R", 0}, {"H", 2}, {"RBI", 2}, {"SO", 1}}},
            {"Gus Ames", {{"AB", 7}, {"H", 1}, {"SO", 1}}},
            {"Hy Nash", {{"AB", 7}, {"H", 0}, {"SO", 1}}},
            {"Ike Lund", {{"AB", 6}, {"H", 1}, {"SO", 4}, {"SAC", 1}}},
            {"TEAM TOTALS",
             {{"GP", 2},
              {"IP", 18},
              {"AB", 61},
              {"R", 8},
              {"H", 14},
              {"RBI", 8},
              {"BB", 2},
              {"SO", 11}}},
        });
    // Every out the Hawks made was a putout of a Cats fielder: 27 + 24.
    EXPECT_EQ(rowNamed(season["batting"], "TEAM TOTALS")["PO"], 51);
    EXPECT_EQ(season["batting"].back()["name"], "TEAM TOTALS");
    expectFigures(season["pitching"], {{"Ike Lund",
                                        {{"GS", 2},
                                         {"GC", 2},
                                         {"W", 1},
                                         {"L", 1},
                                         {"SAV", 0},
                                         {"BF", 67},
                                         {"H", 14},
                                         {"R", 8},
                                         {"ER", 7},
                                         {"BB", 4},
                                         {"HP", 2},
                                         {"SO", 12},
                                         {"WP", 1},
                                         {"outs", 51}}}});
    EXPECT_FLOAT_EQ(rowNamed(season["pitching"], "Ike Lund")["ERA"].get<float>(), 7 * 9 / 17.0f);
    EXPECT_FLOAT_EQ(rowNamed(season["batting"], "Ann Lee")["AVG"].get<float>(), 3 / 9.0f);
}

TEST_F(SeasonTest, TheHawksSeasonMatchesTheBoxScores) {
    const json season = stats("River Hawks", gameA() + " " + gameB());
    expectFigures(season["batting"],
                  {
                      {"Lou Pell",
                       {{"AB", 8},
                        {"R", 5},
                        {"H", 5},
                        {"RBI", 2},
                        {"BB", 1},
                        {"SO", 0},
                        {"2B", 1},
                        {"3B", 2},
                        {"HR", 1}}},
                      {"Al Reyes",
                       {{"AB", 5},
                        {"R", 1},
                        {"H", 2},
                        {"RBI", 5},
                        {"BB", 1},
                        {"SO", 1},
                        {"HR", 1},
                        {"SAC", 2}}},
                      {"Ty Moss", {{"AB", 7}, {"H", 0}, {"HBP", 1}, {"SO", 1}}},
                      {"Big Dunn", {{"AB", 7}, {"H", 2}, {"RBI", 1}, {"SO", 2}, {"2B", 1}}},
                      {"Ray Cole", {{"AB", 6}, {"H", 1}, {"SO", 4}, {"HBP", 1}, {"SB", 1}}},
                      {"Ed Park", {{"AB", 6}, {"H", 2}, {"BB", 1}, {"SO", 1}}},
                      {"Jim Roe", {{"AB", 7}, {"H", 1}}},
                      {"Kit Bane", {{"AB", 6}, {"H", 0}, {"BB", 1}, {"R", 1}}},
                      {"Hal Finn", {{"AB", 6}, {"H", 1}, {"SO", 3}, {"SAC", 1}, {"R", 1}}},
                      {"TEAM TOTALS",
                       {{"GP", 2},
                        {"IP", 18},
                        {"AB", 58},
                        {"R", 8},
                        {"H", 14},
                        {"RBI", 8},
                        {"BB", 4},
                        {"SO", 12}}},
                  });
    expectFigures(season["pitching"], {{"Hal Finn",
                                        {{"GS", 2},
                                         {"GC", 2},
                                         {"W", 1},
                                         {"L", 1},
                                         {"BF", 67},
                                         {"H", 14},
                                         {"R", 8},
                                         {"ER", 6},
                                         {"BB", 2},
                                         {"SO", 11},
                                         {"outs", 52}}}});
}

// The pitches of the Hawks' 2-1 win, counted by hand: Lee's two fouls with
// two strikes before the called third strike make five strikes of five
// pitches; Reyes' sacrifice fly on the first pitch drove in a run, recorded
// before its out, so his at-bat begins with no pitch and counts as neither a
// first-pitch strike nor a first-pitch ball.
TEST_F(SeasonTest, PitchCountsOfOneGame) {
    const json hawks = stats("River Hawks", gameB());
    expectFigures(hawks["pitching"],
                  {{"Hal Finn", {{"PC", 48}, {"TS", 43}, {"TB", 5}, {"FPS", 28}, {"FPB", 2}}}});
    const json cats = stats("Harbor Cats", gameB());
    expectFigures(cats["pitching"],
                  {{"Ike Lund", {{"PC", 48}, {"TS", 41}, {"TB", 7}, {"FPS", 24}, {"FPB", 3}}}});
}

TEST_F(SeasonTest, TheTableAsExportWritesItSortedWithTheChosenInnings) {
    // Lund's line in the 2-1 loss, every figure counted by hand.
    const auto shown = kvbtool("stats --team \"Harbor Cats\" --pitching --innings 7 " + gameB());
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, "PITCHERS,GS,GC,SAV,BF,H,1B,2B,3B,HR,R,BB,HP,BK,WP,SO,W,L,PCT,PC,TS,TB,"
                         "FPS,IP,ER,ERA\r\n"
                         "Ike Lund,1,1,0,28,3,0,1,1,1,2,1,1,0,0,7,0,1,0.000000,48,41,7,"
                         "0.888889,8.000000,2,1.750000\r\n"
                         "TEAM TOTALS,1,1,0,28,3,0,1,1,1,2,1,1,0,0,7,0,1,0.000000,48,41,7,"
                         "0.888889,8.000000,2,1.750000\r\n");
    const auto batting =
        kvbtool("stats --team \"River Hawks\" --sort \"Home Runs\" " + gameA() + " " + gameB());
    ASSERT_EQ(batting.status, 0) << batting.err;
    std::vector<std::string> names;
    for (std::size_t at = 0; at < batting.out.size();) {
        const std::size_t end = batting.out.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a line without its CR LF";
        const std::string line = batting.out.substr(at, end - at);
        names.push_back(line.substr(0, line.find(',')));
        at = end + 2;
    }
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "PLAYER");
    // Pell and Reyes hit a home run each; the first met keeps the lead.
    EXPECT_EQ(names[1], "Lou Pell");
    EXPECT_EQ(names[2], "Al Reyes");
    EXPECT_EQ(names[10], "TEAM TOTALS");
}

// Fixes the names and order of the JSON keys for whoever reads them. Both lists are compared
// whole, so an added, dropped or moved key fails.
TEST_F(SeasonTest, JsonRowsCarryEveryFieldInTheSortedOrder) {
    const auto result = kvbtool("stats --json --team \"River Hawks\" --sort Walks " + gameA());
    ASSERT_EQ(result.status, 0) << result.err;
    // ordered_json keeps the keys as they stand in the text; plain json would sort them by name
    // and hide their order.
    const auto tables = nlohmann::ordered_json::parse(result.out);
    std::vector<std::string> battingKeys;
    for (const auto& item : tables["batting"][0].items()) {
        battingKeys.push_back(item.key());
    }
    EXPECT_EQ(battingKeys, (std::vector<std::string>{
                               "name", "GP",  "IP",  "H",   "AB",  "1B",  "2B",    "3B", "HR",
                               "BB",   "HBP", "RE",  "SAC", "SB",  "ATT", "PO",    "A",  "E",
                               "SO",   "R",   "RBI", "AVG", "SLG", "OBP", "SBPCT", "FLD"}));
    // Unlike the comma-separated table, the JSON gives outs instead of innings pitched, and FPS
    // and FPB as counts with the share apart in FPSPCT.
    std::vector<std::string> pitchingKeys;
    for (const auto& item : tables["pitching"][0].items()) {
        pitchingKeys.push_back(item.key());
    }
    EXPECT_EQ(pitchingKeys,
              (std::vector<std::string>{"name", "GS", "GC",  "SAV", "BF",   "H",   "R",
                                        "1B",   "2B", "3B",  "HR",  "BB",   "HP",  "BK",
                                        "WP",   "SO", "W",   "L",   "outs", "ER",  "PC",
                                        "TS",   "TB", "FPS", "FPB", "PCT",  "ERA", "FPSPCT"}));
    // Walks: Pell, Reyes and Bane drew one each, in the order first met.
    EXPECT_EQ(tables["batting"][0]["name"], "Lou Pell");
    EXPECT_EQ(tables["batting"][1]["name"], "Al Reyes");
    EXPECT_EQ(tables["batting"][2]["name"], "Kit Bane");
    EXPECT_EQ(tables["batting"].back()["name"], "TEAM TOTALS");
    EXPECT_EQ(tables["pitching"].back()["name"], "TEAM TOTALS");
}

// A game file named twice on the command line, however it is named, is one
// game, as the Statistics window's selection holds each file once: the same
// path again, written another way, through a link, or under another name of
// the same file. A copy is another game file.
TEST_F(SeasonTest, AGameFileNamedTwiceIsCountedOnce) {
    const std::string linked = folder->file("linked.gam");
    const std::string hardLinked = folder->file("hard_linked.gam");
    const std::string copied = folder->file("copied.gam");
    std::filesystem::remove(linked);
    std::filesystem::remove(hardLinked);
    std::filesystem::remove(copied);
    std::filesystem::create_symlink(gameA(), linked);
    std::filesystem::create_hard_link(gameA(), hardLinked);
    std::filesystem::copy_file(gameA(), copied);
    const std::string again[] = {
        gameA(),
        (std::filesystem::path(gameA()).parent_path() / "." / "hawks_at_cats.gam").string(),
        linked,
        hardLinked,
    };
    const json once = stats("Harbor Cats", gameA() + " " + gameB());
    const auto plot = [](const std::string& games) {
        const auto result =
            kvbtool("plot --json --batter \"ALL BATTERS\" --pitcher \"Ike Lund\"" + games);
        EXPECT_EQ(result.status, 0) << result.err;
        return json::parse(result.out);
    };
    const json plottedOnce = plot(" " + gameA());
    ASSERT_FALSE(plottedOnce["outs"].empty());
    for (const std::string& name : again) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stats("Harbor Cats", gameA() + " " + gameB() + " " + name), once);
        EXPECT_EQ(plot(" " + gameA() + " " + name), plottedOnce);
    }
    const json twice = stats("Harbor Cats", gameA() + " " + gameB() + " " + copied);
    EXPECT_EQ(rowNamed(twice["batting"], "TEAM TOTALS")["GP"], 3);
    EXPECT_EQ(plot(" " + gameA() + " " + copied)["outs"].size(), 2 * plottedOnce["outs"].size());
}

TEST_F(SeasonTest, EveryClubFromOneReadIsEachClubsOwnRun) {
    const std::string games = gameA() + " " + gameB();
    const auto result = kvbtool("stats --all --json " + games);
    ASSERT_EQ(result.status, 0) << result.err;
    const json all = json::parse(result.out);
    ASSERT_EQ(all["clubs"].size(), 2u);
    // In the order the games meet them: the Hawks visit in the first.
    EXPECT_EQ(all["clubs"][0]["team"], "River Hawks");
    EXPECT_EQ(all["clubs"][1]["team"], "Harbor Cats");
    for (const json& club : all["clubs"]) {
        const json own = stats(club["team"], games);
        EXPECT_EQ(club["batting"], own["batting"]) << club["team"];
        EXPECT_EQ(club["pitching"], own["pitching"]) << club["team"];
    }
    const auto text = kvbtool("stats --all --pitching " + games);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with("River Hawks\r\nPITCHERS,")) << text.out.substr(0, 40);
    EXPECT_NE(text.out.find("\r\n\r\nHarbor Cats\r\nPITCHERS,"), std::string::npos);
}

// A club's statistics read no more of another pairing's game than the team
// names at its start: a file cut short after them adds nothing to the Cats
// and is not named, while it is the Owls' own unreadable game.
TEST_F(SeasonTest, AGameOfOtherClubsIsToldByItsHeader) {
    const std::string owlsText = folder->file("owls.txt");
    {
        std::ifstream hawks(kScripts + "hawks.txt");
        std::ofstream owls(owlsText);
        std::string line;
        std::getline(hawks, line);
        owls << "Lake Owls\n" << hawks.rdbuf();
    }
    run("import " + owlsText + " " + folder->file("owls.tem"));
    const std::string owlsGame = folder->file("owls_at_hawks.gam");
    run("newgame --visitor " + folder->file("owls.tem") + " --home " + folder->file("hawks.tem") +
        " " + owlsGame);
    std::filesystem::resize_file(owlsGame, 200);
    const auto cats = kvbtool("stats --json --team \"Harbor Cats\" " + gameA() + " " + owlsGame);
    EXPECT_EQ(cats.status, 0);
    EXPECT_EQ(cats.err, "");
    const auto owls = kvbtool("stats --json --team \"Lake Owls\" " + gameA() + " " + owlsGame);
    EXPECT_EQ(owls.status, 1);
    EXPECT_NE(owls.err.find("could not be read"), std::string::npos) << owls.err;
}

// An unreadable game is a warning, not a failure: the exit status stays 0 and the table is still
// printed. The missing file is named first, so the tool has to carry on past it to reach the good
// one.
TEST_F(SeasonTest, AGameThatCannotBeReadIsNamedOnStandardError) {
    const std::string missing = folder->file("rained_out.gam");
    const auto result = kvbtool("stats --team \"Harbor Cats\" " + missing + " " + gameA());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "kvbtool: stats: " + missing + " could not be read and adds nothing\n");
    EXPECT_EQ(result.out.substr(0, 7), "PLAYER,");
}

// A club or a player that none of the games holds is a mistake on the
// command line: said on standard error, exit status 1, and nothing printed.
TEST_F(SeasonTest, ANameNoGameHoldsIsRefused) {
    const std::string pdf = folder->file("none.pdf");
    const std::string games = " " + gameA() + " " + gameB();
    const struct {
        std::string arguments;
        std::string err;
    } cases[] = {
        {"stats --team \"Dock Rats\"", "stats: no game given holds the club 'Dock Rats'"},
        {"stats --team \"harbor cats\" --json",
         "stats: no game given holds the club 'harbor cats'"},
        {"print stats --team \"Dock Rats\" " + pdf,
         "print: no game given holds the club 'Dock Rats'"},
        {"plot --batter \"Lou Pel\" --pitcher \"ALL PITCHERS\"",
         "plot: no game given holds a batter named 'Lou Pel'"},
        {"plot --batter \"ALL BATTERS\" --pitcher \"Ike Lun\"",
         "plot: no game given holds a pitcher named 'Ike Lun'"},
        // Pell bats but never pitches.
        {"plot --batter \"ALL BATTERS\" --pitcher \"Lou Pell\"",
         "plot: no game given holds a pitcher named 'Lou Pell'"},
        {"print plot --batter Nobody --pitcher \"ALL PITCHERS\" " + pdf,
         "print: no game given holds a batter named 'Nobody'"},
    };
    for (const auto& [arguments, err] : cases) {
        SCOPED_TRACE(arguments);
        const auto result = kvbtool(arguments + games);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "kvbtool: " + err + "\n");
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    // The names the games hold are taken as before.
    const auto plotted = kvbtool("plot --batter \"Lou Pell\" --pitcher \"ALL PITCHERS\"" + games);
    EXPECT_EQ(plotted.status, 0) << plotted.err;
    EXPECT_FALSE(plotted.out.empty());
}

// The printed statistics, as the table: a game that cannot be read is named
// and the others printed.
TEST_F(SeasonTest, PrintedStatisticsNameAGameThatCannotBeRead) {
    const std::string missing = folder->file("rained_out.gam");
    const std::string pdf = folder->file("season.pdf");
    const auto result =
        kvbtool("print stats --team \"Harbor Cats\" " + pdf + " " + missing + " " + gameA());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "kvbtool: print: " + missing + " could not be read and adds nothing\n");
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    std::filesystem::remove(pdf);
}

// A season is read on several threads, each with a stack of its own. Under
// a memory limit with no room for another stack, the threads there are add
// the games up, to the same tables.
TEST_F(SeasonTest, AMemoryLimitWithNoRoomForMoreThreadsGivesTheSameTables) {
    // Forty game files: a file named twice would be counted once.
    std::string season;
    for (int g = 0; g < 20; ++g) {
        for (const auto& [game, side] : {std::pair{gameA(), "a"}, std::pair{gameB(), "b"}}) {
            const std::string copy = folder->file("season" + std::to_string(g) + side + ".gam");
            std::filesystem::copy_file(game, copy,
                                       std::filesystem::copy_options::overwrite_existing);
            season += " " + copy;
        }
    }
    const auto statsUnder = [](int kilobytes, const std::string& games) {
        return runCommand("ulimit -s 8192; ulimit -v " + std::to_string(kilobytes) + "; " +
                              std::string(KVBTOOL) + " stats --json --team \"Harbor Cats\"" + games,
                          folder->file("stderr.txt"));
    };
    // The least address space in which one game is added up: on one thread.
    int enough = 4000;
    while (enough < 1000000 && statsUnder(enough, " " + gameA()).status != 0) {
        enough += 2000;
    }
    // Far less than another thread's 8 MB stack on top.
    const auto limited = statsUnder(enough + 4000, season);
    ASSERT_EQ(limited.status, 0) << limited.err;
    EXPECT_EQ(json::parse(limited.out), stats("Harbor Cats", season));
}

// Each bad command line must exit with 1, print nothing on standard output and write exactly one
// line of error.
TEST_F(SeasonTest, BadCommandLinesFailWithOneLine) {
    const std::string game = " " + gameA();
    const char* bad[] = {
        "stats --team \"Harbor Cats\"",            // no game
        "stats --team \"Harbor Cats\" --sort ERA", // ERA is a pitching key
        "stats --team \"Harbor Cats\" --pitching --sort \"Home Runs\"",
        "stats --team \"Harbor Cats\" --innings 0",
        "stats --team \"Harbor Cats\" --innings 10",
        "stats --team \"Harbor Cats\" --innings seven",
        "stats --team \"Harbor Cats\" --box",
        "stats",
        "stats --team",
    };
    // A readable game is appended to every entry but the first, whose fault is that it names none;
    // otherwise the other entries could fail for want of a game instead of for their own reason.
    // SCOPED_TRACE names the entry in a failure message.
    for (const char* arguments : bad) {
        SCOPED_TRACE(arguments);
        const auto result =
            kvbtool(std::string(arguments) +
                    (std::string(arguments) == "stats --team \"Harbor Cats\"" ? "" : game));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
        // rfind with position 0 looks only at the start of the text, so this checks the prefix.
        EXPECT_EQ(result.err.rfind("kvbtool: stats: ", 0), 0u) << result.err;
    }
}

// The benchmark's season generator scores whole games through the engine:
// both clubs' tables must tell the same games.
TEST(SeasonGeneratorTest, EveryGameIsWholeAndBothClubsAgree) {
    // A folder of its own, since this is a plain TEST and the fixture's folder isn't available to
    // it.
    TemporaryFolder folder;
    const auto generated =
        runCommand(std::string(KVBSEASON) + " " + folder.file("season") + " --games 4 --seed 7",
                   folder.file("stderr.txt"));
    ASSERT_EQ(generated.status, 0) << generated.err;
    std::string games;
    // The fixed "game00" prefix fits one-digit numbers only; with ten games or more the padding
    // would have to change. The count must match --games above and the fours expected below.
    for (int g = 1; g <= 4; ++g) {
        games += " " + folder.file("season/game00" + std::to_string(g) + ".gam");
    }
    const auto tables = [&](const std::string& club) {
        const auto result =
            runCommand(std::string(KVBTOOL) + " stats --json --team \"" + club + "\"" + games,
                       folder.file("stderr.txt"));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return json::parse(result.out);
    };
    const json cats = tables("Harbor Cats");
    const json hawks = tables("River Hawks");
    // What must hold for each club alone, read from the totals rows. Innings are a lower bound, 4
    // * 9 = 36, because extra innings may add to them.
    for (const json* club : {&cats, &hawks}) {
        const json& batting = (*club)["batting"].back();
        const json& pitching = (*club)["pitching"].back();
        EXPECT_EQ(batting["GP"], 4);
        EXPECT_GE(batting["IP"], 4 * 9);
        EXPECT_EQ(pitching["GS"], 4);
        EXPECT_EQ(pitching["GC"], 4);
    }
    // What one club's batters did, the other club's pitchers must have allowed. These figures come
    // from two separate runs of the tool over the same files.
    const json& catsBatting = cats["batting"].back();
    const json& hawksPitching = hawks["pitching"].back();
    EXPECT_EQ(catsBatting["R"], hawksPitching["R"]);
    EXPECT_EQ(catsBatting["H"], hawksPitching["H"]);
    EXPECT_EQ(catsBatting["BB"], hawksPitching["BB"]);
    // Every out the Cats' pitchers recorded was a putout of a Cats fielder.
    EXPECT_EQ(catsBatting["PO"], cats["pitching"].back()["outs"]);
    // Four games give four wins between the clubs, so none may end in a tie or without a winning
    // pitcher.
    EXPECT_EQ(cats["pitching"].back()["W"].get<int>() + hawks["pitching"].back()["W"].get<int>(),
              4);
    EXPECT_EQ(cats["pitching"].back()["W"], hawks["pitching"].back()["L"]);
}

} // namespace
