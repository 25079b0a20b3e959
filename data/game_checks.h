#pragma once

#include "data/game_file.h"

#include <optional>
#include <string>

// The scoring engine trusts the scoring state of a game it resumes: it
// indexes the inning table with the inning of every at-bat, the bases of an
// at-bat with where its runner stands, an at-bat array with the bounds of
// each half. A game file comes from anywhere, so before its document is
// handed over every such value is checked against what the program itself
// can make.

// Empty when every index and bound of `contents` (read with its scoring
// state) holds; otherwise why not, naming the field: "the visitors' at-bat
// 12 is in inning 0, which no game has".
std::optional<std::string> scoringStateFault(const GameFileContents& contents);

// The batting-order slots a player can hold (0 = the bench).
inline constexpr int16_t kMaxBattingSlot = 20;
