/*
 * Turns game data into the strings the printouts draw, working from the arguments alone and
 * keeping no state.
 */
#include "printing/sheet_texts.h"

#include <cstdio>

namespace {

// The pattern must contain exactly one int conversion; a result longer than 31 characters is cut
// off.
std::string format(const char* pattern, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

} // namespace

// 119 gives 2019 and 2019 stays 2019.
int fourDigitYear(int storedYear) {
    // Files keep years since 1900; a year already written out in full is
    // taken as it is.
    return storedYear >= 1900 ? storedYear : 1900 + storedYear;
}

std::string printedDate(int month, int day, int year) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string gameDateLine(const GameInfo& info) {
    return "Date, Time: " +
           printedDate(info.dateMonth, info.dateDay, fourDigitYear(info.dateYear)) + ", " +
           std::to_string(info.timeHour) + ":" + format("%02d", info.timeMinute);
}

PlayerLineTexts playerLineTexts(const Player& player, bool substitute) {
    PlayerLineTexts texts;
    texts.number = " " + uniformText(player.uniformNumber);
    texts.name = textOf(player.name);
    // "%3s": the short position right-aligned in three characters.
    const std::string_view position = positionShortName(player.position);
    // The size test keeps the unsigned subtraction from wrapping to a huge count when a name is
    // longer than three characters.
    texts.position =
        std::string(position.size() < 3 ? 3 - position.size() : 0, ' ') + std::string(position);
    if (substitute) {
        // The stored inning counts from 0, so 0 prints as "  1" and 9 as " 10". A starter's text
        // stays empty.
        texts.entryInning = format(" %2d", player.entryInning + 1);
    }
    return texts;
}

std::vector<std::string> fileListLines(const std::vector<std::string>& paths) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Index 0 opens the first line, so back() is valid below. Four paths give "a, b, c, " and
        // "d"; an empty list gives no lines.
        if (i % 3 == 0) {
            lines.emplace_back();
        }
        lines.back() += paths[i];
        if (i + 1 < paths.size()) {
            lines.back() += ", ";
        }
    }
    return lines;
}
