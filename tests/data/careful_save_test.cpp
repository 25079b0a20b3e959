#include "data/file_access.h"
#include "data/game_file.h"
#include "support/file_text.h"
#include "support/sample_records.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Saving over what is already there: permissions, links, read-only files,
// long names, and a save killed half-way.

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// lstat looks at a link itself and not at its target, which lets the link test see that the link
// is still one. If the call fails, the zeroed struct gives mode 0.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode;
}

TEST(CarefulSaveTest, TheFileKeepsItsPermissions) {
    TemporaryFolder folder;
    const std::string path = folder.file("game.gam");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("first")));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(saveFileSafely(path, bytesOf("second")));
    EXPECT_EQ(modeOf(path) & 07777, 0640u);
    EXPECT_EQ(fileText(path), "second");
}

TEST(CarefulSaveTest, AReadOnlyFileIsNotReplaced) {
    TemporaryFolder folder;
    const std::string path = folder.file("team.tem");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("kept")));
    ::chmod(path.c_str(), 0444);
    // The folder is still writable, so the system itself would let a new file be renamed over this
    // one; the save has to look at the file's own permissions to refuse.
    const FileResult result = saveFileSafely(path, bytesOf("lost"));
    EXPECT_EQ(result.status(), FileResult::Status::WriteFailed);
    EXPECT_EQ(result.reason(), "Could not save " + path + ": the file is read-only.");
    EXPECT_EQ(fileText(path), "kept");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"team.tem"});
}

TEST(CarefulSaveTest, ALinkIsSavedThroughAndStays) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.file("games"));
    const std::string target = folder.file("games/real.gam");
    ASSERT_TRUE(saveFileSafely(target, bytesOf("old")));
    ::chmod(target.c_str(), 0600);
    const std::string link = folder.file("shortcut.gam");
    std::filesystem::create_symlink("games/real.gam", link);

    ASSERT_TRUE(saveFileSafely(link, bytesOf("new")));
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    EXPECT_EQ(std::filesystem::read_symlink(link), "games/real.gam");
    EXPECT_EQ(fileText(target), "new");
    EXPECT_EQ(modeOf(target) & 07777, 0600u);
    EXPECT_EQ(namesIn(folder.file("games")), std::vector<std::string>{"real.gam"});
}

// A batch names its files itself: a link under one of its names, to a file
// or to nowhere, is replaced by the file and what it named stays as it was.
TEST(CarefulSaveTest, ABatchReplacesALinkInsteadOfSavingThroughIt) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.file("games"));
    const std::string elsewhere = folder.file("elsewhere.gam");
    ASSERT_TRUE(saveFileSafely(elsewhere, bytesOf("elsewhere")));
    const std::string toFile = folder.file("games/a.gam");
    const std::string toNowhere = folder.file("games/b.gam");
    std::filesystem::create_symlink(elsewhere, toFile);
    std::filesystem::create_symlink(folder.file("nowhere.gam"), toNowhere);

    for (const std::string& link : {toFile, toNowhere}) {
        ASSERT_TRUE(saveFileSafely(link, bytesOf("batch"), SaveBy::Batch));
        EXPECT_TRUE(S_ISREG(modeOf(link))) << link;
        EXPECT_EQ(fileText(link), "batch");
    }
    EXPECT_EQ(fileText(elsewhere), "elsewhere");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"elsewhere.gam", "games"}));
}

TEST(CarefulSaveTest, TheLongestNameTheSystemAllowsSaves) {
    TemporaryFolder folder;
    const std::string name = std::string(240, 'g') + ".gam"; // 244 bytes
    const std::string path = folder.file(name);
    GameDocument game = threeAtBatGame();
    ASSERT_TRUE(writeGameFile(game, path, scoringValues()));
    // The first save creates the file and the second replaces it. Both need a temporary name that
    // fits as well, and file systems commonly stop at 255 bytes.
    ASSERT_TRUE(writeGameFile(game, path, scoringValues()));
    GameDocument read;
    ProgramValues values;
    EXPECT_TRUE(readGameFile(read, path, false, values));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
}

