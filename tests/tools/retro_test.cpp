#include "support/command_run.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/sample_records.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

// The fixture is an excerpt of Retrosheet's event files: "The information
// used here was obtained free of charge from and is copyrighted by
// Retrosheet. Interested parties may contact Retrosheet at
// "www.retrosheet.org"."

namespace {

using nlohmann::json;

const std::string kRetro = std::string(KVB_TEST_FIXTURES) + "/retro/";

class RetroTest : public testing::Test {
protected:
    // The members are set up before this body runs, so `out` already has its path. `folder` must
    // stay declared ahead of `out`, whose initializer uses it.
    RetroTest() { std::filesystem::create_directory(out); }

    CommandRun kvbtool(const std::string& arguments) {
        return runCommand(std::string(KVBTOOL) + " " + arguments, folder.file("stderr.txt"));
    }
    // Read in binary so that the bytes, line endings included, pass unchanged into the altered
    // copies.
    std::string fixture() {
        std::ifstream in(kRetro + "2019HOU.EVA", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    TemporaryFolder folder;
    std::string out = folder.file("games");
};

TEST_F(RetroTest, ImportWritesEveryGameAndSumsUpTheFile) {
    const auto imported = kvbtool("retro import " + kRetro + "2019HOU.EVA " + out);
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The summary goes to standard error and leaves standard output empty.
    EXPECT_EQ(imported.out, "");
    EXPECT_NE(imported.err.find("2019HOU.EVA: 1 games, 110 plate appearances, approximated:"),
              std::string::npos)
        << imported.err;
    EXPECT_NE(imported.err.find("pickoff throws"), std::string::npos) << imported.err;
    // The games are renamed into place: no temporary file stays beside them.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        EXPECT_EQ(entry.path().extension(), ".gam") << entry.path();
    }

    const auto dumped = kvbtool("dump " + out + "/HOU201909050.gam");
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    const json game = json::parse(dumped.out);
    // The team file beside the event file names the teams.
    EXPECT_EQ(game["info"]["visitorTeamName"], "Seattle Mariners");
    EXPECT_EQ(game["info"]["homeTeamName"], "Houston Astros");
    EXPECT_EQ(game["winningPitcher"]["name"], "Josh James");
}

TEST_F(RetroTest, OnlyTheGamesNamedAreImported) {
    const std::string file = folder.file("2019TWO.EVA");
    std::string second = fixture();
    // Changes the first occurrence of the id, twelve characters for twelve. If the fixture no
    // longer held it, find would return npos and replace would throw.
    second.replace(second.find("HOU201909050"), 12, "HOU201909051");
    // The wanted game stands second in the file, so the import must pass over the first to reach
    // it.
    std::ofstream(file, std::ios::binary) << fixture() << second;
    const auto imported = kvbtool("retro import " + file + " " + out + " --game HOU201909051");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(std::filesystem::exists(out + "/HOU201909051.gam"));
    EXPECT_FALSE(std::filesystem::exists(out + "/HOU201909050.gam"));

    const auto missing = kvbtool("retro import " + file + " " + out + " --game NOPE00000000");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no game NOPE00000000"), std::string::npos) << missing.err;
}

TEST_F(RetroTest, ABadGameIsNamedByFileAndLineAndWritesNothing) {
    const std::string file = folder.file("2019BAD.EVA");
    std::string bad = fixture();
    bad.replace(bad.find("HOU201909050"), 12, "HOU201909059");
    bad.replace(bad.find("HR/89/F"), 7, "HQ/89/F");
    std::ofstream(file, std::ios::binary) << bad << fixture();
    const auto imported = kvbtool("retro import " + file + " " + out);
    EXPECT_EQ(imported.status, 1);
    // The spoilt play is on line 53 of the file.
    EXPECT_NE(imported.err.find(file + ":53: the play 'HQ/89/F.2-H' cannot be read"),
              std::string::npos)
        << imported.err;
    EXPECT_FALSE(std::filesystem::exists(out + "/HOU201909059.gam"));
    EXPECT_TRUE(std::filesystem::exists(out + "/HOU201909050.gam"));

    // A refused id is quoted with its bytes that are no text as \xNN.
    const std::string badId = folder.file("2019ID.EVA");
    std::ofstream(badId, std::ios::binary) << "id,NY\x1B[2J\xE9\nplay,1,0,a,00,,S9\n";
    const auto quoted = kvbtool("retro import " + badId + " " + out);
    EXPECT_EQ(quoted.status, 1);
    EXPECT_NE(quoted.err.find(badId + ":1: 'NY\\x1B[2J\\xE9' is not a game id (game "
                                      "'NY\\x1B[2J\\xE9')\n"),
              std::string::npos)
        << quoted.err;

    const std::string notEvents = folder.file("roster.txt");
    std::ofstream(notEvents) << "River Hawks\nSam Coach\n";
    const auto refused = kvbtool("retro import " + notEvents + " " + out);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(notEvents + ":1: not an event file"), std::string::npos)
        << refused.err;
}

// The games are scored side by side, but what the command prints comes in
// the order of the files, and of two games with one id the one given last
// stands, as when they were scored one after the other.
TEST_F(RetroTest, ManyFilesReportInTheirOrderAndTheLastGameOfAnIdStands) {
    std::string bad = fixture();
    bad.replace(bad.find("HOU201909050"), 12, "HOU201909059");
    bad.replace(bad.find("HR/89/F"), 7, "HQ/89/F");
    std::string other = fixture();
    other.replace(other.find("HOU201909050"), 12, "HOU201909051");
    // Same id as in the first file but a day later, so the date tells which of the two games was
    // kept.
    std::string later = fixture();
    later.replace(later.find("2019/09/05"), 10, "2019/09/06");
    const std::vector<std::pair<std::string, std::string>> files = {
        {folder.file("2019ONE.EVA"), fixture()},
        {folder.file("2019TWO.EVA"), bad + other},
        {folder.file("2019NOT.EVA"), "River Hawks\n"},
        {folder.file("2019SIX.EVA"), later},
    };
    std::string arguments;
    for (const auto& [path, text] : files) {
        std::ofstream(path, std::ios::binary) << text;
        arguments += path + " ";
    }
    const auto imported = kvbtool("retro import " + arguments + out);
    EXPECT_EQ(imported.status, 1);
    // The second file gives two lines, the error of its bad game and then the count of its good
    // one. The texts are beginnings of lines, as the count goes on with what was approximated.
    const std::vector<std::string> lines = {
        files[0].first + ": 1 games, 110 plate appearances",
        files[1].first + ":53: the play 'HQ/89/F.2-H' cannot be read",
        files[1].first + ": 1 games, 110 plate appearances",
        files[2].first + ":1: not an event file",
        files[3].first + ": 1 games, 110 plate appearances",
    };
    // Each search starts where the last match ended, so a line that is printed too early is not
    // found and the order is tested along with the text.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = imported.err.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << imported.err;
        at = found + line.size();
    }
    EXPECT_FALSE(std::filesystem::exists(out + "/HOU201909059.gam"));
    EXPECT_TRUE(std::filesystem::exists(out + "/HOU201909051.gam"));
    const auto dumped = kvbtool("dump " + out + "/HOU201909050.gam");
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    // The fixture's date is the 5th; 6 means that the game from the last file replaced the one
    // from the first.
    EXPECT_EQ(json::parse(dumped.out)["info"]["dateDay"], 6);
}

