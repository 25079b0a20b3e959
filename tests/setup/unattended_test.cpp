/*
 * Checks the install that runs without a dialog: reading its arguments, finding the distribution
 * folder, and running it with each message box printed as a line of text. The fixture builds a
 * two-file distribution in a temporary folder and sends the menu entries there too. Tests then
 * compare the exit status, the printed text and the installed files.
 */
#include "setup/setup_fixture.h"
#include "setup/unattended.h"

#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

TEST(Unattended, TakesDestAndAnOptionalYes) {
    using Arguments = std::vector<std::string>;
    const auto plain = parseUnattended({"--dest", "/opt/kestrova"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->destination, "/opt/kestrova");
    EXPECT_FALSE(plain->yes);
    // The order of the options does not matter, and a relative folder is passed on as given.
    const auto yes = parseUnattended({"--yes", "--dest", "My Programs"});
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->destination, "My Programs");
    EXPECT_TRUE(yes->yes);
    // Refused are a missing or empty folder, an unknown option, and either option given twice.
    for (const Arguments& wrong :
         {Arguments{}, Arguments{"--yes"}, Arguments{"--dest"}, Arguments{"--dest", ""},
          Arguments{"--dest", "a", "--dest", "b"}, Arguments{"--dest", "a", "--force"},
          Arguments{"--dest", "a", "--yes", "--yes"}}) {
        EXPECT_FALSE(parseUnattended(wrong)) << wrong.size();
    }
}

TEST(Unattended, TheDistributionIsWhereSetupStartedWhenItHoldsSetupInf) {
    TempFolder work;
    writeFile(work / "dist" / "setup.inf", "Setup\n");
    fs::create_directory(work / "elsewhere");
    // The folder setup was started from wins if it holds setup.inf; otherwise, or if it is empty,
    // the second folder is taken.
    EXPECT_EQ(distributionFolder(work / "dist", work / "bin"), work / "dist");
    EXPECT_EQ(distributionFolder(work / "elsewhere", work / "dist"), work / "dist");
    EXPECT_EQ(distributionFolder(fs::path(), work / "dist"), work / "dist");
}

class UnattendedInstall : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(work / "dist" / "kvb", "program");
        writeFile(work / "dist" / "readme.txt", "read me");
        writeFile(
            work / "dist" / "setup.inf",
            "Setup\nkestrova\nRead Me\nkvb\nreadme.txt\n14, 2\nkvb,kvb\nreadme.txt,readme.txt\n");
    }
    // Clears the output first, so each check sees the text of the latest run alone.
    int run(bool yes) {
        out.str("");
        return runUnattended({(work / "dest").string(), yes}, work / "dist", out);
    }

    // Must stay declared before the two variables, whose initialisers use its path. Destruction
    // runs the other way, so the environment is restored before the folder is removed.
    TempFolder work;
    ScopedVariable data{"XDG_DATA_HOME", (work / "share").c_str()};
    ScopedVariable config{"XDG_CONFIG_HOME", (work / "config").c_str()};
    std::ostringstream out;
};

TEST_F(UnattendedInstall, PrintsEveryBoxAndSaysYesOnlyWhenTold) {
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(out.str(), "Setup Complete: Baseball Kestrova has been successfully installed and "
                         "added to the Quorvel Software program group.\n");
    EXPECT_TRUE(fs::exists(work / "share" / "applications" / "quorvel-kestrova.desktop"));

    // The first run created the destination, so the next one meets the question. The changed
    // content shows whether a run copied anything: without yes the answer is No, the status is 1
    // and the file stays; with yes it is overwritten.
    writeFile(work / "dest" / "kvb", "changed");
    EXPECT_EQ(run(false), 1);
    EXPECT_EQ(out.str(), "Directory Already Exists: Destination Already Exists.  Continue ? No\n");
    EXPECT_EQ(readFile(work / "dest" / "kvb"), "changed");

    EXPECT_EQ(run(true), 0);
    EXPECT_EQ(readFile(work / "dest" / "kvb"), "program");
}

TEST_F(UnattendedInstall, FailsWhenAFileFailsOrSetupInfIsMissing) {
    // The file is still listed in setup.inf but its source is gone, so even a run with yes ends
    // with status 1 and counts the failure.
    fs::remove(work / "dist" / "readme.txt");
    EXPECT_EQ(run(true), 1);
    // A box of two lines is printed on one.
    EXPECT_NE(out.str().find("readme.txt: Source File Not Valid " +
                             (work / "dist" / "readme.txt").string() +
                             ": No such file or directory\n"),
              std::string::npos);
    EXPECT_NE(out.str().find("1 of 2 files could not be installed."), std::string::npos);

    // Without setup.inf nothing can be listed, so the run stops at a single message, which the
    // exact comparison confirms.
    fs::remove(work / "dist" / "setup.inf");
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(out.str(), "File Not Found: " + (work / "dist" / "setup.inf").string() +
                             ": No such file or directory\n");
}

} // namespace
