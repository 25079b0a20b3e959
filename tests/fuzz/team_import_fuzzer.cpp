#include "data/team_file.h"
#include "data/team_import.h"

#include <cstdlib>

// Any text: the import abandons or builds a team that a team file can hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto imported =
        importTeamText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!imported.ok) {
        if (imported.lineNumber < 1 || imported.reason.empty()) {
            std::abort();
        }
        return 0;
    }
    TeamSection section;
    if (!decodeTeamFile(encodeTeamFile(imported.team), "import.tem", section) ||
        section.players != imported.team.players) {
        std::abort();
    }
    return 0;
}
