/*
 * Checks the launcher entries that setup adds to the desktop menu: how a path is quoted for an
 * Exec line, whether the written entries are valid, which paths are refused and which folders are
 * chosen. Tests that write pass a MenuFolders pair inside a TempFolder, so the user's own menu
 * stays untouched. The last test changes HOME and the XDG variables instead, and only asks for the
 * folders.
 */
#include "setup/menu_entries.h"
#include "setup/setup_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(MenuEntries, ExecArgumentsAreQuotedAndEscaped) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // An Exec value is unescaped twice, first as a desktop file string and then as a quoted
    // argument. So a dollar sign takes a backslash for the quoting, which is doubled for the
    // string, and a single backslash ends up as four. A percent sign would start a field code, so
    // it is doubled.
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
    const fs::path folder = work / "My $Programs \"100%\" `x` back\\slash";
    const MenuFolders menus{work / "share", work / "config"};
    ASSERT_TRUE(writeProgramGroup(menus, {MenuItem{"Quorvel Baseball Kestrova", folder / "kvb"},
                                          MenuItem{"Lisez-moi \xE9t\xE9", folder / "readme.txt"}}));
    for (const fs::path& entry :
         {programEntryPath(menus), documentEntryPath(menus), groupDirectoryPath(menus)}) {
        const std::string command =
            std::string(DESKTOP_FILE_VALIDATE) + " '" + entry.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << readFile(entry);
    }
    // The caption went in as Latin-1 (E9) and has to come out as UTF-8 (C3 A9). The line breaks on
    // both sides pin the whole Name line.
    EXPECT_NE(readFile(documentEntryPath(menus)).find("\nName=Lisez-moi \xC3\xA9t\xC3\xA9\n"),
              std::string::npos);
    // The menu names its entries by bare file name, so renaming an entry file without changing
    // this list would drop it from the group.
    const std::string menu = readFile(mergedMenuPath(menus));
    EXPECT_NE(menu.find("<Name>Quorvel Software</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Directory>quorvel-software.directory</Directory>"), std::string::npos);
    EXPECT_NE(menu.find("<Filename>quorvel-kestrova.desktop</Filename>"), std::string::npos);
    EXPECT_NE(menu.find("<Filename>quorvel-kestrova-document.desktop</Filename>"),
              std::string::npos);
    EXPECT_EQ(mergedMenuPath(menus),
              work / "config" / "menus" / "applications-merged" / "quorvel-software.menu");
}

TEST(MenuEntries, APathWithALineBreakCannotBeAnEntry) {
    TempFolder work;
    const MenuFolders menus{work / "share", work / "config"};
    // Desktop entries are read line by line, so a break inside the path would cut the Exec value
    // short.
    EXPECT_FALSE(writeProgramGroup(
        menus, {MenuItem{"Quorvel Baseball Kestrova", work / "two\nlines" / "kvb"}, std::nullopt}));
    EXPECT_FALSE(fs::exists(programEntryPath(menus)));
}

TEST(MenuEntries, LiveUnderTheUsersDataAndConfigFolders) {
    ScopedVariable home("HOME", "/home/k");
    {
        ScopedVariable data("XDG_DATA_HOME", nullptr);
        // A relative XDG path counts as unset, which leads back to the default under HOME.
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
    // The inner scopes have restored HOME to /home/k by now, so these values show that absolute
    // XDG folders win over it.
    ScopedVariable data("XDG_DATA_HOME", "/data");
    ScopedVariable config("XDG_CONFIG_HOME", "/config");
    EXPECT_EQ(userMenuFolders().dataHome, fs::path("/data"));
    EXPECT_EQ(userMenuFolders().configHome, fs::path("/config"));
}

} // namespace
