// The desktop program's command line: --help and --version answer without
// a display, and without one the program says so instead of aborting.

#include "support/command_run.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

// kvb as a person starts it from a terminal without a display: no platform
// chosen for Qt, so a fault that opened the window could not go unseen.
CommandRun kvbWithoutDisplay(const std::string& arguments, const TemporaryFolder& folder) {
    return runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 " +
                          std::string(KVB) + " " + arguments,
                      folder.file("stderr.txt"));
}

TEST(KvbCommandLine, HelpAndVersionNeedNoDisplay) {
    TemporaryFolder folder;
    for (const char* help : {"--help", "-h"}) {
        const auto run = kvbWithoutDisplay(help, folder);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("usage: kvb ")) << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    const auto version = kvbWithoutDisplay("--version", folder);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kvb " KVB_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(KvbCommandLine, WithoutADisplayOneLineAndStatusOne) {
    TemporaryFolder folder;
    const auto run = kvbWithoutDisplay("", folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kvb: needs a display to open its window, and neither DISPLAY nor "
                       "WAYLAND_DISPLAY is set\n");
}

} // namespace
