#include "data/file_access.h"
#include "data/team_file.h"
#include "support/file_size_limit.h"
#include "support/sample_records.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SafeSaveTest, ReplacesTheFileAndLeavesNothingBeside) {
    TemporaryFolder folder;
    const std::string path = folder.file("game.gam");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("first")));
    ASSERT_TRUE(saveFileSafely(path, bytesOf("second")));
    EXPECT_EQ(fileText(path), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SafeSaveTest, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
    TemporaryFolder folder;
    const std::string path = folder.file("team.tem");
    ASSERT_TRUE(saveFileSafely(path, bytesOf("the old team")));

    Team team = nineManTeam("Harbor Cats"); // 513 bytes
    FileResult result = FileResult::success();
    {
        FileSizeLimit limit(100);
        result = writeTeamFile(team, path);
    }
    EXPECT_EQ(result.status(), FileResult::Status::WriteFailed);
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

} // namespace
