/*
 * Checks kvbtool's printouts by making PDF files and reading them back with pdfinfo and pdftotext,
 * which must be installed. The games come from two sources: nineInnings scores one from scripts
 * through kvbtool itself, while longGame builds one in memory and written saves it. Expected
 * figures are mostly taken from the dump or box commands run on the same game, so paper and text
 * output are held to each other. Failing commands must give a single line of error, and a failed
 * save must leave the folder as it was.
 */
#include "data/game_file.h"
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
#include <sys/stat.h>

namespace {

using nlohmann::json;

const std::string kScripts = std::string(KVB_TEST_FIXTURES) + "/scripts/";

// Both teams bat `innings` innings, three up and three down, each inning's
// leadoff man singling and scoring; `subsPerSlot` substitutes in every slot.
GameDocument longGame(int innings, int subsPerSlot) {
    // The caller must keep innings within the size of game.innings, which is indexed directly
    // below.
    GameDocument game = gameReadyToStart();
    for (const Side side : {Side::Visitor, Side::Home}) {
        Team& team = game.team(side);
        // The slot is kept from one inning to the next, as in a real batting order. Four men bat
        // an inning, so the first inning uses slots 0 to 3, the second 4 to 7 and the third 8, 0,
        // 1 and 2.
        int slot = 0;
        for (int inning = 0; inning < innings; ++inning) {
            HalfInningEntry& half = game.innings[static_cast<std::size_t>(inning)].half(side);
            // Taken before the inning's at-bats are added, so it is the index of the first of
            // them; lastAtBat is taken after and is the index of the last. In the second inning
            // they are 4 and 7.
            half.firstAtBat = static_cast<int16_t>(game.atBats(side).size());
            for (int k = 0; k < 4; ++k) {
                AtBat atBat = atBatIn(inning, team.players[static_cast<std::size_t>(slot)]);
                // The first man singles and comes round to score. The other three, k = 1 to 3, fly
                // out, so k is also the number of the out.
                if (k == 0) {
                    atBat.onBase = 1;
                    atBat.reachCode = ReachCode::Single;
                    atBat.base = 4;
                    atBat.scored = 1;
                } else {
                    atBat.isOut = 1;
                    atBat.outCode = OutCode::FlyOut;
                    atBat.outNumber = static_cast<int16_t>(k);
                }
                game.atBats(side).push_back(atBat);
                slot = (slot + 1) % 9;
            }
            half.lastAtBat = static_cast<int16_t>(game.atBats(side).size() - 1);
            half.closed = 1;
        }
        for (int16_t s = 1; s <= 9; ++s) {
            // With six a slot this adds 9 × 6 = 54 men for each team, numbered 60 to 65 in every
            // slot. With 0 the history is left as it was.
            for (int i = 0; i < subsPerSlot; ++i) {
                game.history(side).push_back(
                    makePlayer("Sub", 60 + i, PositionCode::PinchHitter, s));
            }
        }
    }
    setText(game.winningPitcher.name, "Har Batter 1");
    return game;
}

class PrintTest : public testing::Test {
protected:
    CommandRun kvbtool(const std::string& arguments) {
        return runCommand(std::string(KVBTOOL) + " " + arguments, folder.file("stderr.txt"));
    }
    // Runs a helper program rather than kvbtool. Its standard error has a file of its own, apart
    // from kvbtool's.
    CommandRun tool(const std::string& commandLine) {
        return runCommand(commandLine, folder.file("tool-stderr.txt"));
    }
    // ASSERT returns only from this helper, not from the test that called it: the failure is
    // recorded, but the caller's next step still runs.
    void run(const std::string& arguments) {
        const auto result = kvbtool(arguments);
        ASSERT_EQ(result.status, 0) << arguments << "\n" << result.err;
    }
    // River Hawks at Harbor Cats, nine innings scored from the scripts.
    std::string nineInnings() {
        // The order matters: newgame needs both team files, and the second script goes on from the
        // state the first one left in the game file.
        const std::string game = folder.file("nine.gam");
        run("import " + kScripts + "hawks.txt " + folder.file("hawks.tem"));
        run("import " + kScripts + "cats.txt " + folder.file("cats.tem"));
        run("newgame --visitor " + folder.file("hawks.tem") + " --home " + folder.file("cats.tem") +
            " --date 7/4/2026 --time 13:05 " + game);
        for (const char* half : {"nine_innings_first_half.txt", "nine_innings_second_half.txt"}) {
            const auto scored =
                kvbtool("score --no-hit-to " + game + " " + kScripts + half + " > /dev/null");
            // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_EQ(scored.status, 0) << scored.err;
        }
        return game;
    }
    // Saves a copy, so the caller's game is left alone and a temporary such as longGame(2, 0) can
    // be passed.
    std::string written(const GameDocument& game, const std::string& name) {
        GameDocument copy = game;
        const std::string path = folder.file(name);
        EXPECT_TRUE(writeGameFile(copy, path, scoringValues()).ok());
        return path;
    }
    // Gives -1 when pdfinfo reports no pages, as for a file that is missing or is not a PDF, so
    // the caller's comparison fails instead of std::stoi throwing.
    int pageCount(const std::string& pdf) {
        const auto info = tool("pdfinfo " + pdf);
        std::smatch match;
        return std::regex_search(info.out, match, std::regex("Pages:\\s+(\\d+)"))
                   ? std::stoi(match[1])
                   : -1;
    }
    std::string pageSize(const std::string& pdf) {
        // Kept in a variable because match holds iterators into info.out, which must still exist
        // when the size is read from it.
        const auto info = tool("pdfinfo " + pdf);
        std::smatch match;
        // The size is in points, 72 to the inch: "612 x 792" is letter paper, 8.5 by 11 inches. A4
        // is a fraction over 595 points wide, so the tests compare only the first three characters
        // for it.
        return std::regex_search(info.out, match, std::regex("Page size:\\s+([0-9.]+ x [0-9.]+)"))
                   ? std::string(match[1])
                   : "";
    }
    std::string pageText(const std::string& pdf, int page) {
        const std::string p = std::to_string(page);
        // With -raw the text comes in the order it was drawn, not as laid out on the page, which
        // the searches for a label followed by its value depend on. Pages count from 1, and the
        // final dash sends the text to standard output.
        return tool("pdftotext -raw -f " + p + " -l " + p + " " + pdf + " -").out;
    }
    std::vector<int> numbersAfter(const std::string& text, const std::string& label) {
        std::vector<int> values;
        // The label becomes part of a regular expression, so a character with a special meaning
        // there would have to be escaped. From "Runs: 0 Runs: 2" the label "Runs:" gives 0 and 2,
        // in the order of the text.
        const std::regex pattern(label + " (\\d+)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
             it != std::sregex_iterator(); ++it) {
            values.push_back(std::stoi((*it)[1]));
        }
        return values;
    }
    void expectOneLineFailure(const CommandRun& result) {
        EXPECT_EQ(result.status, 1);
        // Exactly one line break means the reason stands alone, without a usage text of several
        // lines after it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.err.starts_with("kvbtool: ")) << result.err;
    }

