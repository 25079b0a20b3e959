/*
 * Runs Installation on small folders and checks what a user would find afterwards: the installed
 * files, the menu entries, the message boxes in their order and the progress. The setup.inf
 * contents are built in memory and parsed, then open() and install() run with prompts that record
 * boxes and progress and give prepared answers. Complete, Incomplete and Stopped tell apart a
 * finished run, one that went on past a failure and one that ended early. Since an existing
 * destination raises a question, a test that installs into one queues its answer first. Shorter
 * tests cover the progress fraction, the default destination and the reading of typed paths.
 */
#include "setup/installation.h"
#include "setup/setup_fixture.h"
#include "support/file_size_limit.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kComplete = "Baseball Kestrova has been successfully installed and added to "
                              "the Quorvel Software program group.";
// First line of the box shown when the menu folders cannot be made; the path and the system's
// reason follow on the next line.
const std::string kNoProgramManager = "Cannot establish DDE link to DDE Server.";

SetupInf infOf(const std::string& fileLines, const std::string& totals) {
    std::istringstream in("Setup for Baseball Kestrova\nkestrova\nKestrova Read Me\nkvb\n"
                          "readme.txt\n" +
                          totals + "\n" + fileLines);
    return parseSetupInf(in);
}

// A small distribution folder: the program plain, its clips and its read-me
// compressed, and a setup.inf naming them with their sizes.
class Installing : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(source / "kvb", sampleBytes(5000));
        writeFile(source / "kvb.wav", sampleBytes(9000));
        writeFile(source / "readme.txt", "Baseball Kestrova read me\n");
        // Compressing leaves kvb.wav_ and readme.txt_ beside the plain files, which stay for
        // expected() to read.
        ASSERT_FALSE(compressed(source / "kvb.wav").empty());
        ASSERT_FALSE(compressed(source / "readme.txt").empty());
        // Only the parent is made. The installer creates the last folder itself and fails when the
        // parent is missing.
        fs::create_directory(work / "dest-parent");
    }

    // The path of setup.inf serves the messages only; no such file is written here. Each call
    // builds a new Installation, so two installs in one test share just the folders on disk, the
    // menu folders and the recorded prompts.
    InstallOutcome install(const SetupInf& inf, const fs::path& from, const fs::path& to) {
        Installation installation(inf, from / "setup.inf", menus, prompts);
        installation.open();
        return installation.install({from, to});
    }
    InstallOutcome install(const std::string& lines, const std::string& totalsLine) {
        return install(infOf(lines, totalsLine), source, destination);
    }

    std::string expected(const std::string& name) const { return readFile(source / name); }

    // The paths and menu folders below are built from `work`, so it has to be declared before
    // them.
    TempFolder work;
    fs::path source = work / "dist";
    fs::path destination = work / "dest-parent" / "kestrova";
    MenuFolders menus{work / "share", work / "config"};
    // Records boxes, file names and progress. A question without a prepared answer counts as No,
    // so a test that wants to go on puts true into `answers`.
    RecordingSetupPrompts prompts;
    // The blank after the last comma is deliberate input: the file must still be installed as
    // "readme.txt".
    const std::string fileLines = "kvb,kvb\nkvb.wav_,kvb.wav\nreadme.txt_, readme.txt\n";
    // The sizes are those after expansion: 5000 for the program, 9000 for the clips and 26 for the
    // read-me text with its newline, 14026 together. The 3 is the number of file lines.
    const std::string totals = std::to_string(5000 + 9000 + 26) + ", 3";
};

