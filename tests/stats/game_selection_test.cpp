/*
 * Checks, without any window, how games are picked for statistics and which clubs they bring
 * along. A test starts from a new folder of four small game files and an empty GameSelection, then
 * selects or removes paths and reads back games() in path order and clubs() in the order met. The
 * refusal messages, the folder listing and the game description are checked against the same
 * folder.
 */
#include "selection_fixture.h"
#include "stats/game_selection.h"

#include <gtest/gtest.h>

namespace {

class GameSelectionTest : public testing::Test {
protected:
    // writeGame takes the visitors before the home club. The fourth file has one club on both
    // sides, to show that a single game does not list a club twice.
    GameSelectionTest() {
        writeGame(path("b_hawks_at_cats.gam"), "River Hawks", "Harbor Cats");
        writeGame(path("a_cats_at_hawks.gam"), "Harbor Cats", "River Hawks");
        writeGame(path("c_rats_at_cats.gam"), "Dock Rats", "Harbor Cats");
        writeGame(path("d_cats_at_cats.gam"), "Harbor Cats", "Harbor Cats");
    }
    std::string path(const std::string& name) const { return folder.file(name); }

    TemporaryFolder folder;
    GameSelection selection;
};

using Clubs = std::vector<std::string>;

TEST_F(GameSelectionTest, EachGameOnceInPathOrderEachClubOnceInTheOrderMet) {
    EXPECT_TRUE(selection.select(path("b_hawks_at_cats.gam")));
    EXPECT_FALSE(selection.select(path("b_hawks_at_cats.gam")));
    EXPECT_TRUE(selection.select(path("a_cats_at_hawks.gam")));
    EXPECT_TRUE(selection.select(path("d_cats_at_cats.gam")));
    // Selected as b, a, d but listed as a, b, d; the second select of b returned false and left no
    // extra entry.
    EXPECT_EQ(selection.games(),
              (std::vector<std::string>{path("a_cats_at_hawks.gam"), path("b_hawks_at_cats.gam"),
                                        path("d_cats_at_cats.gam")}));
    // The home club first, then the visitors.
    EXPECT_EQ(selection.clubs(), (Clubs{"Harbor Cats", "River Hawks"}));
    EXPECT_FALSE(selection.select(path("missing.gam")));
    EXPECT_FALSE(selection.select(folder.path().string()));
    EXPECT_EQ(selection.games().size(), 3u);
}

TEST_F(GameSelectionTest, RemovingAGameKeepsTheClubsOtherGamesWerePlayedBy) {
    selection.select(path("b_hawks_at_cats.gam"));
    selection.select(path("c_rats_at_cats.gam"));
    selection.select(path("a_cats_at_hawks.gam"));
    ASSERT_EQ(selection.clubs(), (Clubs{"Harbor Cats", "River Hawks", "Dock Rats"}));
    selection.remove(path("a_cats_at_hawks.gam"));
    // Game b was also played by both clubs, so nothing drops out until it goes too; after that
    // game c alone keeps the Cats.
    EXPECT_EQ(selection.clubs(), (Clubs{"Harbor Cats", "River Hawks", "Dock Rats"}));
    selection.remove(path("b_hawks_at_cats.gam"));
    EXPECT_EQ(selection.clubs(), (Clubs{"Harbor Cats", "Dock Rats"}));
    // Removing a path that is no longer chosen must leave the remaining game and its clubs alone.
    selection.remove(path("b_hawks_at_cats.gam"));
    selection.remove(path("c_rats_at_cats.gam"));
    EXPECT_TRUE(selection.clubs().empty());
    EXPECT_TRUE(selection.games().empty());
}

TEST_F(GameSelectionTest, OkIsRefusedWithoutAGameAndForStatisticsWithoutAClub) {
    auto refusal = refuseSelection(selection, true, true);
    ASSERT_TRUE(refusal);
    EXPECT_STREQ(refusal->message, "Must Select at least one Game to Analyze");
    EXPECT_STREQ(refusal->caption, "No Game Selected");
    selection.select(path("b_hawks_at_cats.gam"));
    // The second argument says a club is required, the third that one is chosen: (true, false) is
    // refused, while (false, false) passes once there is a game.
    refusal = refuseSelection(selection, true, false);
    ASSERT_TRUE(refusal);
    EXPECT_STREQ(refusal->message, "Must Choose a Team to Analyze");
    EXPECT_STREQ(refusal->caption, "No Team Selected");
    EXPECT_FALSE(refuseSelection(selection, false, false));
    EXPECT_FALSE(refuseSelection(selection, true, true));
}

TEST_F(GameSelectionTest, TheFolderListsGamesThenFolders) {
    std::filesystem::create_directories(folder.path() / "2026");
    std::filesystem::create_directories(folder.path() / ".hidden");
    // Neither this file nor .hidden turns up in the list, but OLD.GAM does: the extension counts
    // in capitals too, and capitals sort first.
    std::ofstream(path("notes.txt")) << "x";
    std::ofstream(path("OLD.GAM")) << "x";
    const auto entries = listFolder(folder.path(), "/home/scorer");
    std::vector<std::string> texts;
    for (const FolderEntry& entry : entries) {
        texts.push_back(entry.text);
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"OLD.GAM", "a_cats_at_hawks.gam", "b_hawks_at_cats.gam",
                                        "c_rats_at_cats.gam", "d_cats_at_cats.gam", "[..]",
                                        "[2026]", "[/]", "[~]"}));
    EXPECT_TRUE(entries[0].isGame);
    // Five games fill entries 0 to 4, so 5 is [..], 6 is [2026] and 8 is [~], whose path is the
    // home folder passed in.
    EXPECT_FALSE(entries[5].isGame);
    EXPECT_EQ(entries[5].path, folder.path().parent_path());
    EXPECT_EQ(entries[6].path, folder.path() / "2026");
    EXPECT_EQ(entries[8].path, "/home/scorer");
}

TEST_F(GameSelectionTest, TheDescriptionNamesTheVisitorsFirst) {
    EXPECT_EQ(gameDescription(path("b_hawks_at_cats.gam")), "River Hawks\nvs\nHarbor Cats");
    std::ofstream(path("short.gam")) << "too short for a header";
    // Without a readable header both names stay empty, but the "vs" line between them is still
    // there.
    EXPECT_EQ(gameDescription(path("short.gam")), "\nvs\n");
}

} // namespace