    TemporaryFolder folder;
};

TEST_F(PrintTest, AFullGameForBothTeams) {
    const std::string game = nineInnings();
    const std::string pdf = folder.file("game.pdf");
    const auto printed = kvbtool("print game " + game + " " + pdf);
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(pageCount(pdf), 2);
    EXPECT_EQ(pageSize(pdf), "612 x 792");

    // The dump is the reference for the printout: the runs of each inning on paper must be those
    // stored in the same game file.
    const json dumped = json::parse(kvbtool("dump " + game).out);
    for (int page = 1; page <= 2; ++page) {
        const std::string text = pageText(pdf, page);
        const char* side = page == 1 ? "visitor" : "home";
        std::vector<int> runs;
        for (int inning = 0; inning < 9; ++inning) {
            runs.push_back(dumped["innings"][inning][side]["runs"]);
        }
        EXPECT_EQ(numbersAfter(text, "Runs:"), runs) << side;
        // Only the count is checked, one for each inning, because the dump's half-innings hold no
        // figure for men left on base.
        EXPECT_EQ(numbersAfter(text, "LOB:").size(), 9u);
        EXPECT_NE(text.find(page == 1 ? "River Hawks (Visitor)" : "Harbor Cats (Home)"),
                  std::string::npos);
        EXPECT_NE(text.find("Final Score:"), std::string::npos);
        EXPECT_NE(text.find("WP: "), std::string::npos);
        EXPECT_NE(text.find("Date, Time: 7/4/2026, 13:05"), std::string::npos);
        EXPECT_NE(text.find("Page " + std::to_string(page) + ", " + game), std::string::npos);
    }
}

TEST_F(PrintTest, OneTeamAndTheOtherPaper) {
    const std::string game = nineInnings();
    const std::string pdf = folder.file("home.pdf");
    ASSERT_EQ(kvbtool("print game --home --paper a4 " + game + " " + pdf).status, 0);
    EXPECT_EQ(pageCount(pdf), 1);
    EXPECT_EQ(pageSize(pdf).substr(0, 3), "595");
    EXPECT_NE(pageText(pdf, 1).find("Harbor Cats (Home)"), std::string::npos);
    // Printed to the same file, so finding the visitors there also shows that a second printout
    // replaces the first.
    ASSERT_EQ(kvbtool("print game --visitor " + game + " " + pdf).status, 0);
    EXPECT_NE(pageText(pdf, 1).find("River Hawks (Visitor)"), std::string::npos);
}

TEST_F(PrintTest, ALongGameIsPrintedWhole) {
    // Twenty innings and six substitutes a slot: three pages across and two
    // down for each team, twelve in all, none cut off after the ninth.
    const std::string game = written(longGame(20, 6), "long.gam");
    const std::string pdf = folder.file("long.pdf");
    ASSERT_EQ(kvbtool("print game " + game + " " + pdf).status, 0);
    ASSERT_EQ(pageCount(pdf), 12);
    std::vector<int> runs;
    for (int page = 1; page <= 6; ++page) {
        const std::string text = pageText(pdf, page);
        EXPECT_NE(text.find("River Hawks (Visitor)"), std::string::npos) << page;
        EXPECT_NE(text.find("Player's Name"), std::string::npos) << page;
        // The first three pages are the upper row across and together hold all twenty innings. The
        // runs are gathered from these alone, so that each inning counts once.
        if (page <= 3) {
            const auto shown = numbersAfter(text, "Runs:");
            runs.insert(runs.end(), shown.begin(), shown.end());
        }
    }
    EXPECT_EQ(runs, std::vector<int>(20, 1));
    // The last page of the home team's six, at the lower right of its sheet, must still reach the
    // final inning.
    const std::string last = pageText(pdf, 12);
    EXPECT_NE(last.find("Harbor Cats (Home)"), std::string::npos);
    EXPECT_NE(last.find("Inning 20"), std::string::npos);
    EXPECT_NE(last.find("Page 12, "), std::string::npos);
}

// The lines of the box's tables as kvbtool box writes them (the notes, the
// lines with a colon, wrap on paper), each with its runs of spaces made one
// as pdftotext reads them.
std::vector<std::string> boxTableLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Squeezing first leaves at most one space at the front, which is cut off below: "  Al
        // Reyes   4  1" becomes "Al Reyes 4 1". A line of nothing but spaces becomes a single one
        // and is dropped.
        line = std::regex_replace(line, std::regex(" +"), " ");
        if (!line.empty() && line != " " && line.find(':') == std::string::npos) {
            lines.push_back(line.front() == ' ' ? line.substr(1) : line);
        }
    }
    return lines;
}

