#pragma once

#include "data/game_document.h"

#include <string>
#include <vector>

// The texts of the printouts, as plain bytes (Windows-1252 names).

// A stored year (years since 1900) as the four-digit year it stands for.
int fourDigitYear(int storedYear);
// "%d/%d/%d": month, day, four-digit year.
std::string printedDate(int month, int day, int fourDigitYear);
// "Date, Time: 6/15/2019, 7:05" from the game header.
std::string gameDateLine(const GameInfo& info);

// One player line of the sheet's table, one text per tab stop: " 7" (" 00"
// for -1), the name, the short position right-aligned in three characters
// (" SS", "  P") and, for a substitute, the inning he
// came in (" %2d", 1-based).
struct PlayerLineTexts {
    std::string number;
    std::string name;
    std::string position;
    std::string entryInning;
};
PlayerLineTexts playerLineTexts(const Player& player, bool substitute);

// A list of game files as the printouts write it: each path but the last
// followed by ", ", a new line after every third path.
std::vector<std::string> fileListLines(const std::vector<std::string>& paths);
