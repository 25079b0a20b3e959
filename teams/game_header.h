#pragma once

#include "data/game_document.h"

#include <array>
#include <optional>
#include <string>

// How the game setup shows and reads back the game header. The Edit Game
// dialog refuses a date, time or season it cannot read (headerRefusal);
// kvbtool's lenient reading keeps, for numbers that do not parse, their
// previous values (applyHeaderTexts).

// "6/15/1998": month, day and the four-digit year (the file keeps years
// since 1900).
std::string dateText(const GameInfo& info);
// "07:05": two digits for an hour or minute of 0 to 9, otherwise as is.
std::string timeText(const GameInfo& info);
// "98"; after a spin button " 0" (a blank before a single digit).
std::string seasonText(int16_t season, bool afterSpin);

// The season spin buttons wrap around: up from 99 gives 0, down from 0 gives 99.
int16_t seasonUp(int16_t season);
int16_t seasonDown(int16_t season);

// A new game is dated today: the year is stored as years since 1900, the
// season as its last two digits.
void dateToday(GameInfo& info, int year, int month, int day);

// The texts of the game setup's edits, in Windows-1252 (the dialog refuses
// characters that have no byte there).
struct GameHeaderTexts {
    std::string date;
    std::string time;
    std::string season;
    std::string field;
    std::array<std::string, 4> umpires;
};

GameHeaderTexts headerTexts(const GameInfo& info);
// Parses the texts back into `info`: season "%d", date "%d/%d/%d" (month and
// day kept as bytes; a year from 1900 on is a four-digit year, any other
// years since 1900), time "%d:%d", field and umpires at most 24 characters.
void applyHeaderTexts(const GameHeaderTexts& texts, GameInfo& info);

// Why the date, time or season of `texts` cannot be stored, naming the
// field: a date is month/day/year of the calendar with a year of two digits
// (since 1900) or four (from 1900); a time hours:minutes of a 24-hour
// clock; a season a number from 0 to 99. Empty when all three can be read.
struct HeaderRefusal {
    std::string caption;
    std::string message;
};
std::optional<HeaderRefusal> headerRefusal(const GameHeaderTexts& texts);

// "Name: %s\nCoach: %s\nManager: %s\nBatters: %d", with a last line break
// for the visiting team; UTF-8.
std::string teamSummary(const Team& team, Side side);
