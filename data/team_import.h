#pragma once

#include "data/team.h"

#include <string>
#include <string_view>

// Builds a team from a roster typed as text:
//   team name
//   coach
//   manager
//   name,position,battingOrder,uniformNumber    (one line a player)
// Values missing at the end of a player line count as 0; -1 is uniform "00".
// Any invalid player line abandons the whole import.
struct TeamImport {
    bool ok = false;
    Team team;          // when ok: the header, the roster, batterCount
    int lineNumber = 0; // when not ok: the line that abandoned the import
    std::string reason; // when not ok: why
};

// `text` is UTF-8 or Windows-1252 (a file that is not valid UTF-8 is taken
// as Windows-1252); line ends may be "\n" or "\r\n".
TeamImport importTeamText(std::string_view text);

// Reads the file at `path` and imports it; a file that cannot be read gives
// line 0 and the reason.
TeamImport importTeamFile(const std::string& path);
