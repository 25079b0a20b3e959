/*
 * Turns the stored game header into edit texts and back. headerRefusal is the strict reader: it
 * accepts a text only if the whole of it parses and its numbers are in range. applyHeaderTexts is
 * the lenient one and checks no ranges, so a caller that wants bad numbers kept out of the narrow
 * header fields has to ask headerRefusal first. Years are widened by fullYear when shown and
 * reduced by yearSince1900 when stored.
 */
#include "teams/game_header.h"

#include "data/cp1252.h"
#include "data/number_scan.h"

#include <string_view>
#include <vector>

namespace {

// 7 gives "07" and 12 gives "12"; a negative value gets no zero, so -1 gives "-1".
std::string twoDigits(int value) {
    return (value >= 0 && value <= 9 ? "0" : "") + std::to_string(value);
}

constexpr int kFirstFullYear = 1900;

// Files written before four-digit years were read kept them as typed.
int fullYear(int stored) {
    // A stored 98 gives 1998 and 126 gives 2026, while a stored 1998 is already full and is
    // returned unchanged.
    return stored >= kFirstFullYear ? stored : stored + kFirstFullYear;
}

// 2026 gives 126, and 98 stays 98. A typed 126 also stays 126, which fullYear shows as 2026.
int16_t yearSince1900(long typed) {
    return static_cast<int16_t>(typed >= kFirstFullYear ? typed - kFirstFullYear : typed);
}

// The digit count is kept because the value alone cannot tell "98" from "0098", which readableDate
// treats differently.
struct TypedNumber {
    int value;
    std::size_t digits;
};

// The numbers of `text` separated by `separator`, each of 1 to `digits`
// digits, with blanks around the whole only; empty unless there are exactly
// `count` of them.
std::optional<std::vector<TypedNumber>> strictNumbers(std::string_view text, char separator,
                                                      std::size_t count, std::size_t digits) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // The text holds at least one character that is not a blank here, so the last one is found too
    // and the length is at least 1.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::vector<TypedNumber> numbers;
    std::size_t pos = 0;
    while (numbers.size() < count) {
        // Each number after the first needs exactly one separator before it. "7 /4" fails on the
        // blank here, and "7/ 4" fails below because no digit follows the separator.
        if (!numbers.empty()) {
            if (pos >= text.size() || text[pos] != separator) {
                return std::nullopt;
            }
            ++pos;
        }
        TypedNumber number{0, 0};
        // The digit limit also keeps the value small enough for an int. A digit too many stays
        // unread and fails the next separator test or the final length test: with a limit of 2,
        // "123" stops before the 3.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' &&
               number.digits < digits) {
            number.value = number.value * 10 + (text[pos] - '0');
            ++number.digits;
            ++pos;
        }
        if (number.digits == 0) {
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    // Anything left over after the last number, such as a second separator, makes the whole text
    // unreadable.
    return pos == text.size() ? std::optional(numbers) : std::nullopt;
}

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; readableDate tests the month before it calls
// this. For February, 2000 gives 29 days and 1900 gives 28.
int daysIn(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// A year of four digits is the year itself; of fewer, years since 1900.
bool readableDate(std::string_view text) {
    const auto numbers = strictNumbers(text, '/', 3, 4);
    if (!numbers) {
        return false;
    }
    const int month = (*numbers)[0].value;
    const int day = (*numbers)[1].value;
    const TypedNumber year = (*numbers)[2];
    // "0098" is refused, because fullYear would turn its value into 1998 although four digits were
    // typed.
    if (year.digits == 4 && year.value < kFirstFullYear) {
        return false;
    }
    return month >= 1 && month <= 12 && day >= 1 && day <= daysIn(month, fullYear(year.value));
}

bool readableTime(std::string_view text) {
    const auto numbers = strictNumbers(text, ':', 2, 2);
    // Upper limits are enough: strictNumbers takes no sign, so neither number can be negative.
    return numbers && (*numbers)[0].value <= 23 && (*numbers)[1].value <= 59;
}

bool readableSeason(std::string_view text) {
    // With a count of 1 no separator is ever compared, so the '\0' has no effect. The limit of two
    // digits is what holds the season to 0 to 99.
    return strictNumbers(text, '\0', 1, 2).has_value();
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::string dateText(const GameInfo& info) {
    return std::to_string(info.dateMonth) + "/" + std::to_string(info.dateDay) + "/" +
           std::to_string(fullYear(info.dateYear));
}

std::string timeText(const GameInfo& info) {
    return twoDigits(info.timeHour) + ":" + twoDigits(info.timeMinute);
}

std::string seasonText(int16_t season, bool afterSpin) {
    std::string text = std::to_string(season);
    if (afterSpin && text.size() < 2) {
        text.insert(0, 2 - text.size(), ' ');
    }
    return text;
}

int16_t seasonUp(int16_t season) {
    return season == 99 ? 0 : static_cast<int16_t>(season + 1);
}

int16_t seasonDown(int16_t season) {
    return season == 0 ? 99 : static_cast<int16_t>(season - 1);
}

void dateToday(GameInfo& info, int year, int month, int day) {
    info.dateYear = static_cast<int16_t>(year - 1900);
    // The season is a two-digit year: from 2000 on, years since 1900 no
    // longer fit it (2026 would read 126, and its two-character edit would
    // store 12).
    info.season = static_cast<int16_t>(info.dateYear % 100);
    info.dateMonth = static_cast<uint8_t>(month);
    info.dateDay = static_cast<uint8_t>(day);
}

GameHeaderTexts headerTexts(const GameInfo& info) {
    GameHeaderTexts texts;
    texts.date = dateText(info);
    texts.time = timeText(info);
    texts.season = seasonText(info.season, false);
    texts.field = textOf(info.fieldName);
    for (std::size_t i = 0; i < texts.umpires.size(); ++i) {
        texts.umpires[i] = textOf(info.umpires[i]);
    }
    return texts;
}

void applyHeaderTexts(const GameHeaderTexts& texts, GameInfo& info) {
    // Starts from the stored season, which is what remains if the text yields no number. Date and
    // time below are seeded in the same way.
    long season[1] = {info.season};
    scanNumbers(texts.season, '\0', season);
    info.season = static_cast<int16_t>(season[0]);

    // Month, day, year is the order dateText writes. The year goes through yearSince1900 even when
    // it was not retyped, so a stored 1998 becomes 98.
    long date[3] = {info.dateMonth, info.dateDay, info.dateYear};
    scanNumbers(texts.date, '/', date);
    info.dateMonth = static_cast<uint8_t>(date[0]);
    info.dateDay = static_cast<uint8_t>(date[1]);
    info.dateYear = yearSince1900(date[2]);

    setText(info.fieldName, texts.field);
    for (std::size_t i = 0; i < texts.umpires.size(); ++i) {
        setText(info.umpires[i], texts.umpires[i]);
    }

    long time[2] = {info.timeHour, info.timeMinute};
    scanNumbers(texts.time, ':', time);
    info.timeHour = static_cast<int16_t>(time[0]);
    info.timeMinute = static_cast<int16_t>(time[1]);
}

std::optional<HeaderRefusal> headerRefusal(const GameHeaderTexts& texts) {
    // Only the first problem is reported, in the order date, time, season.
    if (!readableDate(texts.date)) {
        return HeaderRefusal{"Date Not Read",
                             "The date " + quoted(texts.date) +
                                 " cannot be read. Type the month, the day and the year, for "
                                 "example 7/4/2026."};
    }
    if (!readableTime(texts.time)) {
        return HeaderRefusal{"Time Not Read",
                             "The time " + quoted(texts.time) +
                                 " cannot be read. Type hours and minutes of a 24-hour clock, "
                                 "for example 19:05."};
    }
    if (!readableSeason(texts.season)) {
        return HeaderRefusal{"Season Not Read", "The season " + quoted(texts.season) +
                                                    " cannot be read. Type a number from 0 to 99."};
    }
    return std::nullopt;
}

std::string teamSummary(const Team& team, Side side) {
    const auto text = [](const PlayerName& field) { return utf8FromCp1252(textOf(field)); };
    std::string summary = "Name: " + text(team.header.name) +
                          "\nCoach: " + text(team.header.coach) +
                          "\nManager: " + text(team.header.manager) +
                          "\nBatters: " + std::to_string(team.header.batterCount);
    if (side == Side::Visitor) {
        summary += '\n';
    }
    return summary;
}