TEST_F(Installing, CopiesAndExpandsEveryFileAndMakesTheGroup) {
    EXPECT_EQ(install(fileLines, totals), InstallOutcome::Complete);
    for (const char* name : {"kvb", "kvb.wav", "readme.txt"}) {
        EXPECT_EQ(readFile(destination / name), expected(name)) << name;
    }
    EXPECT_EQ(namesIn(destination), (std::vector<std::string>{"kvb", "kvb.wav", "readme.txt"}));
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{kComplete});
    EXPECT_EQ(prompts.boxes.back().caption, "Setup Complete");
    // The names shown are the source names, with the trailing underscore of the compressed files.
    EXPECT_EQ(prompts.filesShown, (std::vector<std::string>{"kvb", "kvb.wav_", "readme.txt_"}));
    EXPECT_EQ(prompts.fractions.back(), 1.0);
    EXPECT_EQ(prompts.lastDone, 14026u);
    EXPECT_EQ(prompts.lastTotal, 14026u);
    const std::string program = readFile(programEntryPath(menus));
    EXPECT_NE(program.find("Exec=\"" + (destination / "kvb").string() + "\"\n"), std::string::npos);
    EXPECT_NE(program.find("Path=" + destination.string() + "\n"), std::string::npos);
    const std::string document = readFile(documentEntryPath(menus));
    EXPECT_NE(document.find("Name=Kestrova Read Me\n"), std::string::npos);
    EXPECT_NE(document.find((destination / "readme.txt").string()), std::string::npos);
    EXPECT_TRUE(fs::exists(groupDirectoryPath(menus)));
    EXPECT_TRUE(fs::exists(mergedMenuPath(menus)));
}

