#include "data/team_file.h"

#include <cstdlib>

// Any bytes: the reader refuses or accepts without a fault, and what it
// accepts writes back and reads again as the same team.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TeamSection section;
    if (!decodeTeamFile({data, size}, "fuzz.tem", section)) {
        return 0;
    }
    Team team;
    team.header = section.header;
    team.players = section.players;
    TeamSection again;
    if (!decodeTeamFile(encodeTeamFile(team), "again.tem", again) ||
        again.header != section.header || again.players != section.players) {
        std::abort();
    }
    return 0;
}
