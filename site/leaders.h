#pragma once

#include "site/site_season.h"

#include <string>
#include <vector>

// The league leaders of a season: AVG, HR, RBI and SB among the batters,
// ERA and SO among the pitchers. AVG asks 3.1 plate appearances for each
// game the player's club played, ERA an inning pitched for each: the
// qualifying minimums of the major leagues, stated with the list.
struct Leader {
    std::string player;
    std::string club;
    std::string value; // as the tables show it: ".342", "31", "2.45"
};

struct LeaderList {
    std::string category;  // "AVG", "HR", ...
    std::string qualifies; // "3.1 plate appearances a club game", or empty
    std::vector<Leader> leaders;
};

// The first `count` of each list, ties at the cut included.
std::vector<LeaderList> leadersOf(const Season& season, std::size_t count = 5);
