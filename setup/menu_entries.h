#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The program group of the installed program, as freedesktop menu entries of
// the user: a directory entry for the group, a desktop entry per item, and a
// merged menu file that puts the items into the group.

// Where a user's menu entries live: $XDG_DATA_HOME and $XDG_CONFIG_HOME, or
// ~/.local/share and ~/.config when they are unset or not absolute.
struct MenuFolders {
    std::filesystem::path dataHome;
    std::filesystem::path configHome;
};
MenuFolders userMenuFolders();

// One item of the group: its name in the menu and the installed file it
// opens.
struct MenuItem {
    std::string name;
    std::filesystem::path file;
};

// The group's two items: the program, started from its own folder, and its
// document, opened with the desktop's program for it. Either may be missing.
struct GroupItems {
    std::optional<MenuItem> program;
    std::optional<MenuItem> document;
};

// The group's name.
inline constexpr const char* kProgramGroup = "Quorvel Software";

// True when every folder the entries go into exists and can be written, or
// can be created.
bool canWriteMenuEntries(const MenuFolders& folders);

// Writes the group with the items it has. False when a file could not be
// written or a path cannot be said in a desktop entry.
bool writeProgramGroup(const MenuFolders& folders, const GroupItems& items);

// The files writeProgramGroup writes: the desktop entries of the program and
// of its document, the group's directory entry and the merged menu.
std::filesystem::path programEntryPath(const MenuFolders& folders);
std::filesystem::path documentEntryPath(const MenuFolders& folders);
std::filesystem::path groupDirectoryPath(const MenuFolders& folders);
std::filesystem::path mergedMenuPath(const MenuFolders& folders);

// `argument` as one argument of an Exec line: quoted, with the characters a
// quoted argument and a desktop entry's string each need escaped.
std::string execArgument(const std::string& argument);
