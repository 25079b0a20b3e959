/*
 * Writes, checks and removes the files that give the installed program its group in the user's
 * desktop menu. The path functions derive each file's place from two base folders, and the text
 * builders make its contents from the group's items. A write first refuses unusable paths, then
 * prepares the folders, then puts down the item entries, the group's directory entry and last the
 * menu file that refers to them by name. Checking the folders beforehand is a separate call that
 * changes nothing on disk. Failures come back as a path and a reason.
 */
#include "setup/menu_entries.h"

#include "setup/careful_files.h"
#include "setup/home_folder.h"
#include "setup/text_encoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// These ids are both file names on disk and the names the merged menu refers to, so both must come
// from here. After a change of id, entries under the old one stay behind, since removeEntry is
// given current names only.
constexpr const char* kProgramId = "quorvel-kestrova";
constexpr const char* kDocumentId = "quorvel-kestrova-document";
constexpr const char* kGroupId = "quorvel-software";

fs::path folderFromEnvironment(const char* variable, const fs::path& fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, because an empty path is not absolute. A
    // relative value such as XDG_DATA_HOME=data falls back in the same way.
    if (value != nullptr && fs::path(value).is_absolute()) {
        return value;
    }
    return homeFolder() / fallbackUnderHome;
}

// The folders a write creates or fills.
std::array<fs::path, 3> entryFolders(const MenuFolders& folders) {
    return {folders.dataHome / "applications", folders.dataHome / "desktop-directories",
            mergedMenuPath(folders).parent_path()};
}

// Why `folder` cannot be written or created: its nearest existing ancestor
// (or itself) and the reason. Nothing when it can.
std::optional<MenuFailure> folderProblem(fs::path folder) {
    std::error_code error;
    // Climbs to the nearest folder that exists: when only /home/u is there of
    // /home/u/.local/share/applications, /home/u is the one that must be writable. An error from
    // exists() reads as missing, so the climb goes on.
    while (!fs::exists(folder, error)) {
        if (!folder.has_relative_path()) {
            return MenuFailure{folder, systemReason(ENOENT)};
        }
        folder = folder.parent_path();
    }
    if (!fs::is_directory(folder, error)) {
        return MenuFailure{folder, systemReason(ENOTDIR)};
    }
    // Making a new name in a folder takes search permission as well as write permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return MenuFailure{folder, systemReason(errno)};
    }
    return std::nullopt;
}

// A desktop entry's string value: backslashes and line breaks escaped.
std::string entryString(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
// count as below 0x20.
bool isControlCharacter(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool hasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

// A name from setup.inf as a menu shows it, on one line: every control
// character, also U+0080..U+009F (Latin-1's 0x80..0x9F), becomes a blank.
std::string menuName(const std::string& bytes) {
    // Converting first gives these controls a single form, 0xC2 and a second byte. A lone Latin-1
    // 0x85 becomes C2 85 and then one blank, while 0xE9 becomes C3 A9 and is kept.
    const std::string text = utf8Text(bytes);
    std::string name;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == 0xC2 && at + 1 < text.size() &&
            static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
            ++at;
            name += ' ';
        } else {
            name += isControlCharacter(text[at]) ? ' ' : text[at];
        }
    }
    return entryString(name);
}

// The icon of the program and of the group: the program's own icon file, or
// the desktop's icon for office programs.
std::string iconValue(const std::optional<fs::path>& icon) {
    return icon ? entryString(icon->string()) : "applications-office";
}

// `iconAndCommand` holds whole lines and must end in a line break, because Categories= follows it
// directly.
std::string desktopEntry(const MenuItem& item, const std::string& iconAndCommand,
                         const char* categories) {
    return "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + menuName(item.name) + "\n" +
           iconAndCommand + "Categories=" + categories + "\nTerminal=false\n";
}

std::string programEntry(const MenuItem& item, const std::optional<fs::path>& icon) {
    return desktopEntry(item,
                        "Icon=" + iconValue(icon) + "\nExec=" + execArgument(item.file.string()) +
                            "\nPath=" + entryString(item.file.parent_path().string()) + "\n",
                        "Office;");
}

std::string documentEntry(const MenuItem& item) {
    return desktopEntry(
        item, "Icon=text-x-generic\nExec=xdg-open " + execArgument(item.file.string()) + "\n",
        "Office;Documentation;");
}

std::string groupDirectory(const std::optional<fs::path>& icon) {
    return std::string("[Desktop Entry]\nType=Directory\nVersion=1.0\nName=") + kProgramGroup +
           "\nIcon=" + iconValue(icon) + "\n";
}

