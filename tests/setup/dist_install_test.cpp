// Installs the distribution folder the build makes, as a user would from a
// script: build/dist/setup --dest DIR --yes with a fresh home folder.

#include "setup/setup_fixture.h"
#include "support/command_run.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kDist = KVB_DIST_DIR;
const fs::path kProgramDir = KVB_PROGRAM_DIR;

// Single quotes keep a path with blanks, such as one ending in "My Programs", together as one
// shell word. The path must hold no single quote, since that would end the quoting early.
std::string shellQuoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

class DistInstall : public ::testing::Test {
protected:
    // Runs `command` with HOME set to the fresh home and no XDG folders.
    CommandRun runAsUser(const std::string& command) {
        return runCommand("env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME=" + shellQuoted(home) +
                              " " + command,
                          (work / "stderr").string());
    }

    // Members are built in this order, and each path starts from the one before it, so `work` has
    // to stay first. The blank in the last folder name puts quoting to the test in the shell and
    // in the menu entry.
    TempFolder work;
    fs::path home = work / "home";
    fs::path destination = home / "My Programs";
};

TEST_F(DistInstall, InstallsEveryFileWritesTheMenuAndTheProgramStarts) {
    fs::create_directory(home);
    const CommandRun run =
        runAsUser(shellQuoted(kDist / "setup") + " --dest " + shellQuoted(destination) + " --yes");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "Setup Complete: Baseball Kestrova has been successfully installed and "
                       "added to the Quorvel Software program group.\n");

    // The comparison is with the program folder, not with the distribution, so a file damaged on
    // its way into the distribution shows up as well.
    for (const char* name : {"kvb", "kvb.wav", "kvb.hlp"}) {
        EXPECT_EQ(readFile(destination / name), readFile(kProgramDir / name)) << name;
    }
    EXPECT_EQ(readFile(destination / "readme.txt"), readFile(KVB_README));
    // The exact list also catches a leftover temporary or still compressed file.
    EXPECT_EQ(namesIn(destination),
              (std::vector<std::string>{"kvb", "kvb.hlp", "kvb.png", "kvb.wav", "readme.txt"}));

    const fs::path data = home / ".local" / "share";
    const fs::path program = data / "applications" / "quorvel-kestrova.desktop";
    const fs::path document = data / "applications" / "quorvel-kestrova-document.desktop";
    const fs::path group = data / "desktop-directories" / "quorvel-software.directory";
    for (const fs::path& entry : {program, document, group}) {
        const CommandRun check =
            runCommand(std::string(DESKTOP_FILE_VALIDATE) + " " + shellQuoted(entry),
                       (work / "validate").string());
        EXPECT_EQ(check.status, 0) << entry << check.out;
    }
    const std::string menu =
        readFile(home / ".config" / "menus" / "applications-merged" / "quorvel-software.menu");
    EXPECT_NE(menu.find("<Filename>quorvel-kestrova.desktop</Filename>"), std::string::npos);
    EXPECT_NE(menu.find("<Filename>quorvel-kestrova-document.desktop</Filename>"),
              std::string::npos);

    // The menu's first item starts the program from its folder; still running
    // after a moment means it came up.
    const std::string entry = readFile(program);
    // Exec is a command line, so the path stands in quotes to keep its blank; Path and Icon hold
    // plain values without quotes.
    EXPECT_EQ(entryValue(entry, "Exec"), "\"" + (destination / "kvb").string() + "\"");
    EXPECT_EQ(entryValue(entry, "Path"), destination.string());
    EXPECT_EQ(entryValue(entry, "Icon"), (destination / "kvb.png").string());
    EXPECT_EQ(entryValue(entry, "Categories"), "Office;");
    // The word sh after the script becomes $0, so the entry's Path is $1 and the program is $2.
    // Passing them as arguments avoids quoting paths inside the quoted script. The offscreen
    // platform lets a Qt program start without a display.
    const CommandRun started =
        runAsUser("sh -c 'cd \"$1\" && QT_QPA_PLATFORM=offscreen timeout 2 \"$2\"' sh " +
                  shellQuoted(entryValue(entry, "Path")) + " " + shellQuoted(destination / "kvb"));
    // timeout exits with 124 when it had to end the command after its 2 seconds; a program that
    // quit earlier would give its own status instead.
    EXPECT_EQ(started.status, 124) << started.err;
}

} // namespace