// Gives a page's text the same spacing as boxTableLines gives its lines, so that one can be
// searched for the other. Line breaks stay, since only spaces are replaced.
std::string squeezed(const std::string& text) {
    return std::regex_replace(text, std::regex(" +"), " ");
}

TEST_F(PrintTest, TheBoxScoreOfAGame) {
    const std::string game = nineInnings();
    const std::string pdf = folder.file("box.pdf");
    const auto printed = kvbtool("print box " + game + " " + pdf);
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(pageCount(pdf), 1);
    EXPECT_EQ(pageSize(pdf), "612 x 792");
    const std::string text = squeezed(pageText(pdf, 1));
    const std::vector<std::string> lines = boxTableLines(kvbtool("box " + game).out);
    // Without this an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_NE(text.find("River Hawks"), std::string::npos);
    EXPECT_NE(text.find("Harbor Cats"), std::string::npos);
    EXPECT_NE(text.find("Page 1"), std::string::npos);
    // The visitors' leadoff man's line: his name and positions, then AB R
    // H RBI BB SO as the JSON counts them.
    const json batter = json::parse(kvbtool("box --json " + game).out)[0]["visitor"]["batting"][0];
    std::string figures;
    for (const char* key : {"AB", "R", "H", "RBI", "BB", "SO"}) {
        figures += " " + std::to_string(batter[key].get<int>());
    }
    // The pattern asks for the name, one word of positions, the six figures and then the line's
    // end. The line break matters: without it a last figure of 1 would also match a printed 10.
    EXPECT_TRUE(std::regex_search(
        text, std::regex(batter["name"].get<std::string>() + " [a-z0-9-]+" + figures + "\\n")))
        << batter["name"] << figures << "\n"
        << text;

    ASSERT_EQ(kvbtool("print box --paper a4 " + game + " " + pdf).status, 0);
    EXPECT_EQ(pageSize(pdf).substr(0, 3), "595");
    EXPECT_EQ(pageCount(pdf), 1);
}

