// kvbtool site over a small season scored with kvbtool score: the
// standings and leaders against hand counts, the escaping and the paths of
// hostile names, and a second writing that rewrites only what changed.

#include "site/site_names.h"
#include "support/file_text.h"
#include "support/kvbtool_season.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string kScripts = std::string(KVB_TEST_FIXTURES) + "/scripts/";

// River Hawks at Harbor Cats on 1 May (7-6 Cats) and Harbor Cats at River
// Hawks on 2 May (2-1 Hawks), the two whole games of the statistics tests.
class SiteTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new KvbtoolFolder;
        folder->scoreTwoGames("--date 5/1/2026", "--date 5/2/2026");
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static CommandRun kvbtool(const std::string& arguments) { return folder->kvbtool(arguments); }
    static void run(const std::string& arguments) { folder->run(arguments); }
    static std::string gameA() { return folder->gameA(); }
    static std::string gameB() { return folder->gameB(); }

    static KvbtoolFolder* folder;
};

KvbtoolFolder* SiteTest::folder = nullptr;

// The text of every table row of the standings, cell by cell.
std::vector<std::string> standingsRows(const std::string& index) {
    const auto start = index.find("<table class=\"standings\"");
    const auto end = index.find("</table>", start);
    const std::string table = index.substr(start, end - start);
    std::vector<std::string> rows;
    const std::regex row("<tr><th scope=\"row\"><a href=\"[^\"]+\">([^<]+)</a></th>(.*?)</tr>");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row);
         it != std::sregex_iterator(); ++it) {
        std::string cells = (*it)[1].str();
        const std::string rest = (*it)[2].str();
        const std::regex cell("<td>([^<]*)</td>");
        for (auto c = std::sregex_iterator(rest.begin(), rest.end(), cell);
             c != std::sregex_iterator(); ++c) {
            cells += " " + (*c)[1].str();
        }
        rows.push_back(cells);
    }
    return rows;
}

// The leaders of one list, as "name value" in their order.
std::vector<std::string> leaders(const std::string& index, const std::string& category) {
    const auto start = index.find("<h3>" + category + "</h3>");
    const auto end = index.find("</div>", start);
    const std::string list = index.substr(start, end - start);
    std::vector<std::string> names;
    const std::regex leader("<li><a href=\"[^\"]+\">([^<]+)</a> <span class=\"club\">[^<]*</span> "
                            "<b>([^<]+)</b></li>");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), leader);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1].str() + " " + (*it)[2].str());
    }
    return names;
}

TEST_F(SiteTest, StandingsAndLeadersAreTheScorersCount) {
    const std::string site = folder->file("site");
    const auto result = kvbtool("site " + site + " " + gameA() + " " + gameB());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string index = fileText(site + "/index.html");
    // Each club won one: the Cats on 1 May, the Hawks on 2 May; 8 runs each
    // way. W L PCT GB RF RA L10 STRK.
    EXPECT_EQ(standingsRows(index),
              (std::vector<std::string>{"River Hawks 1 1 .500 - 8 8 1-1 W1",
                                        "Harbor Cats 1 1 .500 - 8 8 1-1 L1"}));
    // Lee's two home runs; Reyes's five runs batted in; Cruz's two steals;
    // Pell .625 (5 for 8, 9 plate appearances, over the 6.2 two games ask);
    // Finn's ERA 6 * 27 / 52 outs and Lund's 7 * 27 / 51; Lund's 12
    // strikeouts.
    EXPECT_EQ(leaders(index, "HR").front(), "Ann Lee 2");
    EXPECT_EQ(leaders(index, "RBI").front(), "Al Reyes 5");
    EXPECT_EQ(leaders(index, "SB").front(), "Bea Cruz 2");
    EXPECT_EQ(leaders(index, "AVG").front(), "Lou Pell .625");
    EXPECT_EQ(leaders(index, "ERA"), (std::vector<std::string>{"Hal Finn 3.12", "Ike Lund 3.71"}));
    EXPECT_EQ(leaders(index, "SO").front(), "Ike Lund 12");
    EXPECT_NE(index.find("At least 3.1 plate appearances a club game."), std::string::npos);
}

TEST_F(SiteTest, ThePlayByPlayIsToldInningByInning) {
    const std::string site = folder->file("site_plays");
    run("site " + site + " " + gameA());
    const std::string page = fileText(site + "/" + gamePageName("hawks_at_cats.gam", 2026, 5, 1));
    std::vector<std::string> halves;
    const std::regex heading("<h3>((Top|Bottom) of the [0-9]+(st|nd|rd|th))<span");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), heading);
         it != std::sregex_iterator(); ++it) {
        halves.push_back((*it)[1].str());
    }
    // Nine innings; the Cats won 7-6 and batted in the ninth.
    ASSERT_EQ(halves.size(), 18u);
    EXPECT_EQ(halves[0], "Top of the 1st");
    EXPECT_EQ(halves[3], "Bottom of the 2nd");
    EXPECT_EQ(halves[4], "Top of the 3rd");
    EXPECT_EQ(halves[17], "Bottom of the 9th");
    // A finished game's page stays still.
    EXPECT_EQ(page.find("In progress"), std::string::npos);
    EXPECT_EQ(page.find("http-equiv=\"refresh\""), std::string::npos);
}

