#pragma once

#include "data/byte_io.h"
#include "data/file_result.h"
#include "data/team.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A team file (".tem"): the 80-byte file name it was written under, the
// 81-byte header, a player count and that many 35-byte players. A game file
// holds the same layout once for each team.

inline constexpr std::size_t kStoredPathSize = 80;
inline constexpr std::size_t kTeamFilePrefixSize = kStoredPathSize + kTeamHeaderSize + 2;

// What a team file holds, as stored.
struct TeamSection {
    FixedText<kStoredPathSize> storedFileName{};
    TeamHeader header;
    std::vector<Player> players;
};

// The 80-byte path field: at most 79 bytes of `path` in Windows-1252, zero-filled.
FixedText<kStoredPathSize> storedPath(const std::string& path);

void writeTeamSection(ByteWriter& out, const Team& team);
// Reads one team's section. `whose` names the team in a reason ("the home
// team's"); on failure `problem` says what was wrong and the result is false.
bool readTeamSection(ByteReader& in, const std::string& whose, TeamSection& section,
                     std::string& problem);

std::vector<uint8_t> encodeTeamFile(const Team& team);
FileResult decodeTeamFile(std::span<const uint8_t> bytes, const std::string& path,
                          TeamSection& section);

// Reads header and roster into `team`, whose fileName becomes `path` (or the
// stored name when `path` is shorter than 2 characters); its pitcher and
// designated-hitter flag stay as they were. When the file cannot be opened
// only fileName changes; when it is refused, nothing does.
FileResult readTeamFile(Team& team, const std::string& path);

// Writes `team` to `path` safely: on failure the previous file stays.
FileResult writeTeamFile(const Team& team, const std::string& path);

// The largest file that can be a team file.
inline constexpr std::size_t kMaxTeamFileSize =
    kTeamFilePrefixSize + kPlayerRecordSize * kMaxRosterSize;
