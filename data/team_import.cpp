#include "data/team_import.h"

#include "data/cp1252.h"
#include "data/file_access.h"
#include "data/number_scan.h"

#include <optional>
#include <vector>

namespace {

// Header lines are read 25 characters at a time and player lines 79, line
// end included; a longer line is cut and its rest read as the next line.
constexpr std::size_t kHeaderLineLength = 25;
constexpr std::size_t kPlayerLineLength = 79;
// The comma after a name must come within its first 25 characters.
constexpr std::size_t kMaxNameLength = 24;
// An import file is a typed roster: a few kilobytes. Anything this large is not one.
constexpr std::size_t kMaxImportFileSize = 4u * 1024u * 1024u;

// The text in Windows-1252 with "\n" line ends, or the number of the first
// line holding a character that a team file cannot store.
struct StoredText {
    std::string bytes;
    int badLine = 0;
};

StoredText toStoredText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const bool isUtf8 = isValidUtf8(text);
    StoredText stored;
    int lineNumber = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(start, end - start);
        std::string converted;
        if (isUtf8) {
            const auto bytes = cp1252FromUtf8(line);
            if (!bytes) {
                stored.badLine = lineNumber;
                return stored;
            }
            converted = *bytes;
        } else {
            converted = std::string(line);
        }
        // Text mode: a "\r\n" line end reads as "\n".
        if (converted.size() >= 2 && converted.ends_with("\r\n")) {
            converted.erase(converted.size() - 2, 1);
        }
        stored.bytes += converted;
        start = end;
        ++lineNumber;
    }
    return stored;
}

// Reads the text as a C stream's line reads would: at most `limit`
// characters, stopping after a line end.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    int lineNumber() const { return m_lineNumber; }

    // The next piece, without its line end. A piece cut at `limit` loses its
    // last character, which stood where the line end would be.
    std::string next(std::size_t limit) {
        m_lineNumber = m_physicalLine;
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_pos - start < limit) {
            if (m_text[m_pos++] == '\n') {
                ++m_physicalLine;
                return std::string(m_text.substr(start, m_pos - start - 1));
            }
        }
        std::string piece(m_text.substr(start, m_pos - start));
        if (piece.size() == limit) {
            piece.pop_back();
        }
        return piece;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_physicalLine = 1;
    int m_lineNumber = 1;
};

TeamImport abandon(int lineNumber, std::string reason) {
    TeamImport result;
    result.lineNumber = lineNumber;
    result.reason = std::move(reason);
    return result;
}

} // namespace

TeamImport importTeamText(std::string_view text) {
    const StoredText stored = toStoredText(text);
    if (stored.badLine != 0) {
        return abandon(stored.badLine, "it holds a character that a team file cannot store");
    }

    Team team;
    team.header.batterCount = 0;
    LineReader lines(stored.bytes);
    setText(team.header.name, lines.next(kHeaderLineLength));
    setText(team.header.coach, lines.next(kHeaderLineLength));
    setText(team.header.manager, lines.next(kHeaderLineLength));

    while (!lines.atEnd()) {
        const std::string line = lines.next(kPlayerLineLength);
        const int number = lines.lineNumber();
        // A blank line (often the last one of a file) holds no player.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        const auto comma = line.find(',');
        if (comma == std::string::npos || comma > kMaxNameLength) {
            return abandon(number,
                           "no comma ends the player's name within its first 25 characters");
        }
        // Values missing at the end of the line stay 0.
        long numbers[3] = {0, 0, 0};
        scanNumbers(std::string_view(line).substr(comma + 1), ',', numbers);
        const auto [position, battingOrder, uniformNumber] = numbers;
        if (position < 0 || position >= kPositionCodeCount) {
            return abandon(number,
                           "the position " + std::to_string(position) + " is not one of 0 to 13");
        }
        if (battingOrder < 0 || battingOrder > 20) {
            return abandon(number, "the batting order " + std::to_string(battingOrder) +
                                       " is not one of 0 to 20");
        }
        if (uniformNumber < -1 || uniformNumber > 99) {
            return abandon(number, "the uniform number " + std::to_string(uniformNumber) +
                                       " is not one of -1 (for 00) to 99");
        }
        if (team.players.size() >= kMaxRosterSize) {
            return abandon(number,
                           "a roster holds at most " + std::to_string(kMaxRosterSize) + " players");
        }
        Player player;
        setText(player.name, line.substr(0, comma));
        player.position = static_cast<PositionCode>(position);
        player.battingOrder = static_cast<int16_t>(battingOrder);
        player.uniformNumber = static_cast<int16_t>(uniformNumber);
        team.addPlayer(player);
        if (player.battingOrder > 0) {
            ++team.header.batterCount;
        }
    }

    TeamImport result;
    result.ok = true;
    result.team = std::move(team);
    return result;
}

TeamImport importTeamFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    const auto read = readWholeFile(path, kMaxImportFileSize, "roster text file", bytes);
    if (!read) {
        return abandon(0, read.reason());
    }
    return importTeamText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
