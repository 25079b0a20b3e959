#include "data/game_file.h"
#include "interchange/event_file.h"
#include "interchange/game_export.h"
#include "interchange/game_import.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A refusal is one line; a game's names its line ("line 41: ...").
void checkRefusal(const std::string& error, bool ofAGame) {
    if (error.empty() || error.find_first_of("\r\n") != std::string::npos ||
        (ofAGame && error.rfind("line ", 0) != 0)) {
        std::fprintf(stderr, "not a refusal: '%s'\n", error.c_str());
        std::abort();
    }
}

// The game file the import writes, read back.
GameDocument savedAndRead(const ImportedGame& imported) {
    GameFileContents contents;
    const FileResult read = decodeGameFile(encodeGameFile(imported.document, imported.values),
                                           "import.gam", GameDocument{}, contents);
    if (!read) {
        std::fprintf(stderr, "%s\n", read.reason().c_str());
        std::abort();
    }
    return contents.document;
}

// Imports each game of `text`; every game imported is saved, read back and
// returned through `saved`.
template <typename Saved> void importEach(const std::string& text, Saved saved) {
    const EventFile file = readEventFile(text);
    if (!file.error.empty()) {
        checkRefusal(file.error, false);
        return;
    }
    for (const EventGame& game : file.games) {
        ImportedGame imported;
        ImportTally tally;
        std::string error;
        if (!importGame(game, {}, imported, tally, error)) {
            checkRefusal(error, true);
            continue;
        }
        saved(savedAndRead(imported));
    }
}

} // namespace

// Any text: read as an event file, each game imported, saved and read back,
// exported, and the export read and imported again. Each step refuses with
// its one line or succeeds, and every game file written reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    importEach(
        std::string(reinterpret_cast<const char*>(data), size), [](const GameDocument& game) {
            const std::string exported = exportGame(game);
            const EventFile again = readEventFile(exported);
            if (!again.error.empty() || again.games.size() != 1 || !again.games[0].error.empty()) {
                std::fprintf(stderr, "the export is not one game:\n%s\n", exported.c_str());
                std::abort();
            }
            importEach(exported, [](const GameDocument&) {});
        });
    return 0;
}