TEST_F(PrintTest, ALongBoxScoreGoesOnOverPagesWhole) {
    const std::string game = written(longGame(20, 6), "long.gam");
    const std::string pdf = folder.file("long-box.pdf");
    ASSERT_EQ(kvbtool("print box " + game + " " + pdf).status, 0);
    const int pages = pageCount(pdf);
    ASSERT_GT(pages, 1);
    std::vector<std::string> texts;
    for (int page = 1; page <= pages; ++page) {
        texts.push_back(squeezed(pageText(pdf, page)));
        EXPECT_NE(texts.back().find("Page " + std::to_string(page)), std::string::npos);
    }
    // Every line of the tables on a page, in order: none cut off or lost
    // between pages.
    int page = 0;
    std::size_t from = 0;
    // Walks the lines and the pages forward together. A line is looked for after the end of the
    // one before it; if the page has no more of it, the search goes on at the top of the next
    // page. Lines that repeat, like those of the many men called Sub, must each be found anew.
    for (const std::string& line : boxTableLines(kvbtool("box " + game).out)) {
        std::size_t found = std::string::npos;
        // The page number is tested first, so texts is not read past its end.
        while (page < pages && (found = texts[static_cast<std::size_t>(page)].find(line, from)) ==
                                   std::string::npos) {
            ++page;
            from = 0;
        }
        // The search does not go back, so a line that is lost or out of order runs through the
        // remaining pages and stops the test here, with the line named.
        ASSERT_LT(page, pages) << line;
        // For a line of 20 characters found at 300, the next search starts at 320.
        from = found + line.size();
    }
}

TEST_F(PrintTest, AnUnreadableGameHasNoBoxScore) {
    std::ofstream(folder.file("junk.gam")) << "not a game";
    const std::string pdf = folder.file("box.pdf");
    expectOneLineFailure(kvbtool("print box " + folder.file("junk.gam") + " " + pdf));
    expectOneLineFailure(kvbtool("print box " + folder.file("missing.gam") + " " + pdf));
    expectOneLineFailure(kvbtool("print box --team X " + folder.file("missing.gam") + " " + pdf));
    // Checked once after all three failures, since none of them may have created the file.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintTest, BlankSheets) {
    const std::string pdf = folder.file("blank.pdf");
    ASSERT_EQ(kvbtool("print blank --pages 3 " + pdf).status, 0);
    EXPECT_EQ(pageCount(pdf), 3);
    EXPECT_NE(pageText(pdf, 3).find("Page 3"), std::string::npos);
    EXPECT_NE(pageText(pdf, 1).find("VS"), std::string::npos);
    // Without --pages a single sheet is printed, and it replaces the three-page file made above.
    ASSERT_EQ(kvbtool("print blank " + pdf).status, 0);
    EXPECT_EQ(pageCount(pdf), 1);
    // Ten sheets, not nine: no job is cut short.
    ASSERT_EQ(kvbtool("print blank --pages 10 " + pdf).status, 0);
    EXPECT_EQ(pageCount(pdf), 10);
    EXPECT_NE(pageText(pdf, 10).find("Page 10"), std::string::npos);
    // One to ten sheets are accepted, so 0 and 11 lie just outside the range on either side; the
    // others are a word and a negative number.
    for (const char* pages : {"0", "11", "two", "-1"}) {
        expectOneLineFailure(kvbtool(std::string("print blank --pages ") + pages + " " + pdf));
    }
}