TEST_F(Installing, AProgramThatCameCompressedCanBeStarted) {
    fs::permissions(source / "kvb",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(compressed(source / "kvb").empty());
    // The compressed file is a new one with permissions of its own, so it is given the same mode
    // 0640 explicitly. Neither source can then pass on an execute bit.
    fs::permissions(source / "kvb_",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(install("kvb_,kvb\nkvb.wav_,kvb.wav\n", "14000, 2"), InstallOutcome::Complete);
    EXPECT_EQ(readFile(destination / "kvb"), expected("kvb"));
    // Execute is added only where read is allowed: 0640 becomes 0750, and others still get
    // nothing. The clips below stay without it, since they are not the program named in setup.inf.
    EXPECT_EQ(fs::status(destination / "kvb").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                  fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(fs::status(destination / "kvb.wav").permissions() & fs::perms::owner_exec,
              fs::perms::none);
}

// setup writes only inside the destination: a link there named like an
// installed file is replaced, and one it does not replace is neither made
// startable through nor put in the menu.
TEST_F(Installing, LinksInTheDestinationAreReplacedNeverFollowed) {
    const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
    writeFile(work / "outside", "someone else's file");
    fs::permissions(work / "outside", readWrite);
    fs::permissions(source / "kvb", readWrite);
    fs::create_directories(destination);
    // The link leads back to the source, so writing through it would overwrite the very file being
    // copied.
    fs::create_symlink(source / "kvb", destination / "kvb");
    prompts.answers = {true};
    EXPECT_EQ(install(fileLines, totals), InstallOutcome::Complete);
    EXPECT_FALSE(fs::is_symlink(destination / "kvb"));
    EXPECT_EQ(readFile(destination / "kvb"), expected("kvb"));
    // Making the program startable must change the new file; through the link it would have
    // changed the source.
    EXPECT_EQ(fs::status(source / "kvb").permissions() & fs::perms::all, readWrite);

    // The program's file is not among the file lines: the link stays as it is.
    fs::remove(destination / "kvb");
    fs::create_symlink(work / "outside", destination / "kvb");
    prompts.answers = {true};
    // 9026 is 9000 for the clips and 26 for the read-me.
    EXPECT_EQ(install("kvb.wav_,kvb.wav\nreadme.txt_,readme.txt\n", "9026, 2"),
              InstallOutcome::Complete);
    EXPECT_EQ(fs::status(work / "outside").permissions() & fs::perms::all, readWrite);
    EXPECT_EQ(readFile(work / "outside"), "someone else's file");
    // The first install succeeded with a real program file and so made this entry. The second must
    // take it away, as the program is now only a link.
    EXPECT_FALSE(fs::exists(programEntryPath(menus)));
}

TEST_F(Installing, AnExistingDestinationIsOnlyUsedAfterYes) {
    writeFile(destination / "kvb", "last season's program");
    // No answer is prepared, so the question is answered No and install() returns before it
    // touches a file.
    EXPECT_EQ(install(fileLines, totals), InstallOutcome::Stopped);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Destination Already Exists.  Continue ?");
    EXPECT_EQ(prompts.boxes[0].caption, "Directory Already Exists");
    EXPECT_EQ(namesIn(destination), std::vector<std::string>{"kvb"});
    EXPECT_EQ(readFile(destination / "kvb"), "last season's program");
    // The menu folders are untouched too, so the question comes before any menu work.
    EXPECT_FALSE(fs::exists(work / "share"));

    prompts.answers = {true};
    EXPECT_EQ(install(fileLines, totals), InstallOutcome::Complete);
    EXPECT_EQ(readFile(destination / "kvb"), expected("kvb"));
}

// The box names the folder and the system's reason.
TEST_F(Installing, ADestinationThatCannotBeMadeStops) {
    // Three ways to fail: a missing parent, a file standing where the folder should be, and an
    // empty path. The file gives ENOTDIR and goes straight to the error, without the question
    // about an existing directory.
    writeFile(work / "a-file", "not a folder");
    struct Case {
        fs::path to;
        std::string why;
    };
    for (const Case& c :
         {Case{work / "no-parent" / "kestrova",
               (work / "no-parent" / "kestrova").string() + ": " + std::strerror(ENOENT)},
          Case{work / "a-file", (work / "a-file").string() + ": " + std::strerror(ENOTDIR)},
          Case{fs::path(), "No destination folder was given."}}) {
        // Boxes add up over installs, so they are cleared to let each case find its own at index
        // 0.
        prompts.boxes.clear();
        EXPECT_EQ(install(infOf(fileLines, totals), source, c.to), InstallOutcome::Stopped);
        ASSERT_EQ(prompts.boxes.size(), 1u) << c.to;
        EXPECT_EQ(prompts.boxes[0].text,
                  "An Error Occured in Creating the Destination Directory.\n" + c.why);
        EXPECT_EQ(prompts.boxes[0].caption, "Error");
    }
    // A missing parent is reported, not created.
    EXPECT_FALSE(fs::exists(work / "no-parent"));
}

TEST_F(Installing, IntoTheDistributionFolderItselfNothingIsCopiedOntoItself) {
    // The two files of the original distribution count with their known
    // sizes; any other file already in place keeps its bytes.
    writeFile(source / "bwcc.dll", "x");
    writeFile(source / "lumbrix.doc", "y");
    prompts.answers = {true};
    const std::string lines = "bwcc.dll,bwcc.dll\nlumbrix.doc,lumbrix.doc\nkvb,kvb\n";
    // Both small files are one byte long here, yet they count with 157472 and 19482, while kvb
    // counts with its real 5000 bytes. The total is 181954, which the progress must reach without
    // a single copy.
    const std::uint64_t total = 157472 + 19482 + 5000;
    EXPECT_EQ(install(infOf(lines, std::to_string(total) + ", 3"), source, source),
              InstallOutcome::Complete);
    EXPECT_EQ(readFile(source / "bwcc.dll"), "x");
    EXPECT_EQ(readFile(source / "kvb"), sampleBytes(5000));
    // A file already in place is not announced as being copied.
    EXPECT_TRUE(prompts.filesShown.empty());
    EXPECT_EQ(prompts.lastDone, total);
    EXPECT_EQ(prompts.fractions.back(), 1.0);
}

TEST_F(Installing, UnsafeFileLinesAreRefusedAndNothingIsWrittenOutsideTheDestination) {
    const std::string unsafe = "kvb,../escaped\nkvb," + (work / "absolute").string() +
                               "\nkvb,sub/x\nkvb\nkvb,.\nkvb, ..\n";
    EXPECT_EQ(install(unsafe + fileLines, "14026, 9"), InstallOutcome::Incomplete);
    // A file from the absolute path would appear in this list; one from "../escaped" would appear
    // in the next, beside the destination. "config" and "share" come from the menu.
    EXPECT_EQ(namesIn(work.path()),
              (std::vector<std::string>{"config", "dest-parent", "dist", "share"}));
    EXPECT_EQ(namesIn(work / "dest-parent"), std::vector<std::string>{"kestrova"});
    EXPECT_EQ(namesIn(destination), (std::vector<std::string>{"kvb", "kvb.wav", "readme.txt"}));
    // One box for each of the six refused lines, in their order, then the summary. Box 3 therefore
    // belongs to the line without a comma.
    ASSERT_EQ(prompts.boxes.size(), 7u);
    EXPECT_EQ(prompts.boxes[0].text,
              "File line \"kvb,../escaped\" is refused: a file line is a source name, a comma "
              "and a destination file name without a folder.");
    EXPECT_NE(prompts.boxes[3].text.find("\"kvb\""), std::string::npos);
    EXPECT_EQ(prompts.boxes[6].text, "6 of 9 files could not be installed. Baseball Kestrova is "
                                     "not completely installed.");
    EXPECT_EQ(prompts.boxes[6].caption, "Setup Incomplete");
}

// A source name names a file of the distribution folder and nothing else.
TEST_F(Installing, SourcesOutsideTheDistributionFolderAreRefused) {
    writeFile(work / "outside", "not a file of the distribution");
    // The fourth name uses a backslash as its separator and must be refused as well, although on
    // this system a backslash is an ordinary character in a file name. The destination names are
    // harmless, so only the sources can cause the refusals.
    const std::string lines = "../outside,a\n" + (work / "outside").string() +
                              ",b\nsub/kvb,c\n..\\outside,d\n" + fileLines;
    // The four refused lines do not end the run: the three good ones after them are still
    // installed, giving 4 of 7 in the summary.
    EXPECT_EQ(install(lines, "14026, 7"), InstallOutcome::Incomplete);
    EXPECT_EQ(namesIn(destination), (std::vector<std::string>{"kvb", "kvb.wav", "readme.txt"}));
    ASSERT_EQ(prompts.boxes.size(), 5u);
    EXPECT_EQ(prompts.boxes[0].text, "File line \"../outside,a\" is refused: its source "
                                     "\"../outside\" is not the name of a file in the "
                                     "distribution folder.");
    EXPECT_EQ(prompts.boxes[0].caption, "setup.inf");
    EXPECT_EQ(prompts.boxes[4].text, "4 of 7 files could not be installed. Baseball Kestrova is "
                                     "not completely installed.");
}

// Line 6 that gives no count, or one below 1, installs nothing and says so
// before anything is made.
TEST_F(Installing, ALine6WithoutACountOfFilesIsRefused) {
    for (const char* line6 : {"14026, -5", "14026, 0", "14026", "", "three files"}) {
        // Clears the boxes and progress of the previous pass, so that the count of one box holds
        // for each line.
        prompts = {};
        EXPECT_EQ(install(fileLines, line6), InstallOutcome::Stopped) << line6;
        ASSERT_EQ(prompts.boxes.size(), 1u) << line6;
        EXPECT_EQ(prompts.boxes[0].text,
                  "Line 6 of " + (source / "setup.inf").string() + ", \"" + line6 +
                      "\", does not give the total bytes and the number of files to install "
                      "(at least 1), as in \"14026, 3\": nothing is installed.");
        EXPECT_EQ(prompts.boxes[0].caption, "setup.inf");
        // The count is checked before the destination is made, so a refused setup.inf leaves no
        // empty folder.
        EXPECT_FALSE(fs::exists(destination)) << line6;
    }
    // setup.inf that ends before line 6.
    std::istringstream fiveLines("Setup\nkestrova\nRead Me\nkvb\nreadme.txt\n");
    prompts = {};
    EXPECT_EQ(install(parseSetupInf(fiveLines), source, destination), InstallOutcome::Stopped);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    EXPECT_FALSE(fs::exists(destination));
}

TEST_F(Installing, AFailedFileIsReportedAndTheRestInstalledWithoutItsMenuEntry) {
    // The source "gone" does not exist and was to become the program. The other two lines are good
    // and must still be installed.
    const std::string lines = "gone,kvb\nkvb.wav_,kvb.wav\nreadme.txt_,readme.txt\n";
    EXPECT_EQ(install(lines, totals), InstallOutcome::Incomplete);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "Source File Not Valid\n" + (source / "gone").string() + ": " +
                                         std::strerror(ENOENT));
    EXPECT_EQ(prompts.boxes[0].caption, "gone");
    EXPECT_EQ(
        prompts.boxes[1].text,
        "1 of 3 files could not be installed. Baseball Kestrova is not completely installed.");
    // Only the bytes written count: the failed file adds nothing.
    EXPECT_EQ(prompts.lastDone, 9026u);
    // 9026 of 14026 is about 0.64; an incomplete install must not end by showing a full bar.
    EXPECT_LT(prompts.fractions.back(), 1.0);
    EXPECT_EQ(namesIn(destination), (std::vector<std::string>{"kvb.wav", "readme.txt"}));
    // An entry is made only for a file that is there: the program is missing and gets none, while
    // the read-me keeps its own.
    EXPECT_FALSE(fs::exists(programEntryPath(menus)));
    EXPECT_TRUE(fs::exists(documentEntryPath(menus)));
    // The search text has a dot right after "kestrova", so it does not match the document's entry,
    // which goes on with "-document".
    EXPECT_EQ(readFile(mergedMenuPath(menus)).find("quorvel-kestrova.desktop"), std::string::npos);
}

TEST_F(Installing, TheProgressNeverPassesAllAndIsCompleteWithAZeroTotal) {
    EXPECT_EQ(install(fileLines, "0, 3"), InstallOutcome::Complete);
    // With a total of 0 there is nothing to divide by, so the fraction stays 0 until the install
    // is complete and then becomes 1.
    EXPECT_EQ(prompts.fractions, (std::vector<double>{0.0, 0.0, 0.0, 1.0}));

    prompts = {};
    prompts.answers = {true};
    // The total is far too small: 14026 bytes are written against 1000 announced. The fraction
    // stops at 1.0, while the byte count below goes on to its real value.
    EXPECT_EQ(install(fileLines, "1000, 3"), InstallOutcome::Complete);
    for (const double fraction : prompts.fractions) {
        EXPECT_LE(fraction, 1.0);
    }
    EXPECT_EQ(prompts.fractions.back(), 1.0);
    EXPECT_EQ(prompts.lastDone, 14026u);
}

// The arguments are the bytes done, the total and whether the install is complete. 25 of 100 gives
// 0.25 and 250 of 100 is held at 1.0. With a total of 0 the last argument alone decides between 0
// and 1.
TEST(Progress, IsAFractionOfTheTotal) {
    EXPECT_EQ(progressFraction(0, 100, false), 0.0);
    EXPECT_EQ(progressFraction(25, 100, false), 0.25);
    EXPECT_EQ(progressFraction(250, 100, true), 1.0);
    EXPECT_EQ(progressFraction(0, 0, false), 0.0);
    EXPECT_EQ(progressFraction(10, 0, true), 1.0);
}

TEST_F(Installing, AMenuEntryThatCannotBeWrittenLeavesTheInstallIncomplete) {
    // Makes a folder at the very path where the program's entry file belongs, so writing that file
    // fails with EISDIR.
    fs::create_directories(programEntryPath(menus));
    // All files are copied, but an entry that could not be written still keeps the outcome from
    // being Complete.
    EXPECT_EQ(install(fileLines, totals), InstallOutcome::Incomplete);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "The menu entry could not be written.\n" +
                                         programEntryPath(menus).string() + ": " +
                                         std::strerror(EISDIR));
    EXPECT_EQ(prompts.boxes[0].caption, "Error");
    EXPECT_EQ(prompts.boxes[1].text, "Baseball Kestrova is installed but could not be added to "
                                     "the Quorvel Software program group.");
    EXPECT_EQ(prompts.boxes[1].caption, "Setup Incomplete");
    // The folder made above is alone here: no temporary file remains, and the document's entry is
    // not there either.
    EXPECT_EQ(namesIn(programEntryPath(menus).parent_path()),
              std::vector<std::string>{"quorvel-kestrova.desktop"});
}

// A setup killed while writing leaves a temporary file; the next install
// into the same folders removes it, unless the setup that made it still runs.
TEST_F(Installing, TemporaryFilesOfAKilledSetupAreRemoved) {
    // The child ends at once and is reaped by waitpid, which leaves the number of a process that
    // no longer runs. _exit keeps the child from running the exit handlers and flushing the
    // buffers it shares with the test program.
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    const std::string leftover = ".quorvel-setup-" + std::to_string(gone) + "-0";
    // The parent of the test program is still running, so a file carrying its number must be left
    // alone.
    const std::string running = ".quorvel-setup-" + std::to_string(::getppid()) + "-0";
    const fs::path applications = programEntryPath(menus).parent_path();
    for (const fs::path& folder : {destination, applications}) {
        writeFile(folder / leftover, "half a file");
        writeFile(folder / running, "being written");
        // Has the prefix but no process number, so it must not be taken for a temporary file.
        writeFile(folder / ".quorvel-setup-notes", "not a temporary file");
    }
    prompts.answers = {true};
    EXPECT_EQ(install(fileLines, totals), InstallOutcome::Complete);
    // The names are in byte order: a digit sorts before "notes", and a leading dot before "kvb".
    // In the menu folder "-document" comes before ".desktop" for the same reason.
    EXPECT_EQ(namesIn(destination), (std::vector<std::string>{running, ".quorvel-setup-notes",
                                                              "kvb", "kvb.wav", "readme.txt"}));
    EXPECT_EQ(namesIn(applications), (std::vector<std::string>{running, ".quorvel-setup-notes",
                                                               "quorvel-kestrova-document.desktop",
                                                               "quorvel-kestrova.desktop"}));
}

TEST_F(Installing, MenuFoldersThatCannotBeWrittenLeaveTheGroupUnmade) {
    // A plain file stands where the menu folders need a parent, so neither can be created and the
    // system gives ENOTDIR.
    writeFile(work / "not-a-folder", "");
    menus = {work / "not-a-folder" / "share", work / "not-a-folder" / "config"};
    // The outcome stays Complete, unlike when a single entry cannot be written: the files are
    // installed and the missing group is only reported.
    EXPECT_EQ(install(fileLines, totals), InstallOutcome::Complete);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    // The path named is the file in the way, not the "share" or "config" folder below it.
    EXPECT_EQ(prompts.boxes[0].text, kNoProgramManager + "\n" + (work / "not-a-folder").string() +
                                         ": " + std::strerror(ENOTDIR));
    EXPECT_EQ(prompts.boxes[0].caption, "Error");
    EXPECT_EQ(prompts.boxes[0].icon, BoxIcon::Exclamation);
    EXPECT_EQ(namesIn(destination), (std::vector<std::string>{"kvb", "kvb.wav", "readme.txt"}));
}

TEST_F(Installing, WithoutSetupInfThereIsNothingToInstall) {
    // An empty optional stands for a setup.inf that could not be read. The path is still needed,
    // because the first box names it with the reason.
    Installation installation(std::nullopt, source / "setup.inf", menus, prompts);
    installation.open();
    EXPECT_EQ(installation.install({source, destination}), InstallOutcome::Stopped);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text,
              (source / "setup.inf").string() + ": " + std::strerror(ENOENT));
    EXPECT_EQ(prompts.boxes[0].caption, "File Not Found");
    EXPECT_FALSE(fs::exists(destination));
}