// Starts a save of `path` in another process and kills it as soon as its
// temporary file is there; the file keeps its old bytes, and the temporary
// file stays behind.
void killSaveHalfWay(const std::string& folder, const std::string& path) {
    // Counted before the fork, so leftovers from earlier calls are not taken for this save's
    // temporary file.
    const std::size_t before = namesIn(folder).size();
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        // Long enough to be caught writing.
        const std::vector<uint8_t> huge(256u * 1024u * 1024u, 7);
        // If the save ever finishes, the child leaves through _exit, so it does not go on to run
        // the remaining tests or the exit handlers it inherited.
        saveFileSafely(path, huge);
        ::_exit(0);
    }
    // Up to 200000 looks with 50 microseconds between them, so at least 10 seconds before giving
    // up.
    bool caught = false;
    for (int i = 0; i < 200000 && !caught; ++i) {
        caught = namesIn(folder).size() > before;
        if (!caught) {
            ::usleep(50);
        }
    }
    ::kill(saver, SIGKILL);
    // Waiting makes sure the child is gone before the caller looks at the folder. A child that
    // finished its save first has exited normally, so WIFSIGNALED is false and the helper fails.
    int status = 0;
    ::waitpid(saver, &status, 0);
    ASSERT_TRUE(caught);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(CarefulSaveTest, ASaveKilledHalfWayLeavesTheOldFileAndTheNextSaveCleansUp) {
    TemporaryFolder folder;
    const std::string path = folder.file("game.gam");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("the old game")));
    const std::string other = folder.file("other.gam");
    ASSERT_TRUE(saveFileSafely(other, bytesOf("another game")));

    // A failed assertion in the helper only returns from the helper; the wrapper makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(killSaveHalfWay(folder.path(), path));
    EXPECT_EQ(fileText(path), "the old game");
    ASSERT_EQ(namesIn(folder.path()).size(), 3u);

    // Saving another game leaves the leftover alone; saving this one removes it.
    ASSERT_TRUE(saveFileSafely(other, bytesOf("another game again")));
    EXPECT_EQ(namesIn(folder.path()).size(), 3u);
    ASSERT_TRUE(saveFileSafely(path, bytesOf("the new game")));
    EXPECT_EQ(fileText(path), "the new game");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"game.gam", "other.gam"}));
}

// A batch clears the leftovers of the files it is about to save in one read
// of the folder; its saves do not read the folder again.
TEST(CarefulSaveTest, ABatchRemovesTheLeftoversOfItsOwnFilesOnly) {
    TemporaryFolder folder;
    const std::string first = folder.file("first.gam");
    const std::string second = folder.file("second.gam");
    const std::string other = folder.file("other.gam");
    for (const std::string& path : {first, second, other}) {
        ASSERT_TRUE(saveFileSafely(path, bytesOf("old")));
        ASSERT_NO_FATAL_FAILURE(killSaveHalfWay(folder.path(), path));
    }
    ASSERT_EQ(namesIn(folder.path()).size(), 6u);

    ASSERT_TRUE(saveFileSafely(first, bytesOf("new"), SaveBy::Batch));
    EXPECT_EQ(namesIn(folder.path()).size(), 6u);

    // The names are asked for only when the folder holds leftovers.
    int asked = 0;
    const auto names = [&asked] {
        ++asked;
        return std::vector<std::string>{"first.gam", "second.gam", "not there.gam"};
    };
    TemporaryFolder clean;
    removeSaveLeftovers(clean.path(), names);
    EXPECT_EQ(asked, 0);
    removeSaveLeftovers(folder.path(), names);
    EXPECT_EQ(asked, 1);
    const auto left = namesIn(folder.path());
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const std::string& name) { return name.ends_with(".kvbsave"); }),
              1);
    // What is left is the other file's: its own save removes it.
    ASSERT_TRUE(saveFileSafely(other, bytesOf("new")));
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"first.gam", "other.gam", "second.gam"}));
    EXPECT_EQ(fileText(first), "new");
    EXPECT_EQ(fileText(second), "old");
}

} // namespace