// The files are read a few dozen games at a time: what a long file prints
// and writes is still what one game after another would.
TEST_F(RetroTest, ALongFileReportsInItsOrderAndTheLastGameOfAnIdStands) {
    std::string games = fixture(); // HOU201909050 first
    for (int n = 1; n < 300; ++n) {
        std::string game = fixture();
        char id[16];
        std::snprintf(id, sizeof id, "HOU2019%05d", n);
        game.replace(game.find("HOU201909050"), 12, id);
        if (n == 250) {
            game.replace(game.find("HR/89/F"), 7, "HQ/89/F");
        }
        games += game;
    }
    std::string later = fixture();
    later.replace(later.find("2019/09/05"), 10, "2019/09/06");
    const std::string first = folder.file("2019ALL.EVA");
    const std::string second = folder.file("2019SIX.EVA");
    std::ofstream(first, std::ios::binary) << games;
    std::ofstream(second, std::ios::binary) << later;
    const auto imported = kvbtool("retro import " + first + " " + second + " " + out);
    EXPECT_EQ(imported.status, 1);
    const std::vector<std::string> lines = {
        first + ":" +
            std::to_string(
                1 + std::count(games.begin(),
                               games.begin() + static_cast<std::ptrdiff_t>(games.find("HQ/89/F")),
                               '\n')) +
            ": the play 'HQ/89/F.2-H' cannot be read",
        first + ": 299 games, 32890 plate appearances",
        second + ": 1 games, 110 plate appearances",
    };
    std::size_t at = 0;
    for (const std::string& expected : lines) {
        const std::size_t found = imported.err.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << "\n" << imported.err;
        at = found + expected.size();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out),
                            std::filesystem::directory_iterator()),
              299);
    const auto dumped = kvbtool("dump " + out + "/HOU201909050.gam");
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(json::parse(dumped.out)["info"]["dateDay"], 6);
}

