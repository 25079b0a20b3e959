/*
 * Runs the kvbtool program as a process of its own and checks what a user would see: the exit
 * status, standard output and standard error. A test writes its input into the fixture's temporary
 * folder, as raw text or with writeTeamFile and writeGameFile, then passes a command line to the
 * fixture and usually parses the JSON that dump prints. Refusals are compared by their message,
 * mostly word for word, so a change of wording in the program has to be made here as well. The
 * last tests cover output that cannot be written and the help and version answers.
 */
#include "data/game_file.h"
#include "data/team_file.h"
#include "support/command_run.h"
#include "support/sample_records.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// GoogleTest builds a new fixture object for each test, so each one starts with a TemporaryFolder
// of its own and cannot meet another test's files.
class KvbtoolTest : public testing::Test {
protected:
    // The arguments are pasted into the command line unquoted. That lets a test add a redirection
    // such as " > /dev/full", but a name with spaces must bring its own quotes.
    CommandRun kvbtool(const std::string& arguments) {
        return runCommand(std::string(KVBTOOL) + " " + arguments, folder.file("stderr.txt"));
    }
    // Binary mode and a std::string keep the bytes as given, zero bytes included. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before kvbtool
    // opens it.
    void writeText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    TemporaryFolder folder;
};

TEST_F(KvbtoolTest, ImportThenDumpTheTeam) {
    const std::string roster = folder.file("hawks.txt");
    // Three lines for club, coach and manager, then a player a line: name, position, batting
    // order, uniform number. The two escaped bytes are é in UTF-8, and the dump must give the same
    // letter back.
    writeText(roster, "River Hawks\nSam Coach\nMo Manager\n"
                      "Jos\xC3\xA9 Pell,6,1,-1\nAl Reyes,2,2,12\nBench Arm,1,0,40\n");
    // The name has no extension on purpose: the import has to add .tem itself, as the dump below
    // reads hawks.tem.
    const std::string out = folder.file("hawks");
    const auto imported = kvbtool("import " + roster + " " + out);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "");

    const auto dumped = kvbtool("dump " + out + ".tem");
    // An ASSERT, because json::parse would throw on the empty output of a failed run and hide the
    // message in err.
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    const json team = json::parse(dumped.out);
    EXPECT_EQ(team["kind"], "team");
    EXPECT_EQ(team["fileName"], out + ".tem");
    // Whole objects are compared, so a key added to or dropped from the header fails here too. The
    // batterCount is 2 for three players because Bench Arm has batting order 0.
    EXPECT_EQ(team["header"],
              json::parse(R"({"name":"River Hawks","coach":"Sam Coach","manager":"Mo Manager",
                              "reserved75":0,"batterCount":2,"reserved79":9})"));
    // Must stop the test on a wrong size: indexing a const json array past its end is undefined
    // behaviour.
    ASSERT_EQ(team["players"].size(), 3u);
    EXPECT_EQ(team["players"][0],
              json::parse(R"({"name":"José Pell","uniformNumber":-1,"position":6,
                              "battingOrder":1,"entryInning":0,"entryTop":1})"));
    EXPECT_EQ(team["players"][2]["uniformNumber"], 40);
}

