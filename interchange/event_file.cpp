/*
 * Turns the text of an event file into games, one line at a time: a line is split into fields, an
 * id record opens a game, and the records after it are filed under that game until the next id
 * record. Whole-text and stream reading share this path, since readEventFile runs an
 * EventFileReader over a copy of its text. A fault inside a game stays in that game's error and
 * reading goes on with the next; a file that does not begin with an id record stops the reader for
 * good.
 */
#include "interchange/event_file.h"

#include "data/cp1252.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace {

// The number must fill the whole text, so "3x" and " 3" are refused. On false `value` may still
// have changed: "3x" leaves 3 in it.
bool readInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string at(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

} // namespace

const std::string& EventRecord::field(std::size_t index) const {
    // Static, so that the reference handed out for a missing field stays valid after the call.
    static const std::string none;
    return index < fields.size() ? fields[index] : none;
}

std::string EventGame::infoValue(const std::string& key) const {
    const auto found = info.find(key);
    return found == info.end() ? std::string() : found->second;
}

int EventGame::infoLine(const std::string& key) const {
    const auto found = infoLines.find(key);
    return found == infoLines.end() ? line : found->second;
}

// The lines are views into `text`, which must outlive them. Empty lines are kept, so a line's
// index plus one is its number: "a\n\nb\n" gives "a", "" and "b", with nothing added for the final
// line end.
std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitRecord(std::string_view line) {
    // Starting with one empty field keeps EventRecord::kind() valid whatever the line holds.
    // "a,,b" gives three fields, the middle one empty.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        // A quote switches the state wherever it stands and is dropped. One that is never closed
        // makes the remaining commas of the line part of the field.
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string quotedText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown = "'";
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The first byte tells how long its UTF-8 sequence should be. A stray continuation byte
        // (0x80 to 0xBF) gets 2 here and is then turned down by the validity check.
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        const bool control = byte < 0x20 || byte == 0x7F;
        if (control || at + length > text.size() || !isValidUtf8(text.substr(at, length))) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
            // Moves on by this one byte, so the bytes after a broken sequence are looked at
            // afresh: a lone E9 before "ab" shows as \xE9ab.
            length = 1;
        } else {
            shown += text.substr(at, length);
        }
        at += length;
    }
    return shown + "'";
}

// Line, id and name are stored before the checks, so a refused record leaves `player` partly
// filled. The ranges matter beyond the message: startingLineupFault uses team, slot and position
// as array indexes.
bool readEventPlayer(const EventRecord& record, EventPlayer& player, std::string& whyNot) {
    if (record.fields.size() < 6) {
        whyNot = "it has " + std::to_string(record.fields.size()) + " fields, not 6";
        return false;
    }
    player.line = record.line;
    player.id = record.fields[1];
    player.name = record.fields[2];
    auto within = [&record, &whyNot](std::size_t field, int& value, int low, int high,
                                     const char* what) {
        if (readInt(record.fields[field], value) && value >= low && value <= high) {
            return true;
        }
        whyNot = std::string("the ") + what + " " + quotedText(record.fields[field]) + " is not " +
                 std::to_string(low) + " to " + std::to_string(high);
        return false;
    };
    if (player.id.empty()) {
        whyNot = "it names no player id";
        return false;
    }
    // The chain stops at the first field out of range, so `whyNot` speaks of that one: team 2
    // gives "the team '2' is not 0 to 1".
    return within(3, player.team, 0, 1, "team") && within(4, player.slot, 0, 9, "batting place") &&
           within(5, player.position, 1, 12, "position");
}

bool readEventPlayer(const EventRecord& record, EventPlayer& player) {
    std::string whyNot;
    return readEventPlayer(record, player, whyNot);
}