TEST_F(RetroTest, ExportWritesImportedAndScoredGamesAsOneEventFile) {
    ASSERT_EQ(kvbtool("retro import " + kRetro + "2019HOU.EVA " + out).status, 0);
    // A game scored with the program, stopped in the second inning.
    const auto exported =
        kvbtool("retro export " + out + "/HOU201909050.gam " + kRetro + "../opener.gam");
    ASSERT_EQ(exported.status, 0) << exported.err;
    // rfind with position 0 can match only at the start, so this tests that the output begins with
    // the id record.
    EXPECT_EQ(exported.out.rfind("id,HOU201909050\n", 0), 0u);
    EXPECT_NE(exported.out.find("id,HAR202607040\n"), std::string::npos);

    const std::string file = folder.file("2019EXP.EVA");
    std::ofstream(file, std::ios::binary) << exported.out;
    // A folder of its own, because `out` already holds the first game and would satisfy the check
    // without a new import.
    const std::string again = folder.file("again");
    std::filesystem::create_directory(again);
    const auto imported = kvbtool("retro import " + file + " " + again);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(std::filesystem::exists(again + "/HOU201909050.gam"));
    EXPECT_TRUE(std::filesystem::exists(again + "/HAR202607040.gam"));

    const auto missing = kvbtool("retro export " + folder.file("none.gam"));
    EXPECT_EQ(missing.status, 1);
    // A missing game leaves standard output empty, so a redirected export holds no partial text.
    EXPECT_EQ(missing.out, "");
}

// The import names its files from the event file's game ids, so a link
// someone left in OUTDIR under such a name is replaced by the game, never
// written through: the import writes into OUTDIR and nowhere else.
TEST_F(RetroTest, ImportReplacesALinkInTheFolderInsteadOfWritingThroughIt) {
    const std::string outside = folder.file("outside.gam");
    std::ofstream(outside) << "not to be touched";
    const std::string game = out + "/HOU201909050.gam";
    std::filesystem::create_symlink(outside, game);
    // A link to nowhere outside OUTDIR makes no file there either.
    const std::string nowhere = folder.file("nowhere.gam");
    std::string other = fixture();
    other.replace(other.find("HOU201909050"), 12, "HOU201909051");
    const std::string file = folder.file("2019TWO.EVA");
    std::ofstream(file, std::ios::binary) << fixture() << other;
    std::filesystem::create_symlink(nowhere, out + "/HOU201909051.gam");

    const auto imported = kvbtool("retro import " + file + " " + out);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(fileText(outside), "not to be touched");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    for (const std::string id : {"HOU201909050", "HOU201909051"}) {
        const std::string written = out + "/" + id + ".gam";
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(written)))
            << written;
        EXPECT_EQ(kvbtool("dump " + written).status, 0) << written;
    }
}

// Games that could not be written are not counted as imported: on a disk
// that takes no whole game file the summary counts none, names each failure
// and the import fails.
TEST_F(RetroTest, TheSummaryCountsOnlyTheGamesWritten) {
    CommandRun imported;
    {
        FileSizeLimit limit(4096);
        imported = kvbtool("retro import " + kRetro + "2019HOU.EVA " + out);
    }
    EXPECT_EQ(imported.status, 1);
    EXPECT_NE(imported.err.find("Could not save " + out + "/HOU201909050.gam: File too large."),
              std::string::npos)
        << imported.err;
    EXPECT_NE(imported.err.find("2019HOU.EVA: 0 games, 0 plate appearances"), std::string::npos)
        << imported.err;
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

} // namespace

