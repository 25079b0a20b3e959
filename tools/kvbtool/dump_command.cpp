/*
 * Prints one team or game file as JSON. runDump settles the kind of file first, because the kind
 * picks the size limit, the decoder and the JSON writer. The file is then read whole, decoded and
 * printed, and a step that fails ends the run with its reason before anything reaches standard
 * output.
 */
#include "commands.h"
#include "data/file_access.h"
#include "data/file_names.h"
#include "record_json.h"

#include <iostream>

int runDump(const std::vector<std::string>& args) {
    FileKind forced = FileKind::Other;
    std::string path;
    // The last of --team and --game counts. A second path is refused like an unknown option.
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
    // The name is consulted only when no option forced the kind, so --game reads a file whatever
    // its extension.
    const FileKind kind = forced != FileKind::Other ? forced : kindOfFileName(path);
    if (kind == FileKind::Other) {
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