TEST_F(SiteTest, EveryLinkOfTheSiteNamesAFileOfIt) {
    const std::string site = folder->file("site_links");
    run("site " + site + " " + gameA() + " " + gameB());
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(site)) {
        files.insert(entry.path().filename().string());
    }
    std::set<std::string> linked = {"index.html"};
    const std::regex href("href=\"([^\"]+)\"");
    for (const std::string& file : files) {
        const std::string page = fileText(site + "/" + file);
        for (auto it = std::sregex_iterator(page.begin(), page.end(), href);
             it != std::sregex_iterator(); ++it) {
            EXPECT_TRUE(files.count((*it)[1].str())) << file << " links to " << (*it)[1].str();
            linked.insert((*it)[1].str());
        }
    }
    // Every page is reached from the index: the games, both clubs and
    // their players.
    EXPECT_EQ(linked, files);
    EXPECT_GT(files.size(), 20u);
}

TEST_F(SiteTest, NamesFromFilesAreShownAsWrittenAndNeverMakeAPath) {
    // A roster whose team and players are named like markup and paths.
    const std::string hostile = folder->file("hostile.txt");
    std::ofstream(hostile) << "<script>x()</script>\nCo \"Ach\"\nMa & Ager\n"
                              "../../outside,8,1,1\n\"><b onclick=x>,4,2,2\n<img src=x>,3,3,3\n"
                              "Dot Fay's,5,4,4\n/etc/passwd,7,5,5\nFlo Hart,9,6,6\nGus Ames,6,7,7\n"
                              "Hy Nash,2,8,8\nIke Lund,1,9,9\n";
    run("import " + hostile + " " + folder->file("hostile.tem"));
    const std::string game = folder->file("hostile.gam");
    run("newgame --visitor " + folder->file("hostile.tem") + " --home " + folder->file("cats.tem") +
        " " + game);
    run("score " + game + " " + kScripts + "first_inning.txt");
    const std::string site = folder->file("sites/hostile");
    run("site " + site + " " + game);
    const std::regex ours(
        R"((index\.html|style\.css|(club|player|game-\d{8})-[0-9a-f]{16}\.html))");
    bool sawTeam = false;
    for (const auto& entry : fs::recursive_directory_iterator(folder->file("sites"))) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            EXPECT_EQ(entry.path().string(), site);
            continue;
        }
        EXPECT_EQ(entry.path().parent_path().string(), site);
        EXPECT_TRUE(std::regex_match(name, ours)) << name;
        const std::string page = fileText(entry.path().string());
        EXPECT_EQ(page.find("<script>x()"), std::string::npos) << name;
        EXPECT_EQ(page.find("<b onclick"), std::string::npos) << name;
        EXPECT_EQ(page.find("<img"), std::string::npos) << name;
        sawTeam |= page.find("&lt;script&gt;x()&lt;/script&gt;") != std::string::npos;
    }
    EXPECT_TRUE(sawTeam);
    EXPECT_FALSE(fs::exists(folder->file("outside")));
    EXPECT_FALSE(fs::exists(folder->file("sites/outside")));
}

TEST_F(SiteTest, WritingAgainRewritesOnlyThePagesThatChanged) {
    const std::string site = folder->file("site_again");
    const std::string going = folder->file("going_on.gam");
    run("newgame --date 5/3/2026 --visitor " + folder->file("hawks.tem") + " --home " +
        folder->file("cats.tem") + " " + going);
    const std::string games = " " + gameA() + " " + gameB() + " " + going;
    run("site " + site + games);
    auto identities = [&site] {
        std::map<std::string, ino_t> inodes;
        for (const auto& entry : fs::directory_iterator(site)) {
            struct stat info {};
            ::stat(entry.path().c_str(), &info);
            inodes[entry.path().filename().string()] = info.st_ino;
        }
        return inodes;
    };
    const auto first = identities();
    const auto again = kvbtool("site " + site + games);
    EXPECT_EQ(again.out,
              "0 pages written, " + std::to_string(first.size()) + " unchanged, 3 games\n");
    EXPECT_EQ(identities(), first);
    // An at-bat of the game going on changes its page, the index and its
    // clubs' pages; the finished games' pages stay as they were.
    std::ofstream(folder->file("one_more.txt")) << "onbase Single\nnext\n";
    run("score --no-hit-to " + going + " " + folder->file("one_more.txt"));
    run("site " + site + games);
    const auto after = identities();
    int changed = 0;
    for (const auto& [name, inode] : after) {
        changed += first.at(name) != inode;
    }
    EXPECT_NE(after.at("index.html"), first.at("index.html"));
    EXPECT_GT(changed, 1);
    EXPECT_LT(changed, static_cast<int>(after.size()) / 2);
    for (const auto& [name, inode] : after) {
        if (name.starts_with("game-20260501") || name.starts_with("game-20260502")) {
            EXPECT_EQ(first.at(name), inode) << name;
        }
    }
}

} // namespace
