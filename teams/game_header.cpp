#include "teams/game_header.h"

#include "data/cp1252.h"
#include "data/number_scan.h"

namespace {

std::string twoDigits(int value) {
    return (value >= 0 && value <= 9 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string dateText(const GameInfo& info) {
    return std::to_string(info.dateMonth) + "/" + std::to_string(info.dateDay) + "/" +
           std::to_string(info.dateYear);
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
    long season[1] = {info.season};
    scanNumbers(texts.season, '\0', season);
    info.season = static_cast<int16_t>(season[0]);

    long date[3] = {info.dateMonth, info.dateDay, info.dateYear};
    scanNumbers(texts.date, '/', date);
    info.dateMonth = static_cast<uint8_t>(date[0]);
    info.dateDay = static_cast<uint8_t>(date[1]);
    info.dateYear = static_cast<int16_t>(date[2]);

    setText(info.fieldName, texts.field);
    for (std::size_t i = 0; i < texts.umpires.size(); ++i) {
        setText(info.umpires[i], texts.umpires[i]);
    }

    long time[2] = {info.timeHour, info.timeMinute};
    scanNumbers(texts.time, ':', time);
    info.timeHour = static_cast<int16_t>(time[0]);
    info.timeMinute = static_cast<int16_t>(time[1]);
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
