/*
 * Checks the menu files that writeProgramGroup puts under a pair of data and config folders, and
 * how their text is quoted and cleaned. The tests that write point MenuFolders at subfolders of a
 * TempFolder, then read the results back through the path helpers, so they stay out of the menus
 * of whoever runs them. writeProgramGroup returns an empty optional on success and a MenuFailure
 * otherwise, which is why success is an ASSERT_FALSE. The last test covers how the real folders
 * are picked from the environment.
 */
#include "setup/menu_entries.h"
#include "setup/setup_fixture.h"
#include "support/file_size_limit.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An Exec argument is escaped twice: quoting puts a backslash before $, ", ` and \, then the
// desktop entry's own string rules double every backslash. So $ ends up as \\$, and one backslash
// becomes two and then four. A percent sign is doubled because % starts a field code in Exec.
TEST(MenuEntries, ExecArgumentsAreQuotedAndEscaped) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // The paths are ordinary literals and the expected values raw ones, so "back\\slash" holds one
    // backslash while the raw text beside it holds all four that it shows.
    const Case cases[] = {
        {"/home/k/kestrova/kvb", R"("/home/k/kestrova/kvb")"},
        {"/home/k/My Programs/kvb", R"("/home/k/My Programs/kvb")"},
        {"/home/k/$HOME/kvb", R"("/home/k/\\$HOME/kvb")"},
        {"/home/k/\"q\"`b`/kvb", R"("/home/k/\\"q\\"\\`b\\`/kvb")"},
        {"/home/k/back\\slash/kvb", R"("/home/k/back\\\\slash/kvb")"},
        {"/home/k/100%/kvb", R"("/home/k/100%%/kvb")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(execArgument(c.path), c.exec);
    }
}

// Entries for a folder name with every character an Exec line escapes pass
// the freedesktop validator.
TEST(MenuEntries, AreValidForAnyFolderName) {
    TempFolder work;
    // The test does not create this folder or the files in it: the entries need only name them,
    // and the validator judges the text of the entry.
    const fs::path folder = work / "My $Programs \"100%\" `x` back\\slash";
    const MenuFolders menus{work / "share", work / "config"};
    // The document's name goes in as Latin-1, with é as the single byte E9, and must come out as
    // UTF-8, C3 A9, which desktop entries require.
    ASSERT_FALSE(writeProgramGroup(menus, {MenuItem{"Quorvel Baseball Kestrova", folder / "kvb"},
                                           MenuItem{"Lisez-moi \xE9t\xE9", folder / "readme.txt"},
                                           folder / "kvb.png"}));
    for (const fs::path& entry :
         {programEntryPath(menus), documentEntryPath(menus), groupDirectoryPath(menus)}) {
        // The single quotes keep the shell from splitting the path. The difficult folder name is
        // inside the entry and not in this command, because the entries lie under work / "share".
        const std::string command =
            std::string(DESKTOP_FILE_VALIDATE) + " '" + entry.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << readFile(entry);
    }
    // The line breaks at both ends of the searched text pin the whole line, so a longer name or a
    // key that merely ends in Name would not match.
    EXPECT_NE(readFile(documentEntryPath(menus)).find("\nName=Lisez-moi \xC3\xA9t\xC3\xA9\n"),
              std::string::npos);
    // The merged menu ties the group together by file name: the names it lists have to match those
    // of the entries and the directory file, or the group would show up empty or without its
    // title.
    const std::string menu = readFile(mergedMenuPath(menus));
    EXPECT_NE(menu.find("<Name>Quorvel Software</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Directory>quorvel-software.directory</Directory>"), std::string::npos);
    EXPECT_NE(menu.find("<Filename>quorvel-kestrova.desktop</Filename>"), std::string::npos);
    EXPECT_NE(menu.find("<Filename>quorvel-kestrova-document.desktop</Filename>"),
              std::string::npos);
    EXPECT_EQ(mergedMenuPath(menus),
              work / "config" / "menus" / "applications-merged" / "quorvel-software.menu");
}

// A line break inside a value would end the Exec line early and turn the rest of the path into a
// line of its own, so such a command is refused instead of escaped.
TEST(MenuEntries, APathWithALineBreakCannotBeAnEntry) {
    TempFolder work;
    const MenuFolders menus{work / "share", work / "config"};
    const auto failure = writeProgramGroup(
        menus, {MenuItem{"Quorvel Baseball Kestrova", work / "two\nlines" / "kvb"}, std::nullopt,
                std::nullopt});
    ASSERT_TRUE(failure);
    // The failure names the program's path, not the entry's, since the command is what was
    // refused; the last check shows that no entry was written.
    EXPECT_EQ(failure->path, work / "two\nlines" / "kvb");
    EXPECT_EQ(failure->reason, "a path with a control character cannot be a menu entry's command");
    EXPECT_FALSE(fs::exists(programEntryPath(menus)));
}

