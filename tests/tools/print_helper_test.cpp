/*
 * Checks that kvbtool leaves printing to a separate executable, kvbtool-print, and so starts
 * without the Qt libraries. The first test compares the libraries of the two programs; the others
 * copy kvbtool into a temporary folder, where the test decides which helper, if any, lies beside
 * it.
 */
#include "support/command_run.h"
#include "support/file_text.h"
#include "support/sample_records.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The libraries the dynamic loader maps when the executable starts.
std::string loadedLibraries(const std::string& executable, const TemporaryFolder& folder) {
    // ldd also lists libraries needed by other libraries, so Qt would show up even if kvbtool used
    // it only indirectly.
    const CommandRun run = runCommand("ldd " + executable, folder.file("ldd-stderr.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

void writeScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    // The script needs the execute permission, or kvbtool could not start it.
    fs::permissions(path, fs::perms::owner_all);
}

TEST(PrintHelperTest, OnlyThePrintHelperLoadsQt) {
    TemporaryFolder folder;
    const std::string kvbtool = loadedLibraries(KVBTOOL, folder);
    // Finding libc first proves that ldd gave a real list; with empty output the check for Qt
    // would pass for nothing.
    EXPECT_NE(kvbtool.find("libc.so"), std::string::npos) << kvbtool;
    EXPECT_EQ(kvbtool.find("libQt"), std::string::npos) << kvbtool;
    EXPECT_NE(loadedLibraries(KVBTOOL_PRINT, folder).find("libQt6Gui"), std::string::npos);
}

// kvbtool started through a link, from a folder that holds another
// kvbtool-print, with that folder first on PATH: the helper beside the real
// executable runs, with the arguments as given, and its exit status is
// kvbtool's.
TEST(PrintHelperTest, PrintRunsTheHelperBesideTheExecutable) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "bin");
    fs::copy_file(KVBTOOL, folder.path() / "bin" / "kvbtool");
    // Writes each argument on a line of its own, so an argument split at its space would show.
    writeScript(folder.path() / "bin" / "kvbtool-print",
                "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\nexit 3\n");
    writeScript(folder.path() / "kvbtool-print", "touch \"$(dirname \"$0\")/decoy-ran\"\n");
    fs::create_symlink(folder.path() / "bin" / "kvbtool", folder.path() / "kvbtool");

    const CommandRun run =
        runCommand("cd " + folder.path().string() + " && PATH=.:" + folder.path().string() +
                       ":$PATH ./kvbtool print blank --pages 2 'out file.pdf'",
                   folder.file("stderr.txt"));
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(fileText(folder.file("bin/args.txt")), "print\nblank\n--pages\n2\nout file.pdf\n");
    EXPECT_FALSE(fs::exists(folder.path() / "decoy-ran"));
}

TEST(PrintHelperTest, AMissingHelperIsOneLineAndExitOne) {
    TemporaryFolder folder;
    const fs::path alone = folder.path() / "kvbtool";
    fs::copy_file(KVBTOOL, alone);
    const CommandRun run =
        runCommand(alone.string() + " print blank " + folder.file("out.pdf"), folder.file("err"));
    EXPECT_EQ(run.status, 1);
    // The message gives the full path that was tried and the system's reason.
    EXPECT_EQ(run.err, "kvbtool: print: cannot run " + folder.file("kvbtool-print") +
                           ": No such file or directory\n");
    EXPECT_FALSE(fs::exists(folder.file("out.pdf")));
}

} // namespace