namespace {

// A 2020 game written by hand after the event-file format: tied 1-1 after
// nine under the runner-on-second rule. Jo Pratt relieves for the 10th; Lou
// Pell, placed on second, goes to third on Reyes' ground out and scores on
// Moss' sacrifice fly, unearned and charged to Pratt, who started the inning;
// in the bottom Ann Lee is stranded on second.
const std::string kPlaced = kRetro + "placed/2020XTR.EVA";

struct PlacedFigures {
    std::string club, batter;
    int atBats, runs, rbi;
};

void checkPlacedGame(const std::string& game, const std::string& tool,
                     const std::string& stderrFile) {
    SCOPED_TRACE(game);
    const auto rows = [&](const std::string& club) {
        const auto run =
            runCommand(tool + " stats --json --team \"" + club + "\" " + game, stderrFile);
        EXPECT_EQ(run.status, 0) << run.err;
        return json::parse(run.out);
    };
    const auto find = [](const json& table, const std::string& name) {
        for (const json& row : table) {
            if (row["name"] == name) {
                return row;
            }
        }
        ADD_FAILURE() << "no row for " << name;
        return json::object();
    };
    const json hawks = rows("River Hawks");
    const json cats = rows("Harbor Cats");
    // The figures of cwbox's box score of the same file.
    for (const auto& [club, batter, atBats, runs, rbi] :
         {PlacedFigures{"River Hawks", "Lou Pell", 4, 1, 0},
          PlacedFigures{"River Hawks", "Ty Moss", 3, 0, 1},
          PlacedFigures{"River Hawks", "TEAM TOTALS", 30, 2, 2},
          PlacedFigures{"Harbor Cats", "Ann Lee", 4, 0, 0},
          PlacedFigures{"Harbor Cats", "TEAM TOTALS", 31, 1, 1}}) {
        const json row = find((club == "River Hawks" ? hawks : cats)["batting"], batter);
        EXPECT_EQ(row.value("AB", -1), atBats) << batter;
        EXPECT_EQ(row.value("R", -1), runs) << batter;
        EXPECT_EQ(row.value("RBI", -1), rbi) << batter;
    }
    const json lund = find(cats["pitching"], "Ike Lund");
    EXPECT_EQ(lund.value("R", -1), 1);
    EXPECT_EQ(lund.value("ER", -1), 1);
    EXPECT_EQ(lund.value("BF", -1), 28);
    const json pratt = find(cats["pitching"], "Jo Pratt");
    EXPECT_EQ(pratt.value("R", -1), 1);
    EXPECT_EQ(pratt.value("ER", -1), 0);
    EXPECT_EQ(pratt.value("BF", -1), 3);
    const json finn = find(hawks["pitching"], "Hal Finn");
    EXPECT_EQ(finn.value("R", -1), 1);
    EXPECT_EQ(finn.value("BF", -1), 31);
}

} // namespace

TEST_F(RetroTest, PlacedRunnersImportAndExportAsRadjRecords) {
    const auto imported = kvbtool("retro import " + kPlaced + " " + out);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.err.find("nothing approximated"), std::string::npos) << imported.err;
    const std::string game = out + "/XTR202008150.gam";
    checkPlacedGame(game, KVBTOOL, folder.file("stderr.txt"));

    const auto exported = kvbtool("retro export " + game);
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(exported.out.find("info,tiebreaker,2\n"), std::string::npos) << exported.out;
    // Each placed runner right before his half's first play, by his own id.
    for (const auto& [half, name] : {std::pair{"10,0", "Lou Pell"}, std::pair{"10,1", "Ann Lee"}}) {
        const std::regex placed(std::string("\nradj,([a-z-]+[0-9]+),2\nplay,") + half + ",");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(exported.out, found, placed)) << half;
        EXPECT_NE(exported.out.find("start," + found[1].str() + ",\"" + name + "\""),
                  std::string::npos)
            << name;
    }
    const std::regex anyPlaced("\nradj,");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(exported.out.begin(), exported.out.end(), anyPlaced),
                      std::sregex_iterator()),
        2);
    // Nine innings are the usual length: no innings record.
    EXPECT_EQ(exported.out.find("info,innings"), std::string::npos);

    const std::string again = folder.file("again");
    std::filesystem::create_directory(again);
    // The export makes its team codes from the names.
    std::ofstream(folder.file("TEAM2020")) << "RIV,A,River,Hawks\nHAR,A,Harbor,Cats\n";
    const std::string file = folder.file("2020EXP.EVA");
    std::ofstream(file, std::ios::binary) << exported.out;
    ASSERT_EQ(kvbtool("retro import " + file + " " + again).status, 0);
    checkPlacedGame(again + "/HAR202008150.gam", KVBTOOL, folder.file("stderr.txt"));
}

