/*
 * Plays scorer's scripts through "kvbtool score" and checks what the program asks, what it prints
 * and what it leaves in the game file. The fixture's constructor has the tool import two teams and
 * create a game at `gamePath`; a test then scores it with one or more scripts, and each call is a
 * new process that picks up from the file. Results are read back as JSON through dump(), or as raw
 * bytes where a refused script must leave the file unchanged. Lines in a script are actions, and
 * those starting with ">" answer the question that is open.
 */
#include "data/game_file.h"
#include "data/team_file.h"
#include "support/command_run.h"
#include "support/sample_records.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>

namespace {

using nlohmann::json;

const std::string kScripts = std::string(KVB_TEST_FIXTURES) + "/scripts/";

// River Hawks at Harbor Cats, set up as New Game and Start Game would.
class ScoreTest : public testing::Test {
protected:
    // newgame needs both team files, so the order of these steps matters. `folder` and `gamePath`
    // are ready because members are built before this body.
    ScoreTest() {
        run("import " + kScripts + "hawks.txt " + folder.file("hawks.tem"));
        run("import " + kScripts + "cats.txt " + folder.file("cats.tem"));
        run("newgame --visitor " + folder.file("hawks.tem") + " --home " + folder.file("cats.tem") +
            " --date 7/4/2026 --time 13:05 " + gamePath);
    }

