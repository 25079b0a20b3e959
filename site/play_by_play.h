#pragma once

#include "data/game_document.h"

#include <string>
#include <vector>

// A game told inning by inning in words, as a paper's account of it runs:
// "Cain singles to center; Yelich strikes out swinging; Braun homers to
// left, Cain scores". Texts are in the game file's code page.
//
// The records keep where each runner ended and how he got there, not during
// whose turn at bat: a runner's out is told in the turn TurnsOfOuts gives
// it, and a run in the turn of the first batter after him who drove runs in
// (a home run's batter scores himself), else of the first who put the ball in
// play or reached, else at the end of the half.
struct HalfInning {
    int inning = 0; // from 0
    bool top = true;
    std::vector<std::string> plays;
    int runs = 0;
};

std::vector<HalfInning> playByPlay(const GameDocument& game);
