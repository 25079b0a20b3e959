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
// The program's icon file, when it has one, is the icon of the program and
// of the group.
struct GroupItems {
    std::optional<MenuItem> program;
    std::optional<MenuItem> document;
    std::optional<std::filesystem::path> icon;
};

// Why the group could not be written: the file or folder, and the reason.
struct MenuFailure {
    std::filesystem::path path;
    std::string reason;
};

// The group's name.
inline constexpr const char* kProgramGroup = "Quorvel Software";

// Why the entries cannot be written: the first folder they go into that
// neither exists and can be written nor can be created, named by itself or
// by the nearest folder above it that exists. Nothing when all can.
std::optional<MenuFailure> menuFoldersProblem(const MenuFolders& folders);

// Writes the group with the items it has, and removes the entry of an item
// it has not. Each file is written whole under a temporary name and renamed
// over the old one, so a link of its name is replaced, not written through.
// Nothing when every file was written; otherwise the first that failed, the
// files before it written and the ones after it as they were. Temporary files
// that a killed setup left in the folders are removed first.
std::optional<MenuFailure> writeProgramGroup(const MenuFolders& folders, const GroupItems& items);

// The files writeProgramGroup writes: the desktop entries of the program and
// of its document, the group's directory entry and the merged menu.
std::filesystem::path programEntryPath(const MenuFolders& folders);
std::filesystem::path documentEntryPath(const MenuFolders& folders);
std::filesystem::path groupDirectoryPath(const MenuFolders& folders);
std::filesystem::path mergedMenuPath(const MenuFolders& folders);

// `argument` as one argument of an Exec line: quoted, with the characters a
// quoted argument and a desktop entry's string each need escaped.
std::string execArgument(const std::string& argument);
