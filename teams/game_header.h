#pragma once

#include "data/game_document.h"

#include <array>
#include <string>

// How the game setup shows and reads back the game header. Numbers that do
// not parse keep their previous values; there is no range check (a month of
// 13 is stored as typed), as scorers fix such slips in the edit itself.

// "6/15/98": month, day and year as stored (years since 1900).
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
// day kept as bytes), time "%d:%d", field and umpires at most 24 characters.
void applyHeaderTexts(const GameHeaderTexts& texts, GameInfo& info);

// "Name: %s\nCoach: %s\nManager: %s\nBatters: %d", with a last line break
// for the visiting team; UTF-8.
std::string teamSummary(const Team& team, Side side);
