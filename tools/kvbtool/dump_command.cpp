/*
 * Turns a team or game file into indented JSON on standard output. The kind comes from --team or
 * --game, or failing those from the file name's extension, and it selects the size limit, the
 * decoder and the JSON builder. The bytes are read whole and decoded before printing starts, so a
 * failed read or decode leaves standard output empty.
 */
#include "commands.h"
#include "data/file_access.h"
#include "record_json.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace {

enum class FileKind { Unknown, Team, Game };

FileKind kindFromExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    // A dot with a slash after it belongs to a folder name: "old.gam/opening" has no extension of
    // its own and gives Unknown.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) {
        return FileKind::Unknown;
    }
    std::string extension = path.substr(dot);
    // Lowering the case makes "A.TEM" a team file. Taking each byte as unsigned char keeps
    // std::tolower defined for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".tem") {
        return FileKind::Team;
    }
    if (extension == ".gam") {
        return FileKind::Game;
    }
    return FileKind::Unknown;
}

} // namespace

int runDump(const std::vector<std::string>& args) {
    FileKind forced = FileKind::Unknown;
    std::string path;
    for (const auto& arg : args) {
        if (arg == "--team") {
            forced = FileKind::Team;
        } else if (arg == "--game") {
            forced = FileKind::Game;
        } else if (path.empty() && !arg.starts_with("--")) {
            path = arg;
        } else {
            return fail("dump: unexpected argument '" + arg + "'");
        }
    }
    if (path.empty()) {
        return fail("dump: no file given");
    }
    // A forced kind wins over the extension, so --game reads "x.tem" as a game.
    const FileKind kind = forced != FileKind::Unknown ? forced : kindFromExtension(path);
    if (kind == FileKind::Unknown) {
        return fail("dump: cannot tell the kind of " + path + " (use --team or --game)");
    }

    std::vector<uint8_t> bytes;
    const auto maxSize = kind == FileKind::Team ? kMaxTeamFileSize : kMaxGameFileSize;
    const auto read =
        readWholeFile(path, maxSize, kind == FileKind::Team ? "team file" : "game file", bytes);
    if (!read) {
        return fail(read.reason());
    }
    if (kind == FileKind::Team) {
        TeamSection section;
        const auto decoded = decodeTeamFile(bytes, path, section);
        if (!decoded) {
            return fail(decoded.reason());
        }
        std::cout << teamFileJson(section).dump(2) << '\n';
    } else {
        GameFileContents contents;
        const auto decoded = decodeGameFile(bytes, path, GameDocument{}, contents);
        if (!decoded) {
            return fail(decoded.reason());
        }
        std::cout << gameFileJson(contents).dump(2) << '\n';
    }
    return 0;
}