// A missing item gives a null id and no Filename line: with the document alone, Include names just
// quorvel-kestrova-document.desktop. The group's name goes into the XML unescaped, so
// kProgramGroup must stay free of '&' and '<'.
std::string mergedMenu(const GroupItems& items) {
    std::string menu = "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n";
    menu += std::string("    <Name>") + kProgramGroup + "</Name>\n";
    menu += std::string("    <Directory>") + kGroupId + ".directory</Directory>\n";
    menu += "    <Include>\n";
    for (const char* id :
         {items.program ? kProgramId : nullptr, items.document ? kDocumentId : nullptr}) {
        if (id != nullptr) {
            menu += std::string("      <Filename>") + id + ".desktop</Filename>\n";
        }
    }
    menu += "    </Include>\n  </Menu>\n</Menu>\n";
    return menu;
}

// Writes `text` to `path` whole or not at all; the failure when it cannot.
std::optional<MenuFailure> writeEntry(const fs::path& path, const std::string& text) {
    if (const int error = replaceFileContents(path, text)) {
        return MenuFailure{path, systemReason(error)};
    }
    return std::nullopt;
}

// Removes the entry of an item the group does not have.
std::optional<MenuFailure> removeEntry(const fs::path& path) {
    std::error_code error;
    // Removing a file that is not there is no error, so an item that never had an entry passes.
    fs::remove(path, error);
    return error ? std::optional(MenuFailure{path, error.message()}) : std::nullopt;
}

} // namespace

MenuFolders userMenuFolders() {
    return {folderFromEnvironment("XDG_DATA_HOME", ".local/share"),
            folderFromEnvironment("XDG_CONFIG_HOME", ".config")};
}

fs::path programEntryPath(const MenuFolders& folders) {
    return folders.dataHome / "applications" / (std::string(kProgramId) + ".desktop");
}

fs::path documentEntryPath(const MenuFolders& folders) {
    return folders.dataHome / "applications" / (std::string(kDocumentId) + ".desktop");
}

fs::path groupDirectoryPath(const MenuFolders& folders) {
    return folders.dataHome / "desktop-directories" / (std::string(kGroupId) + ".directory");
}

fs::path mergedMenuPath(const MenuFolders& folders) {
    return folders.configHome / "menus" / "applications-merged" / (std::string(kGroupId) + ".menu");
}

std::optional<MenuFailure> menuFoldersProblem(const MenuFolders& folders) {
    for (const fs::path& folder : entryFolders(folders)) {
        if (auto problem = folderProblem(folder)) {
            return problem;
        }
    }
    return std::nullopt;
}

// Control characters pass through unchanged, so writeProgramGroup refuses paths that contain them
// before it builds a command.
std::string execArgument(const std::string& argument) {
    // Inside quotes an Exec argument escapes '"', '`', '$' and '\' with a
    // backslash; the value as a whole is a string, whose backslashes double
    // again; '%' starts a field code and is written twice.
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$') {
            // Two backslashes are written: for $ the file holds \\$, which reads as \$ once the
            // string is decoded and as $ once the quotes are.
            quoted += "\\\\";
            quoted += c;
        } else if (c == '\\') {
            // One backslash becomes four; decoding the string leaves two, and decoding the quotes
            // leaves one.
            quoted += "\\\\\\\\";
        } else if (c == '%') {
            quoted += "%%";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::optional<MenuFailure> writeProgramGroup(const MenuFolders& folders, const GroupItems& items) {
    for (const auto& item : {items.program, items.document}) {
        // Both items are checked before the first folder is created, so a refusal leaves the disk
        // as it was. A line break in a path would otherwise end the Exec line early.
        if (item && hasControlCharacter(item->file.string())) {
            return MenuFailure{item->file,
                               "a path with a control character cannot be a menu entry's command"};
        }
    }
    for (const fs::path& folder : entryFolders(folders)) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            return MenuFailure{folder, error.message()};
        }
        removeLeftoverTemporaries(folder);
    }
    // From here on each step runs only while `failure` is empty, so the first failure is the one
    // returned.
    std::optional<MenuFailure> failure =
        items.program
            ? writeEntry(programEntryPath(folders), programEntry(*items.program, items.icon))
            : removeEntry(programEntryPath(folders));
    if (!failure) {
        failure = items.document
                      ? writeEntry(documentEntryPath(folders), documentEntry(*items.document))
                      : removeEntry(documentEntryPath(folders));
    }
    if (!failure) {
        failure = writeEntry(groupDirectoryPath(folders), groupDirectory(items.icon));
    }
    // The menu comes last so that it names entries already in place; an earlier failure leaves the
    // former menu file untouched.
    if (!failure) {
        failure = writeEntry(mergedMenuPath(folders), mergedMenu(items));
    }
    return failure;
}
