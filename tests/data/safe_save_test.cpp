/*
 * Saves small files into a temporary folder and checks what then stands under the name and what
 * else lies in the folder. The failing saves run inside a block that holds a FileSizeLimit smaller
 * than the data, and the checks come after the block has ended the limit. One test runs for both
 * SaveBy values, and the last one covers flushFolderToDisk, which takes the folder and not the
 * file.
 */
#include "data/file_access.h"
#include "data/team_file.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/sample_records.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SafeSaveTest, ReplacesTheFileAndLeavesNothingBeside) {
    TemporaryFolder folder;
    const std::string path = folder.file("game.gam");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("first")));
    ASSERT_TRUE(saveFileSafely(path, bytesOf("second")));
    EXPECT_EQ(fileText(path), "second");
    // The count takes in whatever lies in the folder, so a helper file left behind by either save
    // would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SafeSaveTest, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
    TemporaryFolder folder;
    const std::string path = folder.file("team.tem");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("the old team")));

    Team team = nineManTeam("Harbor Cats"); // 513 bytes
    // Declared outside the block so that it outlives the limit; the block assigns it.
    FileResult result = FileResult::success();
    {
        // 100 bytes is less than the 513 the team needs, so the write cannot finish.
        FileSizeLimit limit(100);
        result = writeTeamFile(team, path);
    }
    EXPECT_EQ(result.status(), FileResult::Status::WriteFailed);
    // rfind with position 0 matches at the start only, so this is a "begins with" test; the
    // system's own words after the colon are left open.
    EXPECT_EQ(result.reason().rfind("Could not save " + path + ": ", 0), 0u) << result.reason();
    EXPECT_EQ(fileText(path), "the old team");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SafeSaveTest, AFolderThatDoesNotExistFails) {
    TemporaryFolder folder;
    const auto result = saveFileSafely(folder.file("no/such/folder/x.tem"), bytesOf("x"));
    EXPECT_EQ(result.status(), FileResult::Status::WriteFailed);
    EXPECT_NE(result.reason().find("No such file or directory"), std::string::npos);
}

// A batch save leaves the flush to the end of the batch, but is as careful
// as a scorer's save about the file under its name.
class SaveByTest : public ::testing::TestWithParam<SaveBy> {};

TEST_P(SaveByTest, TheFileIsReplacedWholeOrNotAtAll) {
    TemporaryFolder folder;
    const std::string path = folder.file("game.gam");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("first"), GetParam()));
    ASSERT_TRUE(saveFileSafely(path, bytesOf("second"), GetParam()));
    EXPECT_EQ(fileText(path), "second");

    FileResult result = FileResult::success();
    {
        // The new text has 20 bytes against a limit of 3, while the six bytes of "second" were
        // written before the limit began.
        FileSizeLimit limit(3);
        result = saveFileSafely(path, bytesOf("a third, longer text"), GetParam());
    }
    EXPECT_EQ(result.status(), FileResult::Status::WriteFailed);
    EXPECT_EQ(fileText(path), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

INSTANTIATE_TEST_SUITE_P(ScorerAndBatch, SaveByTest,
                         ::testing::Values(SaveBy::Scorer, SaveBy::Batch));

TEST(SafeSaveTest, TheFlushAtTheEndOfABatchSaysWhenItFails) {
    TemporaryFolder folder;
    ASSERT_TRUE(saveFileSafely(folder.file("a.gam"), bytesOf("a"), SaveBy::Batch));
    EXPECT_TRUE(flushFolderToDisk(folder.path()));

    const auto missing = flushFolderToDisk(folder.file("gone"));
    EXPECT_EQ(missing.status(), FileResult::Status::WriteFailed);
    EXPECT_EQ(missing.reason(),
              "Could not flush " + folder.file("gone") + " to disk: No such file or directory.");
    // The path exists but is a regular file, so the reason differs from that of the missing folder
    // above.
    const auto notAFolder = flushFolderToDisk(folder.file("a.gam"));
    EXPECT_EQ(notAFolder.status(), FileResult::Status::WriteFailed);
    EXPECT_NE(notAFolder.reason().find("Not a directory"), std::string::npos);
}

} // namespace
