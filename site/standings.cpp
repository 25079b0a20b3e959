/*
 * Plays the finished games through in date order, adding each result to both clubs' rows, then
 * sorts the rows and works out games behind. The date order matters because lastTen and streak
 * read the end of the results string. The text methods only format a row, and behind relies on the
 * gamesBehind set in the last pass.
 */
#include "site/standings.h"

#include <algorithm>
#include <cstdio>

std::string Standing::pct() const {
    if (W + L == 0) {
        return ".000";
    }
    // 2 wins in 3 games print as 0.667 and lose the zero, giving .667; 1.000 keeps its first
    // digit.
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(W) / (W + L));
    return text[0] == '0' ? std::string(text + 1) : std::string(text);
}

std::string Standing::lastTen() const {
    const std::string ten = results.size() > 10 ? results.substr(results.size() - 10) : results;
    const auto wins = std::count(ten.begin(), ten.end(), 'W');
    return std::to_string(wins) + "-" + std::to_string(static_cast<long>(ten.size()) - wins);
}

std::string Standing::streak() const {
    if (results.empty()) {
        return "";
    }
    const char last = results.back();
    // In WLLL the last other letter stands at 0, so the run is 4 - 0 - 1 = 3 and the answer L3;
    // when all letters agree, the run is the whole length.
    const auto from = results.find_last_not_of(last);
    const std::size_t run = from == std::string::npos ? results.size() : results.size() - from - 1;
    return std::string(1, last) + std::to_string(run);
}

std::string Standing::behind() const {
    if (gamesBehind <= 0) {
        return "-";
    }
    char text[16];
    std::snprintf(text, sizeof text, gamesBehind == static_cast<int>(gamesBehind) ? "%.0f" : "%.1f",
                  gamesBehind);
    return text;
}

std::vector<Standing> standingsOf(const Season& season) {
    std::vector<Standing> table;
    // Gives an index, not a reference, because adding the next club may move the rows.
    auto club = [&table](const std::string& name) {
        auto found = std::find_if(table.begin(), table.end(),
                                  [&](const Standing& s) { return s.club == name; });
        if (found != table.end()) {
            return static_cast<std::size_t>(found - table.begin());
        }
        table.push_back({});
        table.back().club = name;
        return table.size() - 1;
    };
    std::vector<const SeasonGame*> games = latestFirst(season);
    std::reverse(games.begin(), games.end());
    for (const SeasonGame* game : games) {
        const BoxScore& box = game->box;
        // Both clubs get their rows before the game can be skipped, so a club with no finished
        // game still stands in the table at 0-0.
        const std::size_t v = club(box.visitor.name);
        const std::size_t h = club(box.home.name);
        if (!game->final || box.visitor.R == box.home.R || v == h) {
            continue;
        }
        Standing& visitors = table[v];
        Standing& home = table[h];
        const bool visitorsWon = box.visitor.R > box.home.R;
        Standing* const winner = visitorsWon ? &visitors : &home;
        Standing* const loser = visitorsWon ? &home : &visitors;
        ++winner->W;
        ++loser->L;
        winner->results += 'W';
        loser->results += 'L';
        visitors.RF += box.visitor.R;
        visitors.RA += box.home.R;
        home.RF += box.home.R;
        home.RA += box.visitor.R;
    }
    auto share = [](const Standing& s) { return s.W + s.L == 0 ? 0.0 : double(s.W) / (s.W + s.L); };
    std::stable_sort(table.begin(), table.end(), [&](const Standing& a, const Standing& b) {
        return share(a) != share(b) ? share(a) > share(b) : a.W > b.W;
    });
    // Games behind the club the most games over .500: with games played
    // unequal (a club met only a few times) it need not head the shares,
    // and measured from it no club is ahead of the leader.
    int bestMargin = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int margin = table[i].W - table[i].L;
        bestMargin = i == 0 ? margin : std::max(bestMargin, margin);
    }
    // A 2-0 club heads the shares, yet beside a 10-2 club (margin 8) it is (8 - 2) / 2 = 3 games
    // behind.
    for (Standing& s : table) {
        s.gamesBehind = (bestMargin - (s.W - s.L)) / 2.0;
    }
    return table;
}