namespace {

// A game begun by its id record.
EventGame gameOf(const EventRecord& idRecord) {
    EventGame game;
    game.id = idRecord.field(1);
    game.line = idRecord.line;
    // The id names the game's file: letters and digits only, so that no id
    // can reach outside the folder the games go to.
    const bool plain = std::all_of(game.id.begin(), game.id.end(), [](char c) {
        // The cast is needed because isalnum is undefined for a negative char, which a byte above
        // 0x7F may be.
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (game.id.empty() || game.id.size() > 32 || !plain) {
        game.error = at(idRecord.line, quotedText(game.id) + " is not a game id");
    }
    return game;
}

// One record of the game after its id record.
void addRecord(EventGame& game, EventRecord&& record) {
    // The first fault is the one kept. Later records of the game are still read from the file but
    // dropped here, up to the next id record.
    if (!game.error.empty()) {
        return;
    }
    const std::string& kind = record.kind();
    if (kind == "version") {
        return;
    }
    if (kind == "info") {
        // A repeated key replaces both the value and its line, so infoLine points at the record
        // whose value is used.
        game.info[record.field(1)] = record.field(2);
        game.infoLines[record.field(1)] = record.line;
    } else if (kind == "start") {
        EventPlayer player;
        const bool played =
            std::any_of(game.events.begin(), game.events.end(),
                        [](const EventRecord& event) { return event.kind() == "play"; });
        // A sub or com record does not close the lineups; a play does.
        if (played) {
            game.error = at(record.line, "a start record after the first play");
        } else if (std::string whyNot; !readEventPlayer(record, player, whyNot)) {
            game.error = at(record.line, "a start record that cannot be read: " + whyNot);
        } else {
            game.starters.push_back(player);
        }
    } else if (kind == "play" || kind == "sub" || kind == "com" || kind == "data" ||
               kind.ends_with("adj")) {
        // `kind` refers into `record`, so it must not be used after this move.
        game.events.push_back(std::move(record));
    } else {
        game.error = at(record.line, quotedText(kind) + " is not a record of an event file");
    }
}

// The lines of an event file: without their line ends (LF or CR LF) and
// without the byte-order mark that editors saving UTF-8 may begin it with.
bool readLine(std::istream& in, int& lineNumber, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    // Blank lines count too, which keeps the numbers in messages equal to those of the file. The
    // caller starts the count at 0.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // Left in place, the mark would become part of the first field, and the file would be refused
    // for not beginning with an id record.
    if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) {
        line.erase(0, 3);
    }
    return true;
}

constexpr const char* kNoIdFirst = "not an event file (it does not begin with an id record)";
constexpr const char* kNoGame = "not an event file (no game in it)";

} // namespace

bool EventFileReader::next(EventGame& game) {
    if (!m_error.empty()) {
        return false;
    }
    std::optional<EventGame> reading;
    if (m_nextId) {
        reading = gameOf(*m_nextId);
        m_nextId.reset();
    }
    std::string line;
    while (readLine(m_in, m_lineNumber, line)) {
        if (line.empty()) {
            continue;
        }
        EventRecord record{m_lineNumber, splitRecord(line)};
        if (record.kind() == "id") {
            if (reading) {
                // The end of a game shows only when the next id record has been read, so that
                // record is kept to open the game of the following call.
                m_nextId = std::move(record);
                break;
            }
            reading = gameOf(record);
            continue;
        }
        if (!reading) {
            m_error = at(m_lineNumber, kNoIdFirst);
            return false;
        }
        addRecord(*reading, std::move(record));
    }
    if (!reading) {
        // Running out of lines is the normal end once a game has been given out, and an error when
        // there was none.
        if (!m_anyGame) {
            m_error = kNoGame;
        }
        return false;
    }
    m_anyGame = true;
    game = std::move(*reading);
    return true;
}

EventFile readEventFile(std::string_view text) {
    std::istringstream in{std::string(text)};
    EventFileReader reader(in);
    EventFile file;
    // Each successful call assigns a whole new game, so moving the last one out leaves nothing
    // behind in the next.
    for (EventGame game; reader.next(game);) {
        file.games.push_back(std::move(game));
    }
    file.error = reader.error();
    return file;
}

std::vector<std::string> eventGameIds(std::istream& in) {
    std::vector<std::string> ids;
    int lineNumber = 0;
    for (std::string line; readLine(in, lineNumber, line);) {
        if (line.empty()) {
            continue;
        }
        // Only a line that begins so can hold a first field that reads "id".
        const auto fields = line.starts_with('i') || line.starts_with('"')
                                ? splitRecord(line)
                                : std::vector<std::string>{};
        if (!fields.empty() && fields.front() == "id") {
            // Ids are listed unchecked, so a game that gameOf marks with an error is listed too.
            ids.push_back(fields.size() > 1 ? fields[1] : std::string());
        } else if (ids.empty()) {
            return {};
        }
    }
    return ids;
}
