#pragma once

#include "site/site_season.h"

#include <string>
#include <vector>

// The standings of every club of a season's finished games: won and lost,
// the winning share, games behind the leader, runs for and against, the last
// ten and the streak. Clubs are ordered by their share, then by wins; games
// behind are counted from the club the most games over .500.
struct Standing {
    std::string club;
    int W = 0, L = 0, RF = 0, RA = 0;
    std::string results; // 'W' and 'L' in date order, oldest first
    double gamesBehind = 0;

    std::string pct() const;     // ".600", "1.000"
    std::string lastTen() const; // "7-3"
    std::string streak() const;  // "W3", "L1", "" before any game
    std::string behind() const;  // "-" for the leader, "2.5"
};

std::vector<Standing> standingsOf(const Season& season);
