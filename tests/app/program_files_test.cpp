#include "app/program_files.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An installation's two folders, bin/ and share/kvb/, in a folder of the test's own.
class ProgramFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own: suites of other builds run beside it.
        std::string pattern = (fs::temp_directory_path() / "kvb_program_files_XXXXXX").string();
        top = ::mkdtemp(pattern.data());
        fs::create_directories(top / "bin");
        fs::create_directories(top / "share" / "kvb");
    }
    void TearDown() override { fs::remove_all(top); }
    static void touch(const fs::path& path) { std::ofstream(path) << "x"; }

    fs::path top;
};

TEST_F(ProgramFilesTest, AFileBesideTheProgramWins) {
    touch(top / "bin" / "kvb.hlp");
    touch(top / "share" / "kvb" / "kvb.hlp");
    EXPECT_EQ(programFile(top / "bin", "../share/kvb", "kvb.hlp"), top / "bin" / "kvb.hlp");
}

TEST_F(ProgramFilesTest, AnInstalledFileIsFoundInTheDataFolder) {
    touch(top / "share" / "kvb" / "kvb.wav");
    EXPECT_EQ(programFile(top / "bin", "../share/kvb", "kvb.wav"),
              top / "share" / "kvb" / "kvb.wav");
}

TEST_F(ProgramFilesTest, AMissingFileIsLookedForBesideTheProgram) {
    EXPECT_EQ(programFile(top / "bin", "../share/kvb", "kvb.wav"), top / "bin" / "kvb.wav");
    EXPECT_EQ(programFile(top / "bin", "", "kvb.wav"), top / "bin" / "kvb.wav");
}

} // namespace
