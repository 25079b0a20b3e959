/*
 * Checks how setup.inf text becomes a SetupInf: five text lines, a sixth with the total bytes and
 * file count, then one "source,destination" line per file. Most tests pass text to parseSetupInf
 * through the parse helper, with kHead supplying the first five lines. The last test goes through
 * readSetupInf, where the path itself may be missing or not a regular file.
 */
#include "setup/setup_fixture.h"
#include "setup/setup_inf.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

SetupInf parse(const std::string& text) {
    std::istringstream in(text);
    return parseSetupInf(in);
}

const std::string kHead = "Setup for Baseball Kestrova\n"
                          "kestrova\n"
                          "Kestrova Read Me\n"
                          "kvb\n"
                          "readme.txt\n";

TEST(SetupInf, ReadsTheSixLinesAndTheFileLines) {
    const SetupInf inf = parse(kHead + "1000, 3\n"
                                       "kvb,kvb\n"
                                       "\n"
                                       "my clips.wa_, kvb. wav\n"
                                       "\r\n"
                                       "kvb.hl_,kvb.hlp\n");
    EXPECT_EQ(inf.caption, "Setup for Baseball Kestrova");
    EXPECT_EQ(inf.destinationFolder, "kestrova");
    EXPECT_EQ(inf.secondItemDescription, "Kestrova Read Me");
    EXPECT_EQ(inf.firstItemFile, "kvb");
    EXPECT_EQ(inf.secondItemFile, "readme.txt");
    EXPECT_EQ(inf.totalBytes, 1000u);
    EXPECT_EQ(inf.count, 3);
    // Empty lines (also a lone CR LF) are skipped; spaces stay in source
    // names and leave destination names.
    ASSERT_EQ(inf.files.size(), 3u);
    EXPECT_EQ(inf.files[1].source, "my clips.wa_");
    EXPECT_EQ(inf.files[1].destination, "kvb.wav");
    EXPECT_EQ(inf.files[2].source, "kvb.hl_");
    EXPECT_EQ(inf.files[2].destination, "kvb.hlp");
    EXPECT_EQ(inf.installCount(), 3u);
}

TEST(SetupInf, RemovesALineBreakOnlyWhereThereIsOne) {
    // The last line has no line break. Dropping its final character regardless would turn kvb.hlp
    // into kvb.hl.
    const SetupInf unix = parse(kHead + "10, 2\nkvb,kvb\nkvb.hl_,kvb.hlp");
    ASSERT_EQ(unix.files.size(), 2u);
    EXPECT_EQ(unix.files[1].destination, "kvb.hlp");

    const SetupInf dos = parse("Caption\r\nkestrova\r\nRead Me\r\nkvb\r\nreadme.txt\r\n"
                               "10, 2\r\nkvb,kvb\r\nkvb.hl_,kvb.hlp");
    EXPECT_EQ(dos.caption, "Caption");
    EXPECT_EQ(dos.secondItemFile, "readme.txt");
    EXPECT_EQ(dos.count, 2);
    ASSERT_EQ(dos.files.size(), 2u);
    EXPECT_EQ(dos.files[0].destination, "kvb");
    EXPECT_EQ(dos.files[1].destination, "kvb.hlp");

    // A Ctrl-Z ends the text, on a line of its own or after the last one.
    for (const char* end : {"kvb.hl_,kvb.hlp\r\n\x1A", "kvb.hl_,kvb.hlp\x1A\r\nx,x\r\n"}) {
        const SetupInf ended = parse(kHead + "10, 3\r\nkvb,kvb\r\n" + end);
        ASSERT_EQ(ended.files.size(), 2u) << end;
        EXPECT_EQ(ended.files[1].destination, "kvb.hlp");
    }
}