TEST_F(PrintTest, PlotPointsAndThePlotPage) {
    const std::string game = written(longGame(2, 0), "plot.gam");
    const auto plotted =
        kvbtool("plot --batter \"ALL BATTERS\" --pitcher \"Har Batter 1\" --json " + game);
    ASSERT_EQ(plotted.status, 0) << plotted.err;
    const json points = json::parse(plotted.out);
    // The entry for everybody closes each list, after the names of the players.
    EXPECT_EQ(points["batters"].back(), "ALL BATTERS");
    EXPECT_EQ(points["pitchers"].front(), "Har Batter 1");
    EXPECT_EQ(points["pitchers"].back(), "ALL PITCHERS");
    EXPECT_TRUE(points["hits"].empty()); // no locations entered
    // Visitors' fly outs without a location and without a fielder: none.
    EXPECT_TRUE(points["outs"].empty());

    const std::string pdf = folder.file("plot.pdf");
    ASSERT_EQ(kvbtool("print plot --batter \"Riv Batter 1\" --pitcher \"ALL PITCHERS\" " + pdf +
                      " " + game + " " + game)
                  .status,
              0);
    EXPECT_EQ(pageCount(pdf), 1);
    const std::string text = pageText(pdf, 1);
    EXPECT_NE(text.find("Riv Batter 1 vs. ALL PITCHERS"), std::string::npos);
    EXPECT_NE(text.find("Plots computed using the following files :"), std::string::npos);
    EXPECT_NE(text.find("Ground & Fly Outs"), std::string::npos);

    // At least one side of the plot must be a named player: everybody against everybody is
    // refused, on paper as well. Leaving out the pitcher, as in the last case, is refused too.
    expectOneLineFailure(
        kvbtool("plot --batter \"ALL BATTERS\" --pitcher \"ALL PITCHERS\" " + game));
    expectOneLineFailure(kvbtool("print plot --batter \"ALL BATTERS\" --pitcher \"ALL PITCHERS\" " +
                                 pdf + " " + game));
    expectOneLineFailure(kvbtool("plot --batter \"Riv Batter 1\" " + game));
}

TEST_F(PrintTest, StatisticsOfAClub) {
    const std::string game = nineInnings();
    // Copies of the game under names as long as its own.
    std::vector<std::string> copies;
    // The line break expected below depends on the length of the paths, so these names have eight
    // characters like nine.gam.
    for (const char* name : {"nin2.gam", "nin3.gam", "nin4.gam"}) {
        copies.push_back(folder.file(name));
        std::filesystem::copy_file(game, copies.back());
    }
    const std::string pdf = folder.file("stats.pdf");
    const std::string games = game + " " + copies[0] + " " + copies[1] + " " + copies[2];
    // The output file is named first and the games follow it, so that any number of them can be
    // given.
    ASSERT_EQ(kvbtool("print stats --team \"River Hawks\" " + pdf + " " + games).status, 0);
    EXPECT_EQ(pageCount(pdf), 1);
    std::string text = pageText(pdf, 1);
    EXPECT_NE(text.find("Statistics for River Hawks"), std::string::npos);
    EXPECT_NE(text.find("Lou Pell"), std::string::npos);
    EXPECT_NE(text.find("Files used in analysis:"), std::string::npos);
    // Four files: three on the first line, the fourth on the next.
    EXPECT_NE(text.find(game + ", " + copies[0] + ", " + copies[1] + ",\n" + copies[2] + "\n"),
              std::string::npos)
        << text;
    // A file named twice is used once.
    ASSERT_EQ(kvbtool("print stats --team \"River Hawks\" " + pdf + " " + game + " " + game).status,
              0);
    text = pageText(pdf, 1);
    EXPECT_NE(text.find("Files used in analysis:\n" + game + "\n"), std::string::npos) << text;

    // A club that played none of the games is a mistake on the command line
    // (the window would print tables of nothing but their totals).
    expectOneLineFailure(kvbtool("print stats --team Nobody " + pdf + " " + game));
    // Here the game file does not exist either, and the two mistakes together must still give one
    // line.
    expectOneLineFailure(
        kvbtool("print stats --team Nobody " + pdf + " " + folder.file("none.gam")));
    expectOneLineFailure(kvbtool("print stats " + pdf + " " + game));
}