TEST_F(KvbtoolTest, AnAbandonedImportWritesNothing) {
    const std::string roster = folder.file("bad.txt");
    writeText(roster, "Hawks\nCoach\nManager\nGood,1,1,1\nBad,14,2,3\n");
    const std::string out = folder.file("bad.tem");
    const auto run = kvbtool("import " + roster + " " + out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kvbtool: import of " + roster +
                           " abandoned at line 5: the position 14 is not one of 0 to 13\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(KvbtoolTest, DumpAGameInProgress) {
    GameDocument doc = threeAtBatGame();
    const std::string path = folder.file("opener.gam");
    // The program values passed here make the file one of a game in progress: stateFlag is 1 and
    // the innings and at-bats are dumped. The next test passes empty values and gets neither.
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    const auto run = kvbtool("dump " + path);
    ASSERT_EQ(run.status, 0) << run.err;
    const json game = json::parse(run.out);

    EXPECT_EQ(game["kind"], "game");
    EXPECT_EQ(game["stateFlag"], 1);
    EXPECT_EQ(game["info"]["fieldName"], "Elm Park");
    EXPECT_EQ(game["info"]["umpires"], json::parse(R"([" "," "," "," "])"));
    EXPECT_EQ(game["info"]["dateMonth"], 7);
    EXPECT_EQ(game["home"]["fileName"], "/teams/harbor.tem");
    EXPECT_EQ(game["visitor"]["usesDesignatedHitter"], 1);
    EXPECT_EQ(game["visitor"]["pitcher"]["name"], "Riv Batter 1");
    EXPECT_EQ(game["programState"],
              json::parse(R"({"soundOn":1,"currentInning":1,"topHalf":0,"outs":2})"));
    EXPECT_EQ(game["visitorIndex"], 3);
    EXPECT_EQ(game["homeIndex"], 1);
    // The dump lists the whole table of innings, played or not, so its size says nothing about how
    // far the game has gone.
    ASSERT_EQ(game["innings"].size(), 40u);
    // Both at-bat numbers count from 0 and the last is included: 0 to 2 are the three at-bats
    // checked below.
    EXPECT_EQ(
        game["innings"][0]["visitor"],
        json::parse(R"({"firstAtBat":0,"lastAtBat":2,"runs":0,"unfinishedEnds":0,"closed":1})"));
    ASSERT_EQ(game["visitorAtBats"].size(), 3u);
    const json& single = game["visitorAtBats"][0];
    EXPECT_EQ(single["reachCode"], 1);
    EXPECT_EQ(single["hitX"], 120);
    EXPECT_EQ(single["actions"], json::parse("[2,4]"));
    EXPECT_EQ(single["fielders"].size(), 4u);
    // An at-bat without actions must give an empty array; a null would not compare equal to
    // json::array().
    EXPECT_EQ(game["visitorAtBats"][2]["actions"], json::array());
    EXPECT_EQ(game["visitorAtBats"][1]["fielders"][0],
              json::parse(R"({"position":8,"name":"Har Batter 8"})"));
    EXPECT_EQ(game["homeAtBats"].size(), 2u);
    EXPECT_EQ(game["winningPitcher"]["name"], "Har Batter 1");
    EXPECT_EQ(game["visitorHistory"].size(), 10u);

    // Every key of an at-bat, in order.
    std::vector<std::string> keys;
    for (const auto& item : single.items()) {
        keys.push_back(item.key());
    }
    // Both lists are sorted, so the expected keys can stand in any order. Comparing them whole
    // catches a key that is new as well as one that is gone.
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> expected = {
        "batter",     "pitcher",       "runner",       "strikes",      "balls",    "pitches",
        "onBase",     "reachCode",     "base",         "rbi",          "isOut",    "outCode",
        "scored",     "earned",        "outNumber",    "fielderCount", "fielders", "assistCount",
        "assists",    "errorFielders", "advanceCodes", "inning",       "hitX",     "hitY",
        "lastAction", "actions"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
}

TEST_F(KvbtoolTest, AGameWithoutScoringStateHasOnlyItsTeams) {
    GameDocument doc = threeAtBatGame();
    const std::string path = folder.file("setup.gam");
    // Default program values give stateFlag 0, and the dump then leaves the scoring keys out
    // altogether instead of writing them empty, although the document itself holds at-bats.
    ASSERT_TRUE(writeGameFile(doc, path, ProgramValues{}));
    const auto run = kvbtool("dump " + path);
    ASSERT_EQ(run.status, 0) << run.err;
    const json game = json::parse(run.out);
    EXPECT_EQ(game["stateFlag"], 0);
    EXPECT_FALSE(game.contains("programState"));
    EXPECT_FALSE(game.contains("visitorAtBats"));
    EXPECT_EQ(game["home"]["players"].size(), 10u);
}

TEST_F(KvbtoolTest, KindIsForcedOrRefused) {
    Team team = nineManTeam("Harbor Cats");
    // With .bak as its extension the name does not tell a team from a game, so dump has to be told
    // which it is.
    const std::string path = folder.file("cats.bak");
    team.fileName = path;
    ASSERT_TRUE(writeTeamFile(team, path));

    const auto unknown = kvbtool("dump " + path);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err,
              "kvbtool: dump: cannot tell the kind of " + path + " (use --team or --game)\n");
    const auto forced = kvbtool("dump --team " + path);
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(json::parse(forced.out)["header"]["name"], "Harbor Cats");

    // A team file read as a game is called what it is not.
    const auto wrongKind = kvbtool("dump --game " + path);
    EXPECT_EQ(wrongKind.status, 1);
    EXPECT_EQ(wrongKind.out, "");
    EXPECT_EQ(wrongKind.err, "kvbtool: The file " + path + " is not a game file.\n");
}

TEST_F(KvbtoolTest, RefusedFilesGiveTheirReason) {
    const std::string path = folder.file("short.tem");
    // The file is 161 + 1 + 12 = 174 bytes long, with the 5 at offset 161. The strings are built
    // by length because a literal would end at its first zero byte.
    writeText(path,
              std::string(161, '\0') + "\x05" + std::string(12, '\0')); // five players promised
    const auto run = kvbtool("dump " + path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kvbtool: The team file " + path + " ends inside the team's roster.\n");
    const auto missing = kvbtool("dump " + folder.file("none.gam"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "kvbtool: The file " + folder.file("none.gam") + " does not exist.\n");
}

} // namespace

// What a command writes on standard output is often the file it was asked
// for (an event file, a game as JSON, the help): when it cannot be written,
// here to a full device, the command fails saying so instead of exiting 0.
TEST_F(KvbtoolTest, OutputThatCannotBeWrittenFailsTheCommand) {
    GameDocument doc = threeAtBatGame();
    const std::string path = folder.file("opener.gam");
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    for (const std::string& arguments : std::vector<std::string>{
             "dump " + path, "retro export " + path, "--help", "dump --version"}) {
        SCOPED_TRACE(arguments);
        // The same command must first succeed with ordinary output, so that the failure below can
        // only come from the device.
        ASSERT_EQ(kvbtool(arguments).status, 0);
        // The shell opens /dev/full as standard output, where Linux fails each write for lack of
        // space. A short answer such as the version may stay buffered until the end, so the
        // program has to notice a failing flush too.
        const auto full = kvbtool(arguments + " > /dev/full");
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "kvbtool: cannot write the output: No space left on device\n");
    }
}

// --help and --version answer on standard output, wherever on a command's
// line they stand, and never run the command.
TEST_F(KvbtoolTest, HelpAndVersionOnEveryCommand) {
    // Each command line is paired with the start of the usage it must print. The newgame line with
    // only a visitor lacks what a real run needs and still gets help, and retro's two subcommands
    // share one text.
    const struct {
        const char* arguments;
        const char* usageBegins;
    } cases[] = {
        {"--help", "usage: kvbtool dump "},
        {"-h", "usage: kvbtool dump "},
        {"dump --help", "usage: kvbtool dump "},
        {"import --help", "usage: kvbtool import "},
        {"newgame --help", "usage: kvbtool newgame "},
        {"newgame --visitor v.tem --help", "usage: kvbtool newgame "},
        {"score --help", "usage: kvbtool score "},
        {"stats --help", "usage: kvbtool stats "},
        {"print --help", "usage: kvbtool print game "},
        {"print game --help", "usage: kvbtool print game "},
        {"plot --help", "usage: kvbtool plot "},
        {"retro --help", "usage: kvbtool retro import "},
        {"retro export --help", "usage: kvbtool retro import "},
        {"retro import --help", "usage: kvbtool retro import "},
    };
    for (const auto& [arguments, usageBegins] : cases) {
        SCOPED_TRACE(arguments);
        const auto run = kvbtool(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // Only the beginning is fixed, so options can be added to a usage text without touching
        // the table.
        EXPECT_TRUE(run.out.starts_with(usageBegins)) << run.out;
        EXPECT_TRUE(run.out.ends_with("\n"));
    }
    // A command's help tells its options.
    EXPECT_NE(kvbtool("newgame --help").out.find("--dh-visitor NAME"), std::string::npos);
    EXPECT_NE(kvbtool("print --help").out.find("--paper letter|a4"), std::string::npos);

    for (const char* arguments : {"--version", "stats --version", "retro export --version"}) {
        SCOPED_TRACE(arguments);
        const auto run = kvbtool(arguments);
        EXPECT_EQ(run.status, 0);
        // KVB_VERSION is joined to the literals around it by the preprocessor's rules for adjacent
        // strings, so the build must define it as a quoted string.
        EXPECT_EQ(run.out, "kvbtool " KVB_VERSION "\n");
        EXPECT_EQ(run.err, "");
    }
    // Without a command the usage is a refusal.
    const auto bare = kvbtool("");
    // The text is the one --help prints, but it goes to standard error with status 1, so a script
    // that forgot the command notices.
    EXPECT_EQ(bare.status, 1);
    EXPECT_EQ(bare.out, "");
    EXPECT_TRUE(bare.err.starts_with("usage: kvbtool dump "));
}