    CommandRun kvbtool(const std::string& arguments) {
        return runCommand(std::string(KVBTOOL) + " " + arguments, folder.file("stderr.txt"));
    }
    // Holds the ASSERT for the constructor, where one cannot be written directly. A failure is
    // recorded, but the caller goes on.
    void run(const std::string& arguments) {
        const auto result = kvbtool(arguments);
        ASSERT_EQ(result.status, 0) << arguments << "\n" << result.err;
    }
    // The options stand before the game path. Passing an empty string runs the command without
    // --no-hit-to.
    CommandRun score(const std::string& script, const std::string& options = "--no-hit-to") {
        return kvbtool("score " + options + " " + gamePath + " " + script);
    }
    // The counter gives script1.txt, script2.txt and so on, so a second script in a test does not
    // overwrite the first.
    std::string scriptFile(const std::string& text) {
        const std::string path = folder.file("script" + std::to_string(++scripts) + ".txt");
        std::ofstream(path) << text;
        return path;
    }
    // Reads the file again through a new process, so it shows what was saved and not what a
    // session held in memory. Output that is not JSON makes the parse throw.
    json dump() {
        const auto dumped = kvbtool("dump " + gamePath);
        EXPECT_EQ(dumped.status, 0) << dumped.err;
        return json::parse(dumped.out);
    }
    std::string bytes() {
        std::ifstream in(gamePath, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    TemporaryFolder folder;
    std::string gamePath = folder.file("game.gam");
    int scripts = 0;
};

TEST_F(ScoreTest, TheFirstInning) {
    const auto scored = score(kScripts + "first_inning.txt", "");
    ASSERT_EQ(scored.status, 0) << scored.err;
    std::istringstream lines(scored.out);
    std::vector<std::string> shown;
    for (std::string line; std::getline(lines, line);) {
        shown.push_back(line);
    }
    // ASSERT, because the lines are picked by index below. The session prints one line for a
    // question together with its answer.
    ASSERT_EQ(shown.size(), 22u);
    // The answer is a base: 2 picks the man going from first to second, here Al Reyes, and not the
    // one listed second.
    EXPECT_EQ(shown[2], "[Indicate other player that was out] Lou Pell from 2nd base; Al Reyes "
                        "from 1st base > 2");
    EXPECT_EQ(shown[7], "[Strike Out Looking?] Did Batter Strike Out Looking? > yes");

    const json game = dump();
    const json& top = game["visitorAtBats"];
    ASSERT_EQ(top.size(), 5u);
    // Pell: single, forced to second, third on the double play, home on
    // Dunn's single; an earned run batted in by Dunn.
    EXPECT_EQ(top[0]["base"], 4);
    EXPECT_EQ(top[0]["earned"], 1);
    // One code for each base after first: second, third, home. A 0 marks a base that was not
    // reached, as in the [1,2,0] of the batter left on third below.
    EXPECT_EQ(top[0]["advanceCodes"], json::parse("[2,2,2]"));
    EXPECT_EQ(top[0]["hitX"], 120);
    EXPECT_EQ(top[1]["reachCode"], 5);
    // Reyes walked and was then put out on the double play. His at-bat takes the first out and the
    // batter's own, in the next record, the second.
    EXPECT_EQ(top[1]["outCode"], 13);
    EXPECT_EQ(top[1]["outNumber"], 1);
    EXPECT_EQ(top[2]["outCode"], 31);
    EXPECT_EQ(top[2]["outNumber"], 2);
    EXPECT_EQ(top[2]["fielderCount"], 3);
    EXPECT_EQ(top[2]["fielders"][0]["name"], "Gus Ames");
    EXPECT_EQ(top[3]["rbi"], 1);
    // Code 2 is the called third strike, which follows from the "yes" checked above.
    EXPECT_EQ(top[4]["outCode"], 2);
    EXPECT_EQ(top[4]["pitches"], 4);
    EXPECT_EQ(top[4]["fielders"][0]["name"], "Hy Nash");

    const json& bottom = game["homeAtBats"];
    ASSERT_EQ(bottom.size(), 6u);
    // The leadoff batter drives in and scores the first run; together with Cruz's it makes the two
    // runs of the half inning.
    EXPECT_EQ(bottom[0]["rbi"], 1);
    EXPECT_EQ(bottom[0]["earned"], 1);
    // Cruz: bunt single, second on the error, third on the steal, home on the
    // sacrifice fly; the error makes her run unearned.
    EXPECT_EQ(bottom[1]["reachCode"], 16);
    EXPECT_EQ(bottom[1]["advanceCodes"], json::parse("[8,1,2]"));
    EXPECT_EQ(bottom[1]["scored"], 1);
    EXPECT_EQ(bottom[1]["earned"], 0);
    EXPECT_EQ(bottom[2]["errorFielders"][0], json::parse(R"({"position":6,"name":"Lou Pell"})"));
    EXPECT_EQ(bottom[2]["advanceCodes"], json::parse("[1,2,0]"));
    EXPECT_EQ(bottom[2]["base"], 3);
    EXPECT_EQ(bottom[3]["outCode"], 8);
    // The batter is credited with batting in Cruz's run even though the run itself is unearned.
    EXPECT_EQ(bottom[3]["rbi"], 1);
    EXPECT_EQ(bottom[5]["outCode"], 1);

    EXPECT_EQ(game["innings"][0]["visitor"]["runs"], 1);
    EXPECT_EQ(game["innings"][0]["home"]["runs"], 2);
    EXPECT_EQ(game["innings"][0]["visitor"]["closed"], 1);
    EXPECT_EQ(game["innings"][0]["home"]["closed"], 1);
    // Innings count from 0, so 1 with the top half set means the top of the second.
    EXPECT_EQ(game["programState"]["currentInning"], 1);
    EXPECT_EQ(game["programState"]["topHalf"], 1);
}

TEST_F(ScoreTest, ResumingTheSecondInningKeepsTheFirstInningsAtBats) {
    ASSERT_EQ(score(kScripts + "first_inning.txt", "").status, 0);
    // A second process continues from the saved file; nothing but that file links the two scripts.
    const auto resumed = score(kScripts + "second_inning_resumed.txt", "");
    ASSERT_EQ(resumed.status, 0) << resumed.err;
    const json game = dump();
    const json& top = game["visitorAtBats"];
    ASSERT_EQ(top.size(), 6u);
    // The last at-bat of the first inning must keep its index and inning when the new one is added
    // behind it.
    EXPECT_EQ(top[4]["inning"], 0);
    EXPECT_EQ(top[4]["outCode"], 2);
    EXPECT_EQ(top[5]["batter"]["name"], "Ed Park");
    EXPECT_EQ(top[5]["reachCode"], 2);
    EXPECT_EQ(top[5]["inning"], 1);
    // Both ends are inclusive indices into one list per team. The first inning ends at 4, so the
    // second starts at 5, and with one batter so far it also ends there.
    EXPECT_EQ(game["innings"][1]["visitor"]["firstAtBat"], 5);
    EXPECT_EQ(game["innings"][1]["visitor"]["lastAtBat"], 5);
    EXPECT_EQ(game["innings"][0]["visitor"]["lastAtBat"], 4);
}

// A script that must fail. `what` becomes the test's name, so it has to be letters and digits and
// differ within its group; `error` is the message without the "kvbtool: " in front and the line
// break behind.
struct Broken {
    const char* what;
    const char* script;
    const char* error;
};

class BrokenScriptTest : public ScoreTest, public testing::WithParamInterface<Broken> {};

// The comparison of bytes covers the lines before the bad one too: in BaseBehindRunner three valid
// lines are played and still nothing of them is saved.
TEST_P(BrokenScriptTest, StopsAtTheLineAndWritesNothing) {
    const std::string before = bytes();
    const auto scored = score(scriptFile(GetParam().script));
    EXPECT_EQ(scored.status, 1);
    EXPECT_EQ(scored.err, std::string("kvbtool: ") + GetParam().error + "\n");
    EXPECT_EQ(bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScriptTest,
    testing::Values(
        Broken{"ActionWhileAsked", "strike\nstrike\nstrike\nnext\n",
               "line 4: 'next' while the program asks [Strike Out Looking?] Did Batter Strike "
               "Out Looking?"},
        Broken{"AnswerWhileNothingAsked", "ball\n# a comment\n\n> yes\n",
               "line 4: an answer while nothing is asked"},
        Broken{"UnknownAction", "bunt\n", "line 1: 'bunt' is not an action"},
        Broken{"LongWord", "\"a very long action name that no scorer ever typed\"\n",
               "line 1: 'a very long action name that no scorer e...' is not an action"},
        Broken{"NotABatterOut", "out TaggedOut\n",
               "line 1: 'TaggedOut' is not a Batter Out choice"},
        Broken{"EndsWhileAsked", "out GroundOut\n",
               "the script ends while the program asks [Enter Fielders]"},
        Broken{"BaseBehindRunner", "onbase Double\nnext\nonbase Single\n> 1\n",
               "line 4: the runner is on base 2 already"}),
    [](const auto& test) { return std::string(test.param.what); });

// A script path that names no script: refused at once, the game untouched.
TEST_F(ScoreTest, AFolderAPipeOrAHugeFileIsNoScript) {
    const std::string before = bytes();
    const std::string scriptFolder = folder.file("scripts");
    std::filesystem::create_directory(scriptFolder);
    const std::string pipe = folder.file("pipe.txt");
    // Opening a pipe that has no writer normally blocks, so a tool that opened this like a plain
    // file would hang here instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = folder.file("huge.txt");
    std::ofstream(huge) << "strike\n";
    // Growing the file fills it with zero bytes. It still begins with a valid action, and the size
    // is what has to get it refused.
    std::filesystem::resize_file(huge, 17u * 1024u * 1024u);
    for (const auto& [script, error] : {
             std::pair{scriptFolder, scriptFolder + " is a folder, not a script."},
             std::pair{pipe, pipe + " is a pipe or a device, not a script."},
             std::pair{huge, "The file " + huge + " is too large to be a script."},
         }) {
        const auto scored = score(script);
        EXPECT_EQ(scored.status, 1);
        EXPECT_EQ(scored.err, "kvbtool: score: " + error + "\n");
    }
    // Compared once after the three refusals, so a change made by any of them would show.
    EXPECT_EQ(bytes(), before);
}

// Under a small memory limit, a game file that fits the size of its kind
// cannot be read: one line says so, and the program ends without an abort.
TEST_F(ScoreTest, RunningOutOfMemoryEndsWithOneLine) {
    // The limit is set in the shell that starts the tool, so it holds for this one command and not
    // for the test program. The unit of ulimit -v is kilobytes of address space.
    const auto dumpUnder = [this](int kilobytes, const std::string& path) {
        return runCommand("ulimit -v " + std::to_string(kilobytes) + "; " + std::string(KVBTOOL) +
                              " dump " + path,
                          folder.file("stderr.txt"));
    };
    // The least address space in which the program dumps the small game
    // (about 10 MB, now that kvbtool maps no Qt library).
    int enough = 5000;
    // The need differs between builds and systems, so it is measured in steps of 5000 KB on a dump
    // that must succeed. The upper bound keeps the loop from running forever if the dump fails for
    // another reason.
    while (enough < 1000000 && dumpUnder(enough, gamePath).status != 0) {
        enough += 5000;
    }
    const std::string big = folder.file("big.gam");
    std::ofstream(big) << "x";
    // 60 MB are 61440 KB, while the limit below leaves 20000 KB beyond what a small dump needs. If
    // that need were 10000 KB, the limit would be 30000 KB, less than half the file.
    std::filesystem::resize_file(big, 60u * 1024u * 1024u);
    const auto dumped = dumpUnder(enough + 20000, big);
    EXPECT_EQ(dumped.status, 1);
    // The whole of standard error is compared, so a second line or the text of an abort would fail
    // the test.
    EXPECT_EQ(dumped.err, "kvbtool: There is not enough memory to read " + big + ".\n");
}

TEST_F(ScoreTest, StoppingAsksToSaveAndEndsTheGame) {
    // Ending the inning early asks one question. Stopping asks three and then for the pitchers:
    // the answer "1 - 1" takes the first pitcher offered for the win, nobody for the save and the
    // first offered for the loss.
    const auto scored = score(scriptFile("onbase HomeRun\nnext\nnextinning\n> yes\n"
                                         "onbase Triple\nnext\nstop\n> yes\n> yes\n> yes\n"
                                         "> 1 - 1\n"));
    ASSERT_EQ(scored.status, 0) << scored.err;
    EXPECT_EQ(scored.out,
              "[Less than three outs!] Do you really want to end the inning now ? > yes\n"
              "[Quit Now?] Do you really want to quit now? > yes\n"
              "[Save Game?] Do you want to save the game? > yes\n"
              "[Game Over?] Is this the end of the game? > yes\n"
              "[Game Over] Winning Pitcher: #31, Hal Finn | Credit Save To:  | Losing Pitcher: "
              "#22, Ike Lund > 1 - 1\n");
    const json game = dump();
    // The visitors' home run and the home team's triple: 1-0 visitors.
    EXPECT_EQ(game["winningPitcher"]["name"], "Hal Finn");
    // The "-" in the answer is stored as the name "None", not as an empty one.
    EXPECT_EQ(game["savePitcher"]["name"], "None");
    EXPECT_EQ(game["losingPitcher"]["name"], "Ike Lund");
    EXPECT_EQ(game["stateFlag"], 1);
}

TEST_F(ScoreTest, MenuCommandsWhileScoring) {
    const std::string copy = folder.file("copy");
    // saveas comes after the changed at-bat and before its deletion, so the copy keeps what the
    // session then removes. mark-delete finds no mark to delete; it prints a message and the
    // session still ends with status 0.
    const auto scored = score(
        scriptFile("onbase Error\n> 5\nmodify-atbat error1 \"Cal Wynn\" runner \"Sal Ortiz\"\n"
                   "next\nsaveas " +
                   copy + "\ndelete-last-atbat\nmark-delete\n"));
    ASSERT_EQ(scored.status, 0) << scored.err;
    EXPECT_EQ(scored.out,
              "[Charge Error to ?] > 5\n[No Inning Mark!] No Inning Mark in Last Inning\n");
    // The script names the copy without an extension, and ".gam" is added on saving.
    const auto copied = kvbtool("dump " + copy + ".gam");
    ASSERT_EQ(copied.status, 0) << copied.err;
    const json first = json::parse(copied.out)["visitorAtBats"][0];
    // The position comes from the answer 5, and the menu command replaced just the name.
    EXPECT_EQ(first["errorFielders"][0], json::parse(R"({"position":5,"name":"Cal Wynn"})"));
    EXPECT_EQ(first["runner"]["name"], "Sal Ortiz");
    // The script gave the runner's name alone; the number was filled in from elsewhere in the
    // game.
    EXPECT_EQ(first["runner"]["uniformNumber"], 19);
    EXPECT_EQ(first["batter"]["name"], "Lou Pell");
}

TEST_F(ScoreTest, MovingAnInningMarkAndGoingBackAHalf) {
    // Two fly outs that ask for a fielder and a strikeout that asks nothing. With three outs
    // nextinning ends the half without a question.
    const std::string threeOut = "out FlyOut\n> 8\nnext\nout FlyOut\n> 9\nnext\n"
                                 "out StrikeOutSwinging\nnextinning\n";
    // The three outs are played twice, for the top and the bottom of the first, and then two
    // visitors single in the second. Their list holds at-bats 0 to 2 for the first inning and 3
    // and 4 for the second before the mark is moved.
    const auto scored = score(scriptFile(threeOut + threeOut +
                                         "onbase Single\nnext\nonbase Single\n> 2\nnext\n"
                                         "jump 2\nmark-forward\nprevinning\n"));
    ASSERT_EQ(scored.status, 0) << scored.err;
    EXPECT_EQ(scored.out, "[Enter Fielders] > 8\n[Enter Fielders] > 9\n[Enter Fielders] > 8\n"
                          "[Enter Fielders] > 9\n[Big Dunn Goes To ?] > 2\n");
    const json game = dump();
    // Big Dunn's single of the second now closes the first inning.
    EXPECT_EQ(game["innings"][0]["visitor"]["lastAtBat"], 3);
    // Moving the mark changes three things that must agree: the end of one inning, the start of
    // the next, and the inning stored in the at-bat that crossed over.
    EXPECT_EQ(game["visitorAtBats"][3]["inning"], 0);
    EXPECT_EQ(game["innings"][1]["visitor"]["firstAtBat"], 4);
    // Previous Inning from the top of the first stays there.
    EXPECT_EQ(game["programState"]["topHalf"], 1);
    EXPECT_EQ(game["programState"]["currentInning"], 0);
}

// One batter's game: plate appearances, hits, runs, runs batted in, walks
// and strikeouts, as meant when the game was written.
struct BatterLine {
    std::string name;
    int appearances, hits, runs, rbi, walks, strikeouts;
    // Compares the name and the six numbers, so one wrong figure makes the whole line differ.
    friend bool operator==(const BatterLine&, const BatterLine&) = default;
    // Google Test uses this to print the two lists when they differ; without it a failure would
    // show raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const BatterLine& line) {
        return out << line.name << " " << line.appearances << " PA " << line.hits << " H "
                   << line.runs << " R " << line.rbi << " RBI " << line.walks << " BB "
                   << line.strikeouts << " K";
    }
};

// Adds up the at-bats by batter name, in the order in which the names first appear, which for a
// list from the start of a game is the batting order. Figures go to the batter of the record, even
// if another man ran for him.
std::vector<BatterLine> battingLines(const json& atBats) {
    std::vector<BatterLine> lines;
    for (const auto& atBat : atBats) {
        const std::string name = atBat["batter"]["name"];
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&name](const BatterLine& l) { return l.name == name; });
        if (line == lines.end()) {
            lines.push_back({name, 0, 0, 0, 0, 0, 0});
            // push_back may move the lines to new memory, which would leave the iterator from the
            // search dangling, so it is taken afresh.
            line = lines.end() - 1;
        }
        const int reach = atBat["reachCode"];
        const int out = atBat["outCode"];
        ++line->appearances;
        // The comparison adds 1 or 0. Codes 1 to 4 are the hits from single to home run, and 16 is
        // the bunt single, which stands apart from them and has to be named.
        line->hits += (reach >= 1 && reach <= 4) || reach == 16;
        line->runs += atBat["scored"].get<int>();
        line->rbi += atBat["rbi"].get<int>();
        // Two reach codes count as walks and, below, two out codes as strikeouts. A batter who
        // walks and is later put out on the bases has both codes in one record.
        line->walks += reach == 5 || reach == 6;
        line->strikeouts += out == 1 || out == 2;
    }
    return lines;
}

TEST_F(ScoreTest, ANineInningGameSavedAndResumedInTheMiddle) {
    const auto first = score(kScripts + "nine_innings_first_half.txt");
    ASSERT_EQ(first.status, 0) << first.err;
    const json saved = dump();
    // Innings count from 0: the game was saved at the top of the fifth with four innings complete.
    EXPECT_EQ(saved["programState"]["currentInning"], 4);
    EXPECT_EQ(saved["programState"]["topHalf"], 1);
    ASSERT_EQ(saved["visitorAtBats"].size(), 17u);

    // Continues from the file as saved, so the totals below hold only if nothing was lost or
    // counted twice at the break.
    const auto second = score(kScripts + "nine_innings_second_half.txt");
    ASSERT_EQ(second.status, 0) << second.err;
    const json game = dump();

    std::vector<int> visitorRuns, homeRuns;
    for (int inning = 0; inning < 9; ++inning) {
        visitorRuns.push_back(game["innings"][inning]["visitor"]["runs"]);
        homeRuns.push_back(game["innings"][inning]["home"]["runs"]);
    }
    // The visitors' runs add up to 6 and the home team's to 7. It stood 6 to 6 after the top of
    // the ninth, and the home team's run in the last half decides it.
    EXPECT_EQ(visitorRuns, (std::vector<int>{1, 0, 1, 0, 2, 0, 1, 0, 1}));
    EXPECT_EQ(homeRuns, (std::vector<int>{2, 0, 1, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(game["winningPitcher"]["name"], "Ike Lund");
    EXPECT_EQ(game["savePitcher"]["name"], "None");
    EXPECT_EQ(game["losingPitcher"]["name"], "Hal Finn");

    // The lines agree with the innings above: the visitors' runs are 3, 1, 1 and 1, which makes 6,
    // and their runs batted in 1, 4 and 1, also 6.
    EXPECT_EQ(battingLines(game["visitorAtBats"]),
              (std::vector<BatterLine>{{"Lou Pell", 5, 3, 3, 1, 1, 0},
                                       {"Al Reyes", 5, 2, 1, 4, 1, 0},
                                       {"Ty Moss", 5, 0, 0, 0, 0, 1},
                                       {"Big Dunn", 4, 1, 0, 1, 0, 1},
                                       {"Ray Cole", 4, 1, 0, 0, 0, 2},
                                       {"Ed Park", 4, 2, 0, 0, 0, 0},
                                       {"Jim Roe", 4, 1, 0, 0, 0, 0},
                                       {"Kit Bane", 4, 0, 1, 0, 1, 0},
                                       {"Hal Finn", 4, 1, 1, 0, 0, 1}}));
    // Here too the runs, 3, 3 and 1, and the runs batted in, 2, 1, 2, 1 and 1, both give the 7 of
    // the innings.
    EXPECT_EQ(battingLines(game["homeAtBats"]),
              (std::vector<BatterLine>{{"Ann Lee", 5, 3, 3, 2, 0, 0},
                                       {"Bea Cruz", 4, 1, 3, 0, 1, 0},
                                       {"Cal Wynn", 4, 1, 0, 1, 0, 1},
                                       {"Dot Fay", 4, 2, 0, 2, 0, 0},
                                       {"Eve Diaz", 4, 1, 1, 1, 0, 1},
                                       {"Flo Hart", 4, 1, 0, 1, 0, 1},
                                       {"Gus Ames", 4, 1, 0, 0, 0, 0},
                                       {"Hy Nash", 4, 0, 0, 0, 0, 0},
                                       {"Ike Lund", 4, 0, 0, 0, 0, 2}}));

    const json& top = game["visitorAtBats"];
    const json& bottom = game["homeAtBats"];
    // The plays behind the numbers: the called third strike, the wild pitch,
    // the stolen base, the error, the passed ball that left Finn's run
    // unearned, Cruz's runs unearned but for the one after her walk.
    EXPECT_EQ(top[4]["outCode"], 2);
    EXPECT_EQ(top[5]["advanceCodes"], json::parse("[2,4,0]"));
    EXPECT_EQ(bottom[2]["advanceCodes"][0], 1);
    EXPECT_EQ(bottom[2]["errorFielders"][0]["name"], "Lou Pell");
    // With nine men batting in turn and nobody replaced, index 26 is the ninth batter's third time
    // up: 2 * 9 + 8.
    EXPECT_EQ(top[26]["batter"]["name"], "Hal Finn");
    EXPECT_EQ(top[26]["advanceCodes"], json::parse("[2,5,2]"));
    EXPECT_EQ(top[26]["earned"], 0);
    // One entry for each time she scored, in order of play: three runs, of which the second is
    // earned.
    std::vector<int> cruzEarned;
    for (const auto& atBat : bottom) {
        if (atBat["batter"]["name"] == "Bea Cruz" && atBat["scored"] == 1) {
            cruzEarned.push_back(atBat["earned"]);
        }
    }
    EXPECT_EQ(cruzEarned, (std::vector<int>{0, 1, 0}));
    // Every at-bat sits in the inning it was played in, across the resume.
    EXPECT_EQ(top[16]["inning"], 3);
    // The first 17 at-bats were saved before the break, so index 17 is the first one scored after
    // it.
    EXPECT_EQ(top[17]["inning"], 4);
    EXPECT_EQ(top.back()["inning"], 8);
    EXPECT_EQ(bottom.back()["inning"], 8);
}

// A pinch runner who scores, a pinch hitter, then a pitching change with a
// defensive switch; saved, resumed in the bottom of the 1st.
TEST_F(ScoreTest, SubstitutionsSavedAndResumed) {
    const auto scored = score(kScripts + "substitutions.txt");
    ASSERT_EQ(scored.status, 0) << scored.err;
    // The answer gives place, player and position; it is printed back the way it was read.
    EXPECT_NE(scored.out.find("[Lineup Changes] > 1 \"Zed Quick\" PR\n"), std::string::npos);
    const auto resumed = score(kScripts + "substitutions_resumed.txt");
    ASSERT_EQ(resumed.status, 0) << resumed.err;

    const json game = dump();
    const json& top = game["visitorAtBats"];
    ASSERT_EQ(top.size(), 6u);
    EXPECT_EQ(top[0]["batter"]["name"], "Lou Pell");
    // The at-bat keeps Pell as the batter who got on base and names Quick as the man running, so
    // the run is recorded in Pell's record.
    EXPECT_EQ(top[0]["runner"]["name"], "Zed Quick");
    EXPECT_EQ(top[0]["runner"]["position"], 13);
    EXPECT_EQ(top[0]["scored"], 1);
    EXPECT_EQ(top[1]["rbi"], 2);
    EXPECT_EQ(top[2]["batter"]["name"], "Sal Ortiz");
    // Position 12 is the pinch hitter and 13 the pinch runner. Ortiz takes over place 3 in the
    // order from the man he bats for.
    EXPECT_EQ(top[2]["batter"]["position"], 12);
    EXPECT_EQ(top[2]["batter"]["battingOrder"], 3);
    EXPECT_EQ(top[5]["batter"]["name"], "Ed Park");
    EXPECT_EQ(top[5]["pitcher"]["name"], "Ike Lund");

    const json& bottom = game["homeAtBats"];
    ASSERT_EQ(bottom.size(), 3u);
    // The pitching change was made before the bottom half, so none of its at-bats may still carry
    // the starter's name.
    for (const auto& atBat : bottom) {
        EXPECT_EQ(atBat["pitcher"]["name"], "Rex Vail");
    }
    // The pinch runner and the pinch hitter stayed in the game as fielders, and the plays credit
    // them at their new positions.
    EXPECT_EQ(bottom[1]["fielders"][0], json::parse(R"({"position":6,"name":"Zed Quick"})"));
    EXPECT_EQ(bottom[2]["fielders"][0], json::parse(R"({"position":7,"name":"Sal Ortiz"})"));

    EXPECT_EQ(game["visitor"]["pitcher"]["name"], "Rex Vail");
    const json& history = game["visitorHistory"];
    // Nine starters and six changes: two in the top of the first and four before the bottom half.
    ASSERT_EQ(history.size(), 15u);
    // Turns an entry into "name position place inning top". "Zed Quick 13 1 0 1" is a pinch runner
    // on place 1 who came in during the top of the first.
    const auto entry = [&history](std::size_t i) {
        const json& e = history[i];
        return e["name"].get<std::string>() + " " + std::to_string(e["position"].get<int>()) + " " +
               std::to_string(e["battingOrder"].get<int>()) + " " +
               std::to_string(e["entryInning"].get<int>()) + " " +
               std::to_string(e["entryTop"].get<int>());
    };
    EXPECT_EQ(entry(9), "Zed Quick 13 1 0 1");
    EXPECT_EQ(entry(10), "Sal Ortiz 12 3 0 1");
    // A player who changes position gets a further entry, with the same place and the half inning
    // of the change. Quick and Ortiz therefore appear twice, and Roe's move is listed although he
    // was already playing.
    EXPECT_EQ(entry(11), "Zed Quick 6 1 0 0");
    EXPECT_EQ(entry(12), "Sal Ortiz 7 3 0 0");
    EXPECT_EQ(entry(13), "Jim Roe 8 7 0 0");
    EXPECT_EQ(entry(14), "Rex Vail 1 9 0 0");
    const json& roster = game["visitor"]["players"];
    // Place 0 means that the player is not in the batting order; he stays on the roster under his
    // old index.
    EXPECT_EQ(roster[0]["battingOrder"], 0) << "Pell left the game";
    EXPECT_EQ(roster[8]["battingOrder"], 0) << "so did Finn";
}

// The other roster actions in one session: a refused lineup fixed and
// confirmed, a courtesy runner, the pinch hitter undone, two players renamed.
TEST_F(ScoreTest, RosterActionsFromTheMenu) {
    // The first "ok" is refused because Pell would stand on places 1 and 5, and the dialog stays
    // open for the correction. In the undo dialog "home 1" finds no substitution, while "visitor
    // 1" takes back the pinch hitter. In modify-player the bare "home" switches the team before
    // the second renaming.
    const auto scored = score(scriptFile("lineup\n> visitor\n> 5 \"Lou Pell\" RF\n> ok\n"
                                         "> 5 \"Ray Cole\" RF\n> 1 \"Sal Ortiz\" PH\n> ok\n"
                                         "courtesy-runner \"Hal Finn\"\n"
                                         "undo-sub\n> home 1\n> visitor 1\n> ok\n"
                                         "modify-player\n> \"Lou Pell\" \"Lou Pelletier\" 3\n"
                                         "> home\n> \"Ann Lee\" \"Ann Leigh\" 00\n> ok\n"
                                         "add-player \"New Guy\" SS 00 home\n"
                                         "onbase Single\nnext\n"));
    ASSERT_EQ(scored.status, 0) << scored.err;
    EXPECT_NE(scored.out.find("[Lineup Changes] > ok\n[Duplicate Player] For River Hawks, Player "
                              "Lou Pell is in the Lineup more than once\n"),
              std::string::npos)
        << scored.out;
    EXPECT_NE(scored.out.find("[Select Courtesy Runner For Sal Ortiz] > \"Hal Finn\"\n"),
              std::string::npos);
    EXPECT_NE(scored.out.find("[Undo Substitution] > home 1\n[No Substitution Selected] Select a "
                              "Substitution to Remove\n"),
              std::string::npos);

    const json game = dump();
    const json& first = game["visitorAtBats"][0];
    EXPECT_EQ(first["batter"]["name"], "Lou Pelletier") << "the starter bats again, renamed";
    EXPECT_EQ(first["batter"]["uniformNumber"], 3);
    // The new name also reaches the runner, so the undone pinch hitter and his courtesy runner
    // leave no trace in the at-bat.
    EXPECT_EQ(first["runner"]["name"], "Lou Pelletier");
    // Back to the nine starters: undoing the substitution removed its entry as well.
    EXPECT_EQ(game["visitorHistory"].size(), 9u);
    EXPECT_EQ(game["visitor"]["players"][9]["battingOrder"], 0);
    // The renaming changes the history along with the roster, so the two still name the same
    // player.
    EXPECT_EQ(game["homeHistory"][0]["name"], "Ann Leigh");
    // The uniform "00" is kept as -1, which tells it apart from the number 0.
    EXPECT_EQ(game["home"]["players"][0]["uniformNumber"], -1);
    EXPECT_EQ(game["home"]["players"].back()["name"], "New Guy");
    EXPECT_EQ(game["home"]["players"].back()["position"], 6);
}

// River Hawks come with a roster at the most a team file can count: Add
// Player says so, as the roster editor does, adds nobody, and the session
// goes on.
TEST_F(ScoreTest, AddPlayerToAFullRosterSaysSo) {
    Team hawks;
    ASSERT_TRUE(readTeamFile(hawks, folder.file("hawks.tem")));
    Player spare;
    setText(spare.name, "Spare Arm");
    spare.position = PositionCode::Bench;
    // Fills the rest of the roster with copies of the one spare player, up to the limit.
    hawks.players.resize(static_cast<std::size_t>(kMaxRosterSize), spare);
    ASSERT_TRUE(writeTeamFile(hawks, folder.file("hawks.tem")));
    // The constructor's game was made from the short roster. The changed team file takes effect
    // through a new game, written over the old one.
    run("newgame --visitor " + folder.file("hawks.tem") + " --home " + folder.file("cats.tem") +
        " " + gamePath);

    const auto scored =
        score(scriptFile("add-player \"One Too Many\" SS 00 visitor\nonbase Single\nnext\n"));
    ASSERT_EQ(scored.status, 0) << scored.err;
    EXPECT_NE(scored.out.find("[Roster Full] The roster holds 32767 players, as many as a team "
                              "file can count.\n"),
              std::string::npos)
        << scored.out.substr(0, 500);
    GameDocument game;
    ProgramValues values;
    // Reads the file directly into a document, without the detour through a JSON dump of tens of
    // thousands of players.
    ASSERT_TRUE(readGameFile(game, gamePath, false, values));
    EXPECT_EQ(game.visitor.players.size(), static_cast<std::size_t>(kMaxRosterSize));
    // Size and last name together show that nobody was added and nobody pushed out.
    EXPECT_EQ(textOf(game.visitor.players.back().name), "Spare Arm");
    EXPECT_EQ(game.visitorAtBats.size(), 1u) << "the single after the refusal is scored";
}

// Harbor Cats bat Kay Dee for their pitcher: a reliever on the "PI" place,
// then the designated hitter given up with the reliever batting 9th.
TEST_F(ScoreTest, RelieverAndRemovingTheDesignatedHitter) {
    // The fixture's game has no designated hitter, so this test imports another home team and
    // replaces the game. --dh-home names the pitcher who does not bat.
    run("import " + kScripts + "cats_dh.txt " + folder.file("cats_dh.tem"));
    run("newgame --visitor " + folder.file("hawks.tem") + " --home " + folder.file("cats_dh.tem") +
        " --dh-home \"Ike Lund\" " + gamePath);
    // With a designated hitter there is a tenth place, the pitcher's. The first lineup puts the
    // reliever there; the second moves her to place 9 and gives up the hitter with "- RemoveDH" on
    // place 10. Both belong to one lineup, confirmed by a single "ok".
    const auto scored = score(scriptFile("lineup\n> 10 \"Jo Pratt\" P\n> ok\n"
                                         "lineup\n> 9 \"Jo Pratt\" P\n> 10 - RemoveDH\n> ok\n"
                                         "onbase Single\nnext\n"));
    ASSERT_EQ(scored.status, 0) << scored.err;
    const json game = dump();
    EXPECT_EQ(game["home"]["usesDesignatedHitter"], 0);
    EXPECT_EQ(game["home"]["pitcher"]["name"], "Jo Pratt");
    // The team's pitcher entry takes on the new place in the order, not just the lineup.
    EXPECT_EQ(game["home"]["pitcher"]["battingOrder"], 9);
    EXPECT_EQ(game["visitorAtBats"][0]["pitcher"]["name"], "Jo Pratt");
    const json& history = game["homeHistory"];
    // Ten starters, the nine batters and the pitcher, and then two entries for the reliever.
    ASSERT_EQ(history.size(), 12u);
    EXPECT_EQ(history[10]["name"], "Jo Pratt");
    EXPECT_EQ(history[10]["battingOrder"], 0) << "the reliever's entry on the pitcher's place";
    EXPECT_EQ(history[11]["name"], "Jo Pratt");
    EXPECT_EQ(history[11]["battingOrder"], 9);
    // Giving up the hitter takes her out of the order, and the replaced pitcher does not return to
    // it.
    for (const auto& player : game["home"]["players"]) {
        if (player["name"] == "Kay Dee" || player["name"] == "Ike Lund") {
            EXPECT_EQ(player["battingOrder"], 0) << player["name"];
        }
    }
}

// Runs the same test as the group above, on the roster dialogs. The game is at the top of the
// first: lineup opens on Harbor Cats, the team in the field, so Lou Pell is unknown there, while
// modify-player and courtesy-batter look among River Hawks. Without a designated hitter the places
// end at 9, so 10 is refused. 100 is the first uniform number too high, and undo-sub wants a row
// with the team, which lineup does not.
INSTANTIATE_TEST_SUITE_P(
    RosterActions, BrokenScriptTest,
    testing::Values(Broken{"PlayerNotOnRoster", "lineup\n> 1 \"Lou Pell\" P\n",
                           "line 2: 'Lou Pell' is not on the roster of Harbor Cats"},
                    Broken{"NoSuchPlace", "lineup\n> 10 - P\n",
                           "line 2: '10' is not a place of Harbor Cats (1 to 9)"},
                    Broken{"RemoveDHElsewhere", "lineup\n> 3 - RemoveDH\n",
                           "line 2: RemoveDH belongs to the pitcher's place only"},
                    Broken{"NoSuchPosition", "lineup\n> 3 - Rover\n",
                           "line 2: 'Rover' is not a position"},
                    Broken{"CourtesyFromTheOtherTeam", "courtesy-batter \"Ann Lee\"\n",
                           "line 1: 'Ann Lee' is not on the roster of River Hawks"},
                    Broken{"RenameNobody", "modify-player\n> \"Nobody\" \"Somebody\" 1\n",
                           "line 2: 'Nobody' is not on the roster of River Hawks"},
                    Broken{"UniformTooHigh", "add-player \"New Guy\" P 100 home\n",
                           "line 1: '100' is not a uniform number (00, 0 to 99)"},
                    Broken{"UndoNeedsARow", "undo-sub\n> visitor\n",
                           "line 2: Undo Substitution takes visitor ROW, home ROW, ok or cancel"}),
    [](const auto& test) { return std::string(test.param.what); });

} // namespace
