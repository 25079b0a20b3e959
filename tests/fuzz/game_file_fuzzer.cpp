#include "data/game_file.h"
#include "interchange/event_file_check.h"
#include "interchange/game_export.h"

#include <cstdio>
#include <cstdlib>

// Any bytes: the reader refuses or accepts without a fault, what it accepts
// writes back and reads again as the same game, and goes out as one game
// of records the event-file reader reads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameFileContents contents;
    if (!decodeGameFile({data, size}, "fuzz.gam", GameDocument{}, contents)) {
        return 0;
    }
    ProgramValues values;
    values.gameActive = contents.stateFlag == 0 ? 0 : 1;
    values.state = contents.state;
    values.settings.soundOn = contents.state.soundOn;
    values.visitorIndex = contents.visitorIndex;
    values.homeIndex = contents.homeIndex;
    GameFileContents again;
    if (!decodeGameFile(encodeGameFile(contents.document, values), "again.gam", GameDocument{},
                        again)) {
        std::abort();
    }
    // The team file names pass through a path string, which keeps neither
    // the bytes after a NUL nor an eightieth byte.
    again.document.home.fileName = contents.document.home.fileName;
    again.document.visitor.fileName = contents.document.visitor.fileName;
    if (!(again.document == contents.document) || !(again.state == contents.state)) {
        std::abort();
    }
    const std::string exported = exportGame(contents.document);
    if (const std::string fault = eventFileFault(exported, 1); !fault.empty()) {
        std::fprintf(stderr, "%s in the export:\n%s\n", fault.c_str(), exported.c_str());
        std::abort();
    }
    return 0;
}
