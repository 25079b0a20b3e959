#include "data/game_file.h"
#include "printing/inning_totals.h"
#include "support/command_run.h"
#include "support/sample_records.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

const std::string kScripts = std::string(KVB_TEST_FIXTURES) + "/scripts/";

// One side's line of a box score counted by hand from the scripts.
struct BoxSide {
    std::string club;
    int runs, atBats, plateAppearances, leftOnBase;
    // The batters with a run or a run batted in: name, R, RBI.
    std::vector<std::tuple<std::string, int, int>> scorers;
    // The pitcher they faced: batters faced, runs, earned runs.
    std::string pitcher;
    int battersFaced, runsAllowed, earnedRuns;
    // Who the rule put on base in the 8th and the 9th, the lead runner first.
    std::vector<std::string> placedEighth, placedNinth;
    // Placed runners who stole a base, one each.
    std::vector<std::string> stoleBase = {};
};

struct ExtraInnings {
    const char* rule;
    const char* script;
    BoxSide visitors, home;
};

// The Wrens at the Owls, softball, 1-1 after seven (home runs by Gil Orr and
// Mae Cobb), then the 8th and 9th under the rule.
const ExtraInnings kGames[] = {
    {"2",
     "softball_placed_on_second.txt",
     // Wick, placed in the 8th, scores on Monk's sacrifice fly (unearned);
     // Toft, placed in the 9th, is stranded.
     {"Lakeside Wrens",
      2,
      27,
      28,
      1,
      {{"Gil Orr", 1, 1}, {"Bo Wick", 1, 0}, {"Di Monk", 0, 1}},
      "Tia Kent",
      28,
      2,
      1,
      {"Bo Wick"},
      {"Em Toft"}},
     // Bram scores on Cobb's single; Gray steals third and scores on Ives'
     // walk-off home run.
     {"Mill Creek Owls",
      4,
      28,
      28,
      1,
      {{"Mae Cobb", 1, 2}, {"Liv Bram", 1, 0}, {"Pia Gray", 1, 0}, {"Rae Ives", 1, 2}},
      "Jen Kolb",
      28,
      4,
      2,
      {"Liv Bram"},
      {"Pia Gray"},
      {"Pia Gray"}}},
    {"1,2",
     "softball_placed_on_first_and_second.txt",
     // Vance is stranded in the 8th, Monk and Toft in the 9th.
     {"Lakeside Wrens",
      2,
      27,
      28,
      3,
      {{"Gil Orr", 1, 1}, {"Bo Wick", 1, 0}, {"Di Monk", 0, 1}},
      "Tia Kent",
      28,
      2,
      1,
      {"Bo Wick", "Ada Vance"},
      {"Em Toft", "Di Monk"}},
     // Abel and Cobb are stranded in the 8th; Ives' home run brings in three.
     {"Mill Creek Owls",
      5,
      28,
      28,
      2,
      {{"Mae Cobb", 1, 2},
       {"Liv Bram", 1, 0},
       {"Pia Gray", 1, 0},
       {"Oda Fenn", 1, 0},
       {"Rae Ives", 1, 3}},
      "Jen Kolb",
      28,
      5,
      2,
      {"Liv Bram", "Kim Abel"},
      {"Pia Gray", "Oda Fenn"}}},
};

// Runs kvbtool in a folder of its own and plays the Wrens at the Owls.
class ExtraInningGame {
protected:
    CommandRun kvbtool(const std::string& arguments) {
        return runCommand(std::string(KVBTOOL) + " " + arguments, folder.file("stderr.txt"));
    }
    void run(const std::string& arguments) {
        const auto result = kvbtool(arguments);
        ASSERT_EQ(result.status, 0) << arguments << "\n" << result.err;
    }
    json stats(const std::string& club) {
        const auto result = kvbtool("stats --json --team \"" + club + "\" " + gamePath);
        EXPECT_EQ(result.status, 0) << result.err;
        return json::parse(result.out);
    }
    std::string scriptFile(const std::string& text) {
        const std::string path = folder.file("script" + std::to_string(++scripts) + ".txt");
        std::ofstream(path) << text;
        return path;
    }
    // Seven innings tied 1-1, then `script` under `rule`.
    void play(const std::string& rule, const std::string& script) {
        run("import " + kScripts + "wrens.txt " + folder.file("wrens.tem"));
        run("import " + kScripts + "owls.txt " + folder.file("owls.tem"));
        // A team with a short fielder plays seven innings: the rule starts
        // in the 8th without being told.
        run("newgame --visitor " + folder.file("wrens.tem") + " --home " + folder.file("owls.tem") +
            " --placed-runners " + rule + " " + gamePath);
        run("score --no-hit-to " + gamePath + " " + kScripts + "softball_seven_innings.txt");
        run("score --no-hit-to " + gamePath + " " + kScripts + script);
    }

    TemporaryFolder folder;
    std::string gamePath = folder.file("game.gam");
    int scripts = 0;
};

class PlacedRunnerTest : public testing::TestWithParam<ExtraInnings>, protected ExtraInningGame {};

const json& rowOf(const json& table, const std::string& name) {
    static const json none;
    for (const json& row : table) {
        if (row["name"] == name) {
            return row;
        }
    }
    ADD_FAILURE() << "no row for " << name;
    return none;
}

