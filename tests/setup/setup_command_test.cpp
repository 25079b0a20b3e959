// The setup command without a display, as in a script or on a server: its
// usage and its refusals come on the terminal, never from inside Qt.

#include "tests/support/command_run.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace {

struct SetupRun {
    const char* what;
    const char* arguments;
    int status;
    const char* printed; // expected at the start of standard output
    const char* told;    // expected in standard error
};

void PrintTo(const SetupRun& run, std::ostream* out) {
    *out << "setup " << run.arguments;
}

class SetupCommandTest : public testing::TestWithParam<SetupRun> {};

TEST_P(SetupCommandTest, AnswersWithoutADisplay) {
    const SetupRun& run = GetParam();
    const std::string errFile =
        (std::filesystem::temp_directory_path() / ("kvb-setup-err-" + std::to_string(::getpid())))
            .string();
    // Started from an empty folder, with no display of any kind.
    const CommandRun result =
        runCommand("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 '" +
                       std::string(SETUP_PROGRAM) + "' " + run.arguments,
                   errFile);
    std::filesystem::remove(errFile);
    EXPECT_EQ(result.status, run.status) << result.out << result.err;
    EXPECT_EQ(result.out.rfind(run.printed, 0), 0u) << result.out;
    EXPECT_NE(result.err.find(run.told), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("qt.qpa"), std::string::npos) << result.err;
}

constexpr const char* kUsage = "usage: setup [--dest DIR [--yes]]";
constexpr const char* kVersion = "setup " KVB_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(Cases, SetupCommandTest,
                         testing::Values(SetupRun{"Help", "--help", 0, kUsage, ""},
                                         SetupRun{"Version", "--version", 0, kVersion, ""},
                                         SetupRun{"ShortHelp", "-h", 0, kUsage, ""},
                                         SetupRun{"UnknownOption", "--bogus", 1, "", kUsage},
                                         SetupRun{"StrayWords", "two words", 1, "", kUsage},
                                         SetupRun{"DestWithoutFolder", "--dest", 1, "", kUsage},
                                         SetupRun{"QtOptionAndUnknownOne",
                                                  "-platform offscreen --bogus", 1, "", kUsage},
                                         SetupRun{"DialogWithoutDisplay", "", 1, "",
                                                  "setup: no display to show the setup dialog on"}),
                         [](const auto& test) { return std::string(test.param.what); });

} // namespace
