#include "support/command_run.h"
#include "support/file_text.h"
#include "support/sample_records.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// A disk that fails while kvbtool saves a file (a team, a game, a printout):
// the fchmod that keeps the old file's permissions, or the fsync that puts
// the new bytes on the disk. The save fails with the system's message, the
// old file stays as it was and no temporary file is left. The failures come
// from a small library loaded into kvbtool with LD_PRELOAD, so the program
// under test is the real one.

namespace {

const std::string kScripts = std::string(KVB_TEST_FIXTURES) + "/scripts/";

class FailingSaveTest : public testing::TestWithParam<const char*> {
protected:
    FailingSaveTest() {
        run("import " + kScripts + "hawks.txt " + folder.file("hawks.tem"));
        run("import " + kScripts + "cats.txt " + folder.file("cats.tem"));
        run("newgame --visitor " + folder.file("hawks.tem") + " --home " + folder.file("cats.tem") +
            " " + folder.file("game.gam"));
        std::ofstream(folder.file("single.txt")) << "onbase Single\nnext\n";
        run("print blank " + folder.file("sheets.pdf"));
    }

    CommandRun kvbtool(const std::string& arguments, const std::string& failing = {}) {
        const std::string preload =
            failing.empty() ? ""
                            : "LD_PRELOAD=" KVB_FAILING_CALLS " KVB_FAILING_CALL=" + failing + " ";
        return runCommand(preload + KVBTOOL + " " + arguments, folder.file("stderr.txt"));
    }
    void run(const std::string& arguments) {
        const auto result = kvbtool(arguments);
        ASSERT_EQ(result.status, 0) << arguments << "\n" << result.err;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    TemporaryFolder folder;
};

TEST_P(FailingSaveTest, TheSaveFailsWithItsMessageAndTheOldFileStays) {
    const std::string call = GetParam();
    const struct {
        std::string arguments;
        std::string target;
    } saves[] = {
        {"import " + kScripts + "cats.txt " + folder.file("hawks.tem"), folder.file("hawks.tem")},
        {"score --no-hit-to " + folder.file("game.gam") + " " + folder.file("single.txt"),
         folder.file("game.gam")},
        {"print blank --pages 2 " + folder.file("sheets.pdf"), folder.file("sheets.pdf")},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.arguments);
        const std::string before = fileText(save.target);
        const std::vector<std::string> namesBefore = names();
        const auto failed = kvbtool(save.arguments, call);
        EXPECT_EQ(failed.status, 1);
        EXPECT_NE(failed.err.find("Could not save " + save.target + ": Input/output error."),
                  std::string::npos)
            << failed.err;
        EXPECT_EQ(fileText(save.target), before);
        // What was scored lives on in the game's recovery file, when that
        // could be written; no temporary file is left.
        std::vector<std::string> namesAfter = names();
        std::erase(namesAfter, "game.gam.recovery");
        EXPECT_EQ(namesAfter, namesBefore);

        // The same save on a sound disk goes through.
        const auto saved = kvbtool(save.arguments);
        EXPECT_EQ(saved.status, 0) << saved.err;
        EXPECT_NE(fileText(save.target), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, FailingSaveTest, testing::Values("fchmod", "fsync"));

} // namespace
