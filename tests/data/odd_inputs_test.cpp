#include "app/out_of_memory.h"
#include "data/file_access.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data/team_import.h"
#include "support/sample_records.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Paths that are not what they claim to be: each reader refuses them at
// once, with a line that says what the path is.

namespace {

struct Reader {
    const char* kind;
    std::function<FileResult(const std::string&)> read;
};

std::vector<Reader> readers() {
    return {
        {"game file",
         [](const std::string& path) {
             GameDocument doc;
             ProgramValues values;
             return readGameFile(doc, path, true, values);
         }},
        {"team file",
         [](const std::string& path) {
             Team team;
             return readTeamFile(team, path);
         }},
        {"game file",
         [](const std::string& path) {
             GameInfo info;
             return readGameHeader(path, info);
         }},
        {"roster text file",
         [](const std::string& path) {
             const TeamImport imported = importTeamFile(path);
             return imported.ok ? FileResult::success()
                                : FileResult::failure(FileResult::Status::Refused, imported.reason);
         }},
    };
}

TEST(OddInputsTest, APipeAFolderAndADeviceAreRefusedAtOnce) {
    TemporaryFolder folder;
    const std::string pipe = folder.file("pipe.gam");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string games = folder.file("games.gam");
    std::filesystem::create_directory(games);
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.kind);
        // Nobody writes to the pipe: a reader that opened it plainly would
        // wait here for ever.
        EXPECT_EQ(reader.read(pipe).reason(),
                  pipe + " is a pipe or a device, not a " + reader.kind + ".");
        EXPECT_EQ(reader.read(games).reason(), games + " is a folder, not a " + reader.kind + ".");
        EXPECT_EQ(reader.read("/dev/zero").reason(),
                  std::string("/dev/zero is a pipe or a device, not a ") + reader.kind + ".");
    }
}

TEST(OddInputsTest, AFileLargerThanAnyOfItsKindIsRefusedUnread) {
    TemporaryFolder folder;
    const std::string path = folder.file("huge.tem");
    { std::ofstream(path, std::ios::binary) << "x"; }
    // Sparse: the size is there without the bytes being written.
    std::filesystem::resize_file(path, 1024u * 1024u * 1024u);
    Team team;
    EXPECT_EQ(readTeamFile(team, path).reason(),
              "The file " + path + " is too large to be a team file.");
}

// In a child process whose address space is nearly used up: reading a game
// file that fits the limit of its kind runs out of memory, and says so.
TEST(OddInputsTest, RunningOutOfMemoryWhileReadingIsReportedInOneLine) {
    TemporaryFolder folder;
    const std::string path = folder.file("big.gam");
    { std::ofstream(path, std::ios::binary) << "x"; }
    std::filesystem::resize_file(path, kMaxGameFileSize - 1);
    const std::string reasonFile = folder.file("reason.txt");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        statm >> pages;
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
            16u * 1024u * 1024u;
        ::setrlimit(RLIMIT_AS, &limit);
        GameDocument doc;
        ProgramValues values;
        const FileResult result = readGameFile(doc, path, false, values);
        std::ofstream(reasonFile) << result.reason();
        ::_exit(result ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the reader did not end normally";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(reasonFile);
    std::string reason;
    std::getline(in, reason);
    EXPECT_EQ(reason, "There is not enough memory to read " + path + ".");
}

// Memory that runs out where nothing catches it: one line and status 1, not
// an abort.
TEST(OddInputsTest, UnhandledOutOfMemoryEndsWithOneLine) {
    TemporaryFolder folder;
    const std::string errors = folder.file("stderr.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen(errors.c_str(), "w", stderr);
        endOnUnhandledOutOfMemory("kvbtool");
        // As when the exception leaves main: terminate with it unhandled.
        try {
            throw std::bad_alloc();
        } catch (...) {
            std::terminate();
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "kvbtool: not enough memory; the program stops.\n");
}

} // namespace
