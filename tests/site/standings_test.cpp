#include "site/standings.h"

#include <gtest/gtest.h>

namespace {

SeasonGame finished(const std::string& visitors, int visitorRuns, const std::string& home,
                    int homeRuns, int day) {
    SeasonGame game;
    game.box.visitor.name = visitors;
    game.box.home.name = home;
    game.box.visitor.R = visitorRuns;
    game.box.home.R = homeRuns;
    game.box.year = 2026;
    game.box.month = 5;
    game.box.day = day;
    game.final = true;
    return game;
}

// A club met only twice can head the shares; games behind still count from
// the club the most games over .500, so no club stands ahead of the leader.
TEST(Standings, GamesBehindCountFromTheClubMostGamesOverFiveHundred) {
    Season season;
    for (int day = 1; day <= 8; ++day) {
        const bool astrosWin = day > 2;
        season.games.push_back(
            finished("Rangers", astrosWin ? 1 : 5, "Astros", astrosWin ? 4 : 2, day));
    }
    season.games.push_back(finished("Pirates", 3, "Rangers", 2, 9));
    season.games.push_back(finished("Pirates", 7, "Rangers", 0, 10));
    std::vector<std::string> rows;
    for (const Standing& s : standingsOf(season)) {
        rows.push_back(s.club + " " + std::to_string(s.W) + "-" + std::to_string(s.L) + " " +
                       s.pct() + " " + s.behind());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Pirates 2-0 1.000 1", "Astros 6-2 .750 -",
                                              "Rangers 2-8 .200 5"}));
}

} // namespace