std::vector<std::string> placedIn(const std::vector<AtBat>& atBats, int inning) {
    std::vector<std::string> names;
    for (const AtBat& atBat : atBats) {
        if (atBat.inning == inning && isPlacedRunner(atBat.reachCode)) {
            names.push_back(textOf(atBat.batter.name));
        }
    }
    return names;
}

void checkSide(const BoxSide& box, const json& ours, const json& theirs,
               const std::vector<AtBat>& atBats) {
    SCOPED_TRACE(box.club);
    const json& total = rowOf(ours["batting"], "TEAM TOTALS");
    EXPECT_EQ(total["R"], box.runs);
    EXPECT_EQ(total["AB"], box.atBats);
    const int appearances = total["AB"].get<int>() + total["BB"].get<int>() +
                            total["HBP"].get<int>() + total["SAC"].get<int>();
    EXPECT_EQ(appearances, box.plateAppearances);
    int rbi = 0;
    for (const auto& [name, runs, battedIn] : box.scorers) {
        EXPECT_EQ(rowOf(ours["batting"], name)["R"], runs) << name;
        EXPECT_EQ(rowOf(ours["batting"], name)["RBI"], battedIn) << name;
        rbi += battedIn;
    }
    EXPECT_EQ(total["RBI"], rbi);
    for (const std::string& name : box.stoleBase) {
        EXPECT_EQ(rowOf(ours["batting"], name)["SB"], 1) << name;
    }
    EXPECT_EQ(total["SB"], static_cast<int>(box.stoleBase.size()));

    const json& pitcher = rowOf(theirs["pitching"], box.pitcher);
    EXPECT_EQ(pitcher["BF"], box.battersFaced);
    EXPECT_EQ(pitcher["R"], box.runsAllowed);
    EXPECT_EQ(pitcher["ER"], box.earnedRuns);

    int leftOnBase = 0;
    for (const InningTotals& inning : inningTotals(atBats)) {
        leftOnBase += inning.leftOnBase;
    }
    EXPECT_EQ(leftOnBase, box.leftOnBase);
    EXPECT_EQ(placedIn(atBats, 7), box.placedEighth);
    EXPECT_EQ(placedIn(atBats, 8), box.placedNinth);
    // Nobody is placed before the extra innings.
    for (int inning = 0; inning < 7; ++inning) {
        EXPECT_TRUE(placedIn(atBats, inning).empty()) << "inning " << inning + 1;
    }
}

TEST_P(PlacedRunnerTest, ExtraInningsOfASoftballGameAddUpAsTheBoxScore) {
    const ExtraInnings& game = GetParam();
    play(game.rule, game.script);

    const auto read = readGameAlone(gamePath);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->regulationInnings(), 7);
    const json wrens = stats("Lakeside Wrens");
    const json owls = stats("Mill Creek Owls");
    checkSide(game.visitors, wrens, owls, read->visitorAtBats);
    checkSide(game.home, owls, wrens, read->homeAtBats);
}

INSTANTIATE_TEST_SUITE_P(Rules, PlacedRunnerTest, testing::ValuesIn(kGames));

class UnplayedHalfTest : public testing::Test, protected ExtraInningGame {};

// The game is over after nine, but the scorer went on to the 10th before
// stopping: its runner was never on base, and the export writes no 10th.
TEST_F(UnplayedHalfTest, StoppingAsAHalfBeginsTakesItsPlacedRunnerBack) {
    play("2", "softball_placed_on_second.txt");
    run("score --no-hit-to " + gamePath + " " +
        scriptFile("nextinning\n> yes\nstop\n> yes\n> yes\n> no\n"));
    auto read = readGameAlone(gamePath);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->visitorAtBats.back().inning, 8);
    const auto exported = kvbtool("retro export " + gamePath);
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out.find("play,10,"), std::string::npos);

    // A file that does hold such a half (a runner placed, nothing after
    // him) is exported without it too: a radj with no play after it is no
    // event file.
    GameDocument held = *read;
    AtBat placed = *std::find_if(held.visitorAtBats.begin(), held.visitorAtBats.end(),
                                 [](const AtBat& a) { return isPlacedRunner(a.reachCode); });
    placed.inning = 9;
    placed.scored = 0;
    placed.earned = 0;
    placed.base = 2;
    placed.advanceCodes = {};
    placed.lastAction = -1;
    placed.actions = {};
    held.visitorAtBats.push_back(placed);
    ProgramValues values;
    values.gameActive = 1;
    const std::string heldPath = folder.file("held.gam");
    ASSERT_TRUE(writeGameFile(held, heldPath, values));
    const auto heldExport = kvbtool("retro export " + heldPath);
    ASSERT_EQ(heldExport.status, 0) << heldExport.err;
    EXPECT_EQ(heldExport.out.substr(heldExport.out.find("\ninfo,")),
              exported.out.substr(exported.out.find("\ninfo,")));

    // Scored on after all, the half places its runner as it begins.
    run("score --no-hit-to " + gamePath + " " + scriptFile("out FlyOut\n> 8\n> 2\nnext\n"));
    read = readGameAlone(gamePath);
    ASSERT_TRUE(read);
    EXPECT_EQ(placedIn(read->visitorAtBats, 9), std::vector<std::string>{"Hana Ruiz"});
}

} // namespace
