#include "interchange/play_text.h"

#include <cstdlib>
#include <string_view>

namespace {

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

// Any text: the grammar reads a play or refuses with a reason, and what it
// reads moves everyone on every arrangement of runners to a base that exists.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto play = parsePlay(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!play) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const Advance& advance : play->advances) {
        if (!within(advance.from, 0, 3) || !within(advance.to, 1, 4)) {
            std::abort();
        }
    }
    for (const FieldedPutout& putout : play->putouts) {
        if (!within(putout.runner, 0, 3)) {
            std::abort();
        }
    }
    (void)endsPlateAppearance(*play);
    for (int runners = 0; runners < 8; ++runners) {
        const std::array<bool, 4> occupied = {false, (runners & 1) != 0, (runners & 2) != 0,
                                              (runners & 4) != 0};
        const PlayOutcome outcome = resolvePlay(*play, occupied);
        for (const RunnerFate& fate : outcome.fate) {
            if (!within(fate.to, 0, 4)) {
                std::abort();
            }
        }
    }
    return 0;
}
