#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of a Retrosheet event file, split into games. A record is one
// line of comma-separated fields ("play,3,1,judga001,32,CBBSBFX,S4/G"); a
// quoted field may hold commas. Nothing here knows what a play means.

struct EventRecord {
    int line = 0; // 1-based line number in the file
    std::vector<std::string> fields;

    const std::string& kind() const { return fields.front(); }
    // The field at `index`, or an empty text when the record is shorter.
    const std::string& field(std::size_t index) const;
};

// A player named on a start or sub record.
struct EventPlayer {
    int line = 0; // the record's line
    std::string id;
    std::string name;
    int team = 0;     // 0 visitors, 1 home
    int slot = 0;     // batting order 1..9, 0 when he does not bat (pitcher with DH)
    int position = 0; // 1..9 fielding, 10 designated hitter, 11 pinch hitter, 12 pinch runner
};

struct EventGame {
    std::string id; // letters and digits only: it names the game's file
    int line = 0;   // the id record's line
    std::map<std::string, std::string> info;
    std::map<std::string, int> infoLines; // the line of each info record
    std::vector<EventPlayer> starters;
    // Everything after the starting lineups, in file order: play, sub, com,
    // data and adjustment records.
    std::vector<EventRecord> events;
    // Set when the game's records cannot be read: "line 12: ...".
    std::string error;

    std::string infoValue(const std::string& key) const;
    // The line of the info record of `key`; the id record's when there is none.
    int infoLine(const std::string& key) const;
};

struct EventFile {
    std::vector<EventGame> games;
    // Set when the text is not an event file at all.
    std::string error;
};

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string_view> textLines(std::string_view text);

// Splits one line into fields; quotes around a field are removed.
std::vector<std::string> splitRecord(std::string_view line);

// A text of the file in quotes as a message shows it ("'Jos\xE9'"): a
// control character or a byte that is not part of UTF-8 text is written as
// \xNN, so that a refusal is one readable line whatever the file holds.
std::string quotedText(std::string_view text);

// Reads the whole text of an event file. A game whose records are out of
// place (a start record after the first play, a start or sub record with
// too few fields) carries its error and the other games are still read.
EventFile readEventFile(std::string_view text);

// Reads an event file from a stream one game at a time, as readEventFile
// reads it whole: what it holds is the game being read, never the file, so
// a file of any length is read in the memory of its longest game.
class EventFileReader {
public:
    explicit EventFileReader(std::istream& in) : m_in(in) {}

    // The next game; false once the file has no more, or when it turns out
    // not to be an event file (error() then says why, as EventFile::error).
    bool next(EventGame& game);
    const std::string& error() const { return m_error; }

private:
    std::istream& m_in;
    int m_lineNumber = 0;
    std::optional<EventRecord> m_nextId; // the id record of the game after
    bool m_anyGame = false;
    std::string m_error;
};

// The ids of the games of an event file, in order, as EventFileReader would
// read them, without reading their records; none when the file is no event
// file.
std::vector<std::string> eventGameIds(std::istream& in);

// The player of a start or sub record; false with `whyNot` ("the position
// '14' is not 1 to 12") when its fields are not one.
bool readEventPlayer(const EventRecord& record, EventPlayer& player, std::string& whyNot);
bool readEventPlayer(const EventRecord& record, EventPlayer& player);
