#pragma once

#include "box/box_score.h"
#include "data/game_document.h"
#include "stats/stats_context.h"

#include <string>
#include <vector>

// A season as the league pages show it: every readable game with its box
// score, and every club's season statistics, from one list of game files.

struct SeasonGame {
    std::string file; // as given
    GameDocument game;
    BoxScore box;
    std::string page; // its page's file name, of the site's own making
    // A game counts in the standings once it is over: its pitchers of
    // record are named, or it went its regulation length with a winner.
    bool final = false;
};

struct Season {
    std::vector<SeasonGame> games;   // in the order given
    std::vector<StatsContext> clubs; // in the order the games first meet them
    std::vector<std::string> unreadFiles;
};

// Reads the games (each file once, however it is named) and adds them up.
Season readSeason(const std::vector<std::string>& gameFiles);

// The same with `scored`, the game being scored as it stands, in place of
// what its file `scoredFile` of the list holds.
Season readSeason(const std::vector<std::string>& gameFiles, const std::string& scoredFile,
                  const GameDocument& scored);

// The games in date order, the latest first; games of one day by start time.
std::vector<const SeasonGame*> latestFirst(const Season& season);