TEST(DefaultDestination, IsLineTwoUnderTheHomeFolder) {
    ScopedVariable home("HOME", "/home/k");
    RecordingSetupPrompts prompts;
    struct Case {
        const char* line;
        const char* destination;
    };
    // A leading slash or backslash is dropped; kept, a slash would make the line an absolute path
    // and joining it would discard the home folder. A backslash inside the line becomes a folder
    // separator.
    for (const Case& c :
         {Case{"kestrova", "/home/k/kestrova"}, Case{"My Programs", "/home/k/My Programs"},
          Case{"\\kestrova", "/home/k/kestrova"}, Case{"/kestrova", "/home/k/kestrova"},
          Case{"quorvel\\kestrova", "/home/k/quorvel/kestrova"}}) {
        SetupInf inf;
        inf.destinationFolder = c.line;
        const Installation installation(inf, "setup.inf", {}, prompts);
        EXPECT_EQ(installation.defaultDestination(), fs::path(c.destination)) << c.line;
    }
}

TEST(NativePaths, TakeTheWholeTextWithItsBlanks) {
    // HOME must be set where the tests run, since a path is built from this pointer below.
    const char* home = std::getenv("HOME");
    EXPECT_EQ(nativePath("/home/k/My Programs"), fs::path("/home/k/My Programs"));
    // The trailing slash has to go, because fs::path treats a path with it and one without it as
    // different.
    EXPECT_EQ(nativePath("/home/k/My Programs/"), fs::path("/home/k/My Programs"));
    EXPECT_EQ(nativePath("~/kestrova"), fs::path(home) / "kestrova");
    EXPECT_EQ(nativePath("kestrova"), fs::current_path() / "kestrova");
    // Empty text stays empty instead of becoming the current folder, so install() can refuse it
    // with its own message.
    EXPECT_EQ(nativePath(""), fs::path());
}

} // namespace

