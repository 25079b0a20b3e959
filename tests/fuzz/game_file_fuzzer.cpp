#include "data/game_file.h"

#include <cstdlib>

// Any bytes: the reader refuses or accepts without a fault, and what it
// accepts writes back and reads again as the same game.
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
    return 0;
}
