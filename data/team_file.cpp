/*
 * Stores a team as a path field, a header, a count and that many player records, and reads it back
 * with a reason for each refusal. Reading passes from the whole file through decodeTeamFile to
 * readTeamSection, and the caller's team receives header and roster only after every step has
 * succeeded.
 */
#include "data/team_file.h"

#include "data/cp1252.h"
#include "data/file_access.h"
#include "data/record_codec.h"

FixedText<kStoredPathSize> storedPath(const std::string& path) {
    return makeText<kStoredPathSize>(cp1252FromUtf8Lossy(path));
}

void writeTeamSection(ByteWriter& out, const Team& team) {
    out.bytes(storedPath(team.fileName));
    writeTeamHeader(out, team.header);
    out.i16(team.playerCount());
    for (const auto& player : team.players) {
        writePlayer(out, player);
    }
}

bool readTeamSection(ByteReader& in, const std::string& whose, TeamSection& section,
                     std::string& problem) {
    in.bytes(section.storedFileName);
    section.header = readTeamHeader(in);
    // Checked before going on, so the reason names the part where the data ran out.
    if (in.failed()) {
        problem = "ends inside " + whose + " header";
        return false;
    }
    const int16_t count = in.i16();
    if (in.failed()) {
        problem = "ends before " + whose + " player count";
        return false;
    }
    if (count < 0) {
        problem =
            "gives " + whose + " roster a negative player count (" + std::to_string(count) + ")";
        return false;
    }
    // Tested before memory is reserved: a count of 32767 needs 1146845 bytes of records, and a
    // short file claiming it is refused here. It also means the loop below has data for each
    // player.
    if (!in.holds(static_cast<std::size_t>(count), kPlayerRecordSize)) {
        problem = "ends inside " + whose + " roster";
        return false;
    }
    section.players.clear();
    section.players.reserve(static_cast<std::size_t>(count));
    for (int16_t i = 0; i < count; ++i) {
        section.players.push_back(readPlayer(in));
        // Stops at the first faulty record, counted from 1 for the reader of the message. The
        // section is then partly filled and must not be used.
        if (const auto fault = playerRecordFault(section.players.back())) {
            problem = "is damaged: " + whose + " player " + std::to_string(i + 1) + " " + *fault;
            return false;
        }
    }
    return true;
}

std::vector<uint8_t> encodeTeamFile(const Team& team) {
    ByteWriter out;
    writeTeamSection(out, team);
    return out.data();
}

FileResult decodeTeamFile(std::span<const uint8_t> bytes, const std::string& path,
                          TeamSection& section) {
    ByteReader in(bytes);
    // Read into a local section and moved out only on success, so a refused file leaves the
    // caller's section unchanged.
    TeamSection read;
    std::string problem;
    if (!readTeamSection(in, "the team's", read, problem)) {
        return FileResult::failure(FileResult::Status::Refused,
                                   "The team file " + path + " " + problem + ".");
    }
    section = std::move(read);
    return FileResult::success();
}

FileResult readTeamFile(Team& team, const std::string& path) {
    std::vector<uint8_t> bytes;
    auto result = readWholeFile(path, kMaxTeamFileSize, "team file", bytes);
    if (result.status() == FileResult::Status::Missing ||
        result.status() == FileResult::Status::CannotOpen) {
        // The name is taken over even though nothing was read, but not for other failures, such as
        // a refused file.
        team.fileName = path;
    }
    if (!result) {
        return result;
    }
    TeamSection section;
    result = decodeTeamFile(bytes, path, section);
    if (!result) {
        return result;
    }
    team.fileName = path.size() < 2 ? utf8FromCp1252(textOf(section.storedFileName)) : path;
    team.header = section.header;
    team.players = std::move(section.players);
    return FileResult::success();
}

FileResult writeTeamFile(const Team& team, const std::string& path) {
    // Must come before encoding, because playerCount() narrows to 16 bits: 32768 players would be
    // stored as -32768, a count readTeamSection refuses.
    if (team.players.size() > static_cast<std::size_t>(kMaxRosterSize)) {
        return FileResult::failure(FileResult::Status::WriteFailed,
                                   "Could not save " + path + ": its roster holds " +
                                       std::to_string(team.players.size()) +
                                       " players, more than a team file can count (" +
                                       std::to_string(kMaxRosterSize) + ").");
    }
    return saveFileSafely(path, encodeTeamFile(team));
}
