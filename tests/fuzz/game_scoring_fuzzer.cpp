#include "data/game_file.h"
#include "support/steady_scorer.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Any bytes: whatever the reader accepts is scored through the engine (the
// fixed session of presses and menu commands, every question answered), and
// each save it makes reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameFileContents contents;
    if (!decodeGameFile({data, size}, "fuzz.gam", GameDocument{}, contents)) {
        return 0;
    }
    static const std::string savePath = [] {
        const char* folder = std::getenv("KVB_FUZZ_DIR");
        return std::string(folder != nullptr ? folder : "/tmp") + "/kvb-scoring-fuzz-" +
               std::to_string(::getpid()) + ".gam";
    }();
    const FileResult result = scoreSteadily(contents, savePath);
    if (!result) {
        std::fprintf(stderr, "%s\n", result.reason().c_str());
        std::abort();
    }
    return 0;
}