// The second game of the file is seven innings long (a 2020 double-header)
// and ends in the 8th: Cal Wynn, placed on second, scores the winning run on
// Dot Fay's single, unearned.
TEST_F(RetroTest, ASevenInningGameTakesItsRuleFromItsRecords) {
    ASSERT_EQ(kvbtool("retro import " + kPlaced + " " + out + " --game XTR202008152").status, 0);
    const std::string game = out + "/XTR202008152.gam";
    const auto dumped = kvbtool("dump " + game);
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    const json dump = json::parse(dumped.out);
    const json& rules = dump["rules"];
    EXPECT_EQ(rules["regulationInnings"], 7);
    EXPECT_EQ(rules["placedRunners"], "2");
    EXPECT_EQ(rules["placedFrom"], 8);
    const json& bottom = dump["homeAtBats"];
    ASSERT_GE(bottom.size(), 2u);
    const json& placed = bottom[bottom.size() - 2];
    EXPECT_EQ(placed["batter"]["name"], "Cal Wynn");
    EXPECT_EQ(placed["reachCode"], 18);
    EXPECT_EQ(placed["scored"], 1);
    EXPECT_EQ(placed["earned"], 0);
    EXPECT_EQ(bottom.back()["rbi"], 1);

    const auto pitching = kvbtool("stats --json --pitching --team \"River Hawks\" " + game);
    ASSERT_EQ(pitching.status, 0) << pitching.err;
    const json table = json::parse(pitching.out)["pitching"];
    const auto finn = std::find_if(table.begin(), table.end(),
                                   [](const json& row) { return row["name"] == "Hal Finn"; });
    ASSERT_NE(finn, table.end());
    EXPECT_EQ((*finn)["R"], 1);
    EXPECT_EQ((*finn)["ER"], 0);
    EXPECT_EQ((*finn)["BF"], 22);
}

// Runners on first and second, the international tie-breaker, written after
// the format's rules: two radj records before the half's first play. (cwbox
// 0.10 reads only one of them, so this file is not checked against it.)
// Moss on second and Reyes on first score on Dunn's double; Wynn and Cruz
// are stranded.
TEST_F(RetroTest, TwoPlacedRunnersImportOnFirstAndSecond) {
    ASSERT_EQ(kvbtool("retro import " + kRetro + "placed/2020TWO.EVA " + out).status, 0);
    const std::string game = out + "/XTR202008160.gam";
    const auto dumped = kvbtool("dump " + game);
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    const json dump = json::parse(dumped.out);
    EXPECT_EQ(dump["rules"]["placedRunners"], "1,2");
    EXPECT_EQ(dump["rules"]["placedFrom"], 8);
    const auto eighth = [&dump](const char* side) {
        std::vector<std::tuple<std::string, int, int, int>> cells; // name, code, base, rbi
        for (const json& atBat : dump[side]) {
            if (atBat["inning"] == 7) {
                cells.emplace_back(atBat["batter"]["name"], atBat["reachCode"], atBat["base"],
                                   atBat["rbi"]);
            }
        }
        return cells;
    };
    using Cell = std::tuple<std::string, int, int, int>;
    EXPECT_EQ(eighth("visitorAtBats"), (std::vector<Cell>{{"Ty Moss", 18, 4, 0},
                                                          {"Al Reyes", 17, 4, 0},
                                                          {"Big Dunn", 2, 2, 2},
                                                          {"Ray Cole", 0, 0, 0},
                                                          {"Ed Park", 0, 0, 0},
                                                          {"Jim Roe", 0, 0, 0}}));
    EXPECT_EQ(eighth("homeAtBats"), (std::vector<Cell>{{"Cal Wynn", 18, 2, 0},
                                                       {"Bea Cruz", 17, 1, 0},
                                                       {"Dot Fay", 0, 0, 0},
                                                       {"Eve Diaz", 0, 0, 0},
                                                       {"Flo Hart", 0, 0, 0}}));
    const auto pitching = kvbtool("stats --json --team \"Harbor Cats\" " + game);
    ASSERT_EQ(pitching.status, 0) << pitching.err;
    const json table = json::parse(pitching.out)["pitching"];
    const auto lund = std::find_if(table.begin(), table.end(),
                                   [](const json& row) { return row["name"] == "Ike Lund"; });
    ASSERT_NE(lund, table.end());
    EXPECT_EQ((*lund)["R"], 2);
    EXPECT_EQ((*lund)["ER"], 0);
    EXPECT_EQ((*lund)["BF"], 25);
}
