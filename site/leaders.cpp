/*
 * Ranks a season's batters and pitchers in six categories. leadersOf goes through each club's
 * batting and pitching rows, passes over the totals row, and files a player as a candidate
 * wherever he has a count above zero or enough playing time. listOf then sorts one category's
 * candidates, cuts them at the count and turns them into leaders. A candidate carries both the
 * number it is ranked by and the text it is shown as.
 */
#include "site/leaders.h"

#include "stats/stats_columns.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Candidate {
    std::string player;
    std::string club;
    double value = 0;
    std::string shown;
};

// Goes by the club's name in the box score, home or visiting. A game in progress counts like a
// finished one, so it raises the minimums too.
int clubGames(const Season& season, const std::string& club) {
    return static_cast<int>(
        std::count_if(season.games.begin(), season.games.end(), [&](const SeasonGame& g) {
            return g.box.visitor.name == club || g.box.home.name == club;
        }));
}

LeaderList listOf(std::string category, std::string qualifies, std::vector<Candidate> candidates,
                  bool lowestFirst, std::size_t count) {
    // Stable, so that equal values keep the order in which the clubs and their rows were read.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Candidate& a, const Candidate& b) {
                         return lowestFirst ? a.value < b.value : a.value > b.value;
                     });
    LeaderList list{std::move(category), std::move(qualifies), {}};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // With a count of 5 and the values 9, 8, 7, 6, 6, 6, 4 the sixth equals the fifth and
        // stays; the seventh ends the list.
        if (i >= count && candidates[i].value != candidates[count - 1].value) {
            break;
        }
        list.leaders.push_back({candidates[i].player, candidates[i].club, candidates[i].shown});
    }
    return list;
}

} // namespace

std::vector<LeaderList> leadersOf(const Season& season, std::size_t count) {
    std::vector<Candidate> average, homeRuns, runsBattedIn, steals, era, strikeouts;
    for (const StatsContext& club : season.clubs) {
        const std::string clubName = textOf(club.teamName);
        const int games = clubGames(season, clubName);
        for (const BattingStats& row : club.batting) {
            const std::string name(nameView(row.name));
            if (name == kTeamTotals) {
                continue;
            }
            const int appearances = row.AB + row.BB + row.HBP + row.RE + row.SAC;
            // Whole numbers keep the 3.1 exact: after 10 games 31 appearances give 310 against 310
            // and qualify, 30 do not.
            if (row.AB > 0 && appearances * 10 >= 31 * games) {
                average.push_back({name, clubName, row.AVG, ratioText(row.AVG)});
            }
            auto counted = [&](std::vector<Candidate>& list, int32_t value) {
                if (value > 0) {
                    list.push_back({name, clubName, double(value), std::to_string(value)});
                }
            };
            counted(homeRuns, row.HR);
            counted(runsBattedIn, row.RBI);
            counted(steals, row.SB);
        }
        for (const PitchingStats& row : club.pitching) {
            const std::string name(nameView(row.name));
            if (name == kTeamTotals) {
                continue;
            }
            // Three outs make an inning. The first test matters when no game of the club is
            // counted and the minimum is 0.
            if (row.outs > 0 && row.outs >= 3 * games) {
                char shown[16];
                std::snprintf(shown, sizeof shown, "%.2f", row.ERA);
                era.push_back({name, clubName, row.ERA, shown});
            }
            if (row.SO > 0) {
                strikeouts.push_back({name, clubName, double(row.SO), std::to_string(row.SO)});
            }
        }
    }
    return {listOf("AVG", "3.1 plate appearances a club game", std::move(average), false, count),
            listOf("HR", "", std::move(homeRuns), false, count),
            listOf("RBI", "", std::move(runsBattedIn), false, count),
            listOf("SB", "", std::move(steals), false, count),
            listOf("ERA", "1 inning pitched a club game", std::move(era), true, count),
            listOf("SO", "", std::move(strikeouts), false, count)};
}