TEST(SetupInf, TheCountIsLimitedByTheLinesRead) {
    struct Case {
        const char* totals;
        std::size_t installed;
    };
    for (const Case& c : {Case{"5, 9\n", 2}, Case{"5, 1\n", 1}, Case{"5, -3\n", 0},
                          Case{"no totals\n", 0}, Case{"5,2\n", 2}}) {
        const SetupInf inf = parse(kHead + c.totals + "a,a\nb,b\n");
        EXPECT_EQ(inf.installCount(), c.installed) << c.totals;
    }
    // Line 6 gives both numbers or the install refuses it.
    for (const char* totals : {"5, 9\n", "5,2\n", "5, -3\n", "77, 0\n"}) {
        // hasTotals tells whether both numbers could be read, not whether they make sense: -3 and
        // 0 still pass.
        EXPECT_TRUE(parse(kHead + totals).hasTotals) << totals;
    }
    for (const char* totals : {"no totals\n", "77\n", "77, x\n", ""}) {
        EXPECT_FALSE(parse(kHead + totals).hasTotals) << totals;
    }
    EXPECT_EQ(parse(kHead + "14026, x\n").totalsLine, "14026, x");
    // The byte total is kept even when the count is missing or unreadable, so a nonzero totalBytes
    // does not mean that hasTotals is true.
    EXPECT_EQ(parse(kHead + "77, 2\n").totalBytes, 77u);
    EXPECT_EQ(parse(kHead + "77\na,a\n").totalBytes, 77u);
    EXPECT_EQ(parse(kHead + "77, x\na,a\n").totalBytes, 77u);
}

// A cut line is still consumed to its end. If the remainder were read as the next line, each later
// field would move down by one and the file list would gain a false entry.
TEST(SetupInf, OverlongLinesAreCutWithoutShiftingTheLinesAfterThem) {
    const std::string longName(120, 'k');
    const std::string longFileLine = "src," + std::string(300, 'd');
    const SetupInf inf = parse("Caption\nkestrova\nRead Me\n" + longName + "\n" + longName +
                               "\n10, 2\n" + longFileLine + "\nkvb,kvb\n");
    EXPECT_EQ(inf.firstItemFile, std::string(99, 'k'));
    EXPECT_EQ(inf.secondItemFile, std::string(99, 'k'));
    EXPECT_EQ(inf.count, 2);
    ASSERT_EQ(inf.files.size(), 2u);
    // The line is 4 + 300 = 304 characters and is cut to 254; without the "src," in front, 250
    // characters are left for the destination.
    EXPECT_EQ(inf.files[0].text.size(), 254u);
    EXPECT_EQ(inf.files[0].destination, std::string(250, 'd'));
    EXPECT_EQ(inf.files[1].destination, "kvb");
}

TEST(SetupInf, OnlyPlainSourceAndDestinationNamesAreInstallable) {
    struct Case {
        const char* line;
        bool installable;
    };
    // Blanks leave the destination before it is judged, so "kvb, " has an empty one and "kvb, . ."
    // becomes "..". A backslash is refused like a slash, on either side of the comma. A blank
    // inside a source name is fine.
    const Case cases[] = {
        {"kvb.wa_,kvb.wav", true},
        {"my clips.wa_,kvb.wav", true},
        {"kvb", false},
        {"kvb,", false},
        {"kvb, ", false},
        {"kvb,.", false},
        {"kvb,..", false},
        {"kvb, . .", false},
        {"kvb,../x", false},
        {"kvb,/tmp/x", false},
        {"kvb,sub/x", false},
        {"kvb,sub\\x", false},
        {"../kvb,kvb", false},
        {"/etc/hostname,hostname", false},
        {"sub/kvb,kvb", false},
        {"sub\\kvb,kvb", false},
        {",kvb", false},
        {"..,kvb", false},
    };
    for (const Case& c : cases) {
        const SetupInf inf = parse(kHead + "1, 1\n" + c.line + "\n");
        // A refused line still yields an entry, so parsing never drops it silently; whoever
        // installs the files has to ask isInstallable for each one.
        ASSERT_EQ(inf.files.size(), 1u) << c.line;
        EXPECT_EQ(isInstallable(inf.files[0]), c.installable) << c.line;
    }
}

TEST(SetupInf, AMissingFileOrOneThatIsNotAFileReadsAsNothing) {
    EXPECT_FALSE(readSetupInf("/nonexistent/setup.inf"));
    TempFolder folder;
    EXPECT_FALSE(readSetupInf(folder.path()));
    std::optional<SetupInf> inf;
    // Opening a FIFO for reading normally blocks until a writer comes, so readSetupInf has to
    // recognise it without waiting. The helper creates the FIFO itself, and it finishes the read
    // before returning, so the lambda may refer to inf.
    EXPECT_TRUE(returnsWithoutAWriter(folder / "setup.inf",
                                      [&] { inf = readSetupInf(folder / "setup.inf"); }));
    EXPECT_FALSE(inf);
}

} // namespace
