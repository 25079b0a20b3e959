/*
 * Writes the program group as small text files below the user's data and config folders.
 * writeProgramGroup first refuses paths with control characters, then makes the folders, and last
 * writes the texts that the builder functions put together. The ids at the top tie the files to
 * each other: they name the files on disk and are repeated inside the merged menu, so both uses
 * must agree. canWriteMenuEntries tells beforehand, without changing anything, whether those same
 * folders can be used.
 */
#include "setup/menu_entries.h"

#include "setup/home_folder.h"
#include "setup/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramId = "quorvel-kestrova";
constexpr const char* kDocumentId = "quorvel-kestrova-document";
constexpr const char* kGroupId = "quorvel-software";

fs::path folderFromEnvironment(const char* variable, const fs::path& fallbackUnderHome) {
    const char* value = std::getenv(variable);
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

// True when `folder` is a writable folder, or its nearest existing ancestor
// is one, so it can be created.
bool canWriteFolder(fs::path folder) {
    std::error_code error;
    // Climbs to the nearest path that exists: for /home/u/.config/menus/applications-merged with
    // only .config present, that is /home/u/.config. The root's parent is the root itself, so a
    // path without a relative part must end the loop.
    while (!fs::exists(folder, error)) {
        if (!folder.has_relative_path()) {
            return false;
        }
        folder = folder.parent_path();
    }
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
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

// The cast keeps UTF-8 bytes from 0x80 up out of the first test, where a signed char would be
// negative and count as below 0x20.
bool hasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// execAndPath has to bring whole lines with their line breaks. The name is escaped, so a line
// break in it cannot begin a new key.
std::string desktopEntry(const MenuItem& item, const std::string& execAndPath) {
    return "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" +
           entryString(utf8Text(item.name)) + "\n" + execAndPath + "Terminal=false\n";
}

// Exec holds the file as one quoted argument, while Path is a plain string value and takes only
// the string escapes.
std::string programEntry(const MenuItem& item) {
    return desktopEntry(item, "Exec=" + execArgument(item.file.string()) +
                                  "\nPath=" + entryString(item.file.parent_path().string()) + "\n");
}

std::string documentEntry(const MenuItem& item) {
    return desktopEntry(item, "Exec=xdg-open " + execArgument(item.file.string()) + "\n");
}

std::string groupDirectory() {
    return std::string("[Desktop Entry]\nType=Directory\nVersion=1.0\nName=") + kProgramGroup +
           "\n";
}

std::string mergedMenu(const GroupItems& items) {
    std::string menu = "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n";
    menu += std::string("    <Name>") + kProgramGroup + "</Name>\n";
    menu += std::string("    <Directory>") + kGroupId + ".directory</Directory>\n";
    menu += "    <Include>\n";
    // An absent item is passed over as a null id, so the menu names only entries written in the
    // same run.
    for (const char* id :
         {items.program ? kProgramId : nullptr, items.document ? kDocumentId : nullptr}) {
        if (id != nullptr) {
            menu += std::string("      <Filename>") + id + ".desktop</Filename>\n";
        }
    }
    menu += "    </Include>\n  </Menu>\n</Menu>\n";
    return menu;
}

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check, because buffered text may fail to reach the file only now. A file
    // that could not be opened has set the fail state too.
    out.close();
    return !out.fail();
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

bool canWriteMenuEntries(const MenuFolders& folders) {
    const auto all = entryFolders(folders);
    return std::all_of(all.begin(), all.end(), canWriteFolder);
}

std::string execArgument(const std::string& argument) {
    // Inside quotes an Exec argument escapes '"', '`', '$' and '\' with a
    // backslash; the value as a whole is a string, whose backslashes double
    // again; '%' starts a field code and is written twice.
    std::string quoted = "\"";
    // A dollar sign turns into two backslashes and the sign: reading the string value leaves one
    // backslash, and unquoting leaves the plain sign. A single backslash turns into four for the
    // same reason, and 50% into 50%%.
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$') {
            quoted += "\\\\";
            quoted += c;
        } else if (c == '\\') {
            quoted += "\\\\\\\\";
        } else if (c == '%') {
            quoted += "%%";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

bool writeProgramGroup(const MenuFolders& folders, const GroupItems& items) {
    for (const auto& item : {items.program, items.document}) {
        if (item && hasControlCharacter(item->file.string())) {
            return false;
        }
    }
    std::error_code error;
    for (const fs::path& folder : entryFolders(folders)) {
        fs::create_directories(folder, error);
        if (error) {
            return false;
        }
    }
    // Stops at the first file that fails, leaving those already written. The merged menu comes
    // last, so it is not written unless the entries it names are in place.
    return (!items.program || writeText(programEntryPath(folders), programEntry(*items.program))) &&
           (!items.document ||
            writeText(documentEntryPath(folders), documentEntry(*items.document))) &&
           writeText(groupDirectoryPath(folders), groupDirectory()) &&
           writeText(mergedMenuPath(folders), mergedMenu(items));
}