// A name from setup.inf is shown on one line: its control characters (also
// Latin-1's 0x80..0x9F) become blanks. Entries carry an icon and categories.
TEST(MenuEntries, NamesWithoutControlCharactersIconsAndCategories) {
    TempFolder work;
    const MenuFolders menus{work / "share", work / "config"};
    const fs::path folder = work / "kestrova";
    ASSERT_FALSE(writeProgramGroup(
        menus,
        {MenuItem{"Quorvel Baseball Kestrova", folder / "kvb"},
         MenuItem{"Read\x01Me\x7f\x1b[2J\tnow\x85!", folder / "readme.txt"}, folder / "kvb.png"}));
    const std::string program = readFile(programEntryPath(menus));
    const std::string document = readFile(documentEntryPath(menus));
    const std::string group = readFile(groupDirectoryPath(menus));
    // Each control byte becomes one blank and runs are not merged: 0x7F and 0x1B after "Me" give
    // two blanks. The "[2J" behind the escape byte is printable and stays.
    EXPECT_EQ(entryValue(document, "Name"), "Read Me  [2J now !");
    EXPECT_EQ(entryValue(program, "Icon"), (folder / "kvb.png").string());
    EXPECT_EQ(entryValue(group, "Icon"), (folder / "kvb.png").string());
    EXPECT_EQ(entryValue(document, "Icon"), "text-x-generic");
    EXPECT_EQ(entryValue(program, "Categories"), "Office;");
    EXPECT_EQ(entryValue(document, "Categories"), "Office;Documentation;");
    for (const fs::path& entry :
         {programEntryPath(menus), documentEntryPath(menus), groupDirectoryPath(menus)}) {
        const std::string command =
            std::string(DESKTOP_FILE_VALIDATE) + " '" + entry.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << readFile(entry);
    }
    // Without an icon file of its own the program takes the desktop's icon
    // for office programs.
    ASSERT_FALSE(writeProgramGroup(menus, {MenuItem{"Quorvel Baseball Kestrova", folder / "kvb"},
                                           std::nullopt, std::nullopt}));
    EXPECT_EQ(entryValue(readFile(programEntryPath(menus)), "Icon"), "applications-office");
    // The first call wrote a document entry, so a group without a second item must also remove the
    // one left from before.
    EXPECT_FALSE(fs::exists(documentEntryPath(menus)));
}

// Entries are written under a temporary name and renamed: a link of an
// entry's name is replaced, a failed write keeps the old entry, and neither
// leaves a temporary file behind.
TEST(MenuEntries, AreReplacedWholeOrNotAtAll) {
    TempFolder work;
    const MenuFolders menus{work / "share", work / "config"};
    const GroupItems items{MenuItem{"Quorvel Baseball Kestrova", work / "kestrova" / "kvb"},
                           std::nullopt, std::nullopt};
    writeFile(work / "outside", "someone else's file");
    // The parent folder has to exist before the link can be made, as create_symlink does not
    // create it.
    fs::create_directories(programEntryPath(menus).parent_path());
    fs::create_symlink(work / "outside", programEntryPath(menus));
    ASSERT_FALSE(writeProgramGroup(menus, items));
    // Writing through the link would have left it in place and changed the outside file; both
    // checks together show that the link itself was replaced.
    EXPECT_FALSE(fs::is_symlink(programEntryPath(menus)));
    EXPECT_EQ(readFile(work / "outside"), "someone else's file");
    const std::string written = readFile(programEntryPath(menus));

    std::optional<MenuFailure> failure;
    {
        // The new entry is longer than 40 bytes, so its write fails with EFBIG. The block ends the
        // limit before the checks, and failure is declared outside it to outlive it.
        FileSizeLimit limit(40);
        failure = writeProgramGroup(
            menus, {MenuItem{"Quorvel Baseball Kestrova", work / "elsewhere" / "kvb"}, std::nullopt,
                    std::nullopt});
    }
    ASSERT_TRUE(failure);
    // The reported path is the entry's final name, not the temporary one the write failed on.
    EXPECT_EQ(failure->path, programEntryPath(menus));
    EXPECT_EQ(failure->reason, std::strerror(EFBIG));
    EXPECT_EQ(readFile(programEntryPath(menus)), written);
    // Comparing the whole folder listing catches a leftover temporary file whatever it is called.
    EXPECT_EQ(namesIn(programEntryPath(menus).parent_path()),
              std::vector<std::string>{"quorvel-kestrova.desktop"});
}

TEST(MenuEntries, LiveUnderTheUsersDataAndConfigFolders) {
    // The variables set in the inner blocks are restored at the end of each block, so HOME is
    // /home/k again for the checks after them.
    ScopedVariable home("HOME", "/home/k");
    {
        ScopedVariable data("XDG_DATA_HOME", nullptr);
        // A relative value counts as unset, so the config folder falls back to .config under HOME.
        ScopedVariable config("XDG_CONFIG_HOME", "relative/is/ignored");
        const MenuFolders folders = userMenuFolders();
        EXPECT_EQ(folders.dataHome, fs::path("/home/k/.local/share"));
        EXPECT_EQ(folders.configHome, fs::path("/home/k/.config"));
    }
    {
        // Without $HOME they are still under a home folder, never relative
        // to wherever setup was started.
        ScopedVariable noHome("HOME", nullptr);
        ScopedVariable data("XDG_DATA_HOME", nullptr);
        ScopedVariable config("XDG_CONFIG_HOME", nullptr);
        const MenuFolders folders = userMenuFolders();
        EXPECT_TRUE(folders.dataHome.is_absolute()) << folders.dataHome;
        EXPECT_TRUE(folders.configHome.is_absolute()) << folders.configHome;
    }
    ScopedVariable data("XDG_DATA_HOME", "/data");
    ScopedVariable config("XDG_CONFIG_HOME", "/config");
    EXPECT_EQ(userMenuFolders().dataHome, fs::path("/data"));
    EXPECT_EQ(userMenuFolders().configHome, fs::path("/config"));
}

} // namespace