TEST_F(PrintTest, FailuresAreOneLineAndPrintNothing) {
    const std::string game = written(longGame(1, 0), "one.gam");
    std::ofstream(folder.file("junk.gam")) << "not a game";
    const std::string pdf = folder.file("out.pdf");
    expectOneLineFailure(kvbtool("print game " + folder.file("junk.gam") + " " + pdf));
    expectOneLineFailure(kvbtool("print game " + folder.file("missing.gam") + " " + pdf));
    // Stands right after the two unreadable games, so it shows that a game that cannot be read
    // leaves no empty PDF behind.
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // The folder for the printout does not exist, and the command must fail rather than make it.
    expectOneLineFailure(kvbtool("print game " + game + " " + folder.file("no/such/dir/out.pdf")));
    expectOneLineFailure(kvbtool("print game --paper legal " + game + " " + pdf));
    // Each option asks for one team alone, so giving both is refused instead of being taken as the
    // whole game.
    expectOneLineFailure(kvbtool("print game --visitor --home " + game + " " + pdf));
    expectOneLineFailure(kvbtool("print poster " + pdf));
    expectOneLineFailure(kvbtool("plot --batter \"ALL BATTERS\" --pitcher \"Har Batter 1\" " +
                                 folder.file("missing.gam")));
}

// A printout is drawn whole before it goes to its file, and goes there
// through the careful save: a disk that fills up part-way (a limit of 4 KB on
// the files kvbtool writes, a fraction of any printout) fails the command
// with the reason, keeps the printout that was there and leaves nothing
// beside it. A device or a pipe named as the file is written straight, every
// write checked.
TEST_F(PrintTest, AFullDiskKeepsTheOldPrintoutAndLeavesNothingBehind) {
    const std::string game = nineInnings();
    const auto names = [this] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            found.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted to make two
        // listings comparable.
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::string pdf = folder.file("old.pdf");
    // OUT marks the place of the output file, which differs by kind: print game takes the game
    // first, while stats and plot take the output first. For the second entry, line("x.pdf") gives
    // "print blank x.pdf".
    const std::vector<std::string> printouts[] = {
        {"game", game, "OUT"},
        {"blank", "OUT"},
        {"stats --team \"River Hawks\"", "OUT", game},
        {"plot --batter \"ALL BATTERS\" --pitcher \"Ike Lund\"", "OUT", game},
    };
    for (const auto& words : printouts) {
        const auto line = [&words](const std::string& out) {
            std::string text = "print";
            for (const std::string& word : words) {
                text += " " + (word == "OUT" ? out : word);
            }
            return text;
        };
        SCOPED_TRACE(line(pdf));
        // Written again for each kind of printout, since the successful run at the end of the pass
        // before has put a real PDF there.
        std::ofstream(pdf) << "the old printout";
        // Listed anew in each pass, because the helpers may have added files of their own, such as
        // pageCount's tool-stderr.txt. Only what the failing save leaves behind can then make a
        // difference.
        const std::vector<std::string> before = names();
        CommandRun printed;
        {
            // The limit holds only within these braces, so the later runs and the test's own files
            // are not bound by it. The result is declared outside to outlive them.
            FileSizeLimit limit(4096);
            printed = kvbtool(line(pdf));
        }
        expectOneLineFailure(printed);
        EXPECT_NE(printed.err.find("Could not save " + pdf + ": File too large."),
                  std::string::npos)
            << printed.err;
        EXPECT_EQ(fileText(pdf), "the old printout");
        EXPECT_EQ(names(), before);

        const auto full = kvbtool(line("/dev/full"));
        expectOneLineFailure(full);
        EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;

        // The same command without the limit must work, which shows that the failure came from the
        // limit and not from the arguments.
        ASSERT_EQ(kvbtool(line(pdf)).status, 0);
        // A file that is no PDF counts as -1 pages, so this also proves that the old text has been
        // replaced.
        EXPECT_GE(pageCount(pdf), 1);
    }

    const std::string pipe = folder.file("printer");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string received = folder.file("received.pdf");
    // The reader starts in the background first, because opening a pipe for writing waits until
    // somebody reads it. The status of kvbtool is saved before wait, which sets a status of its
    // own, and wait lets cat finish the file before its pages are counted.
    const auto piped =
        runCommand("cat " + pipe + " > " + received + " & " + KVBTOOL + " print blank --pages 2 " +
                       pipe + "; printed=$?; wait; " + "exit $printed",
                   folder.file("stderr.txt"));
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(pageCount(received), 2);
}

} // namespace