namespace {

TEST_F(Installing, AFullDiskStopsWithTheMessageAndNoPartialFile) {
    InstallOutcome outcome;
    {
        // The limit lies between the program's 5000 bytes and the 9000 of the clips, so the first
        // file is written and the second breaks off. The system reports EFBIG, which setup treats
        // as a full disk.
        FileSizeLimit limit(7000);
        outcome = install(fileLines, totals);
    }
    // Unlike a missing source, a full disk ends the run: the read-me is not tried, although its 26
    // bytes would fit.
    EXPECT_EQ(outcome, InstallOutcome::Stopped);
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "There is insufficient space for the output file.\n" +
                                         (destination / "kvb.wav").string() + ": " +
                                         std::strerror(EFBIG));
    EXPECT_EQ(prompts.boxes[0].caption, "Error");
    EXPECT_EQ(prompts.boxes[1].text,
              "An Error Occured In Writing Destination File ...Destination Disk Full ?");
    EXPECT_EQ(prompts.boxes[1].icon, BoxIcon::Exclamation);
    EXPECT_EQ(namesIn(destination), std::vector<std::string>{"kvb"});
    // Only the finished program counts; the bytes of the clips written before the failure do not.
    EXPECT_EQ(prompts.lastDone, 5000u);
    // A stopped install does not get as far as the menu.
    EXPECT_FALSE(fs::exists(work / "share"));
}

} // namespace
