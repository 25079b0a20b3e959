#pragma once

#include "interchange/event_file.h"
#include "interchange/play_text.h"

#include <cstdio>
#include <string>

// What the readers of an event file refuse in an exported one, record by
// record: the text is not an event file, it holds other than `games` games,
// a game's records are out of place, its date or start time is none a
// calendar or a clock has, a start or sub record cannot be read, a play
// cannot be read. Empty when every record reads.
inline std::string eventFileFault(const std::string& text, std::size_t games) {
    const EventFile file = readEventFile(text);
    if (!file.error.empty()) {
        return file.error;
    }
    if (file.games.size() != games) {
        return std::to_string(file.games.size()) + " games";
    }
    for (const EventGame& game : file.games) {
        if (!game.error.empty()) {
            return game.error;
        }
        int year = 0, month = 0, day = 0, hour = 0, minute = 0;
        char half = ' ';
        const std::string date = game.infoValue("date");
        if (date.size() != 10 ||
            std::sscanf(date.c_str(), "%4d/%2d/%2d", &year, &month, &day) != 3 || month < 1 ||
            month > 12 || day < 1 || day > 31) {
            return "the date " + date;
        }
        const std::string time = game.infoValue("starttime");
        if (std::sscanf(time.c_str(), "%2d:%2d%cM", &hour, &minute, &half) != 3 || hour < 0 ||
            hour > 12 || minute < 0 || minute > 59 || (half != 'A' && half != 'P')) {
            return "the start time " + time;
        }
        for (const EventRecord& record : game.events) {
            const std::string where = "line " + std::to_string(record.line) + ": ";
            EventPlayer player;
            if (record.kind() == "sub" && !readEventPlayer(record, player)) {
                return where + "a sub record that cannot be read";
            }
            std::string error;
            if (record.kind() == "play" &&
                (record.fields.size() != 7 || !parsePlay(record.field(6), error))) {
                return where + "the play '" + record.field(6) + "' cannot be read " + error;
            }
        }
    }
    return {};
}
