/*
 * Builds the pages of the season's site as strings of HTML, keyed by file name, and writes nothing
 * to disk itself. sitePages makes the whole set: style sheet, index, and a page for each game,
 * club and player; livePages makes just what follows a game in progress. Each page builder joins
 * its sections into a body, and page puts the common frame around it. Names from the game files
 * play two parts: in their raw form they are compared and hashed into page names, and they pass
 * through text before they are shown. Mixing the two up would break links or markup.
 */
#include "site/site_pages.h"

#include "box/box_html.h"
#include "box/box_text.h"
#include "box/html_text.h"
#include "data/cp1252.h"
#include "data/ordinal_suffix.h"
#include "site/hit_chart.h"
#include "site/leaders.h"
#include "site/play_by_play.h"
#include "site/site_names.h"
#include "site/standings.h"
#include "stats/stats_columns.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// A text of a game or team file, made safe for markup.
std::string text(const std::string& cp1252) {
    // Conversion comes before escaping, so that the markup characters are sought in the text as
    // the page will hold it. Text must pass through here once only: a second pass would escape the
    // ampersands of the first.
    return htmlEscaped(utf8FromCp1252(cp1252));
}

// Both arguments go in as they stand, so the shown part has to be escaped, or be markup, before it
// comes here.
std::string link(const std::string& page, const std::string& shown) {
    return "<a href=\"" + page + "\">" + shown + "</a>";
}

std::string dateText(const BoxScore& box) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", box.year, box.month, box.day);
    return date;
}

// Title, body and head are pasted in unescaped; callers pass names through text first. The links
// to the style sheet and the index are bare file names, so all pages must lie in one folder.
std::string page(const std::string& title, const std::string& body, const std::string& head = {}) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" +
           head + "<title>" + title + "</title>\n<link rel=\"stylesheet\" href=\"" +
           kSiteStyleName +
           "\">\n</head>\n<body>\n<header><nav><a href=\"index.html\">League "
           "home</a></nav></header>\n"
           "<main>\n" +
           body + "</main>\n</body>\n</html>\n";
}

// A few lines of plain script: a click on a column's heading sorts the
// table's rows by it, numbers as numbers; a second click reverses it. The
// table reads the same without it.
constexpr const char* kSortScript =
    "<script>\n"
    "document.querySelectorAll('table.sortable').forEach(function (table) {\n"
    "  table.querySelectorAll('thead th').forEach(function (heading, column) {\n"
    "    heading.addEventListener('click', function () {\n"
    "      var body = table.tBodies[0];\n"
    "      var rows = Array.prototype.slice.call(body.rows);\n"
    "      var down = heading.getAttribute('aria-sort') !== 'descending';\n"
    "      rows.sort(function (a, b) {\n"
    "        var x = a.cells[column].textContent, y = b.cells[column].textContent;\n"
    "        var p = parseFloat(x), q = parseFloat(y);\n"
    "        var order = isNaN(p) || isNaN(q) ? x.localeCompare(y) : p - q;\n"
    "        return down ? -order : order;\n"
    "      });\n"
    "      rows.forEach(function (row) { body.appendChild(row); });\n"
    "      table.querySelectorAll('thead th').forEach(function (other) {\n"
    "        other.removeAttribute('aria-sort');\n"
    "      });\n"
    "      heading.setAttribute('aria-sort', down ? 'descending' : 'ascending');\n"
    "    });\n"
    "  });\n"
    "});\n"
    "</script>\n";

std::string lineScoreTable(const SeasonGame& game) {
    return lineScoreHtml(
        game.box, link(game.page, dateText(game.box) + (game.final ? "" : " (in progress)")),
        [](const std::string& team) { return link(clubPageName(team), text(team)); });
}

std::string standingsTable(const Season& season) {
    std::string out =
        "<div class=\"scroll\"><table class=\"standings\" id=\"standings\"><thead><tr>"
        "<th scope=\"col\">Club</th><th scope=\"col\">W</th><th scope=\"col\">L</th>"
        "<th scope=\"col\">PCT</th><th scope=\"col\">GB</th><th scope=\"col\">RF</th>"
        "<th scope=\"col\">RA</th><th scope=\"col\">L10</th><th "
        "scope=\"col\">STRK</th></tr></thead><tbody>";
    // Rows keep the order standingsOf gives them. The cells below must stay in the order of the
    // headings above.
    for (const Standing& s : standingsOf(season)) {
        out += "<tr><th scope=\"row\">" + link(clubPageName(s.club), text(s.club)) + "</th><td>" +
               std::to_string(s.W) + "</td><td>" + std::to_string(s.L) + "</td><td>" + s.pct() +
               "</td><td>" + s.behind() + "</td><td>" + std::to_string(s.RF) + "</td><td>" +
               std::to_string(s.RA) + "</td><td>" + s.lastTen() + "</td><td>" + s.streak() +
               "</td></tr>";
    }
    return out + "</tbody></table></div>\n";
}

std::string leadersSection(const Season& season) {
    std::string out = "<section class=\"leaders\"><h2>Leaders</h2><div class=\"lists\">";
    // No count is passed, so a list holds the default five, and more when players tie for the last
    // place.
    for (const LeaderList& list : leadersOf(season)) {
        out += "<div><h3>" + list.category + "</h3>";
        if (!list.qualifies.empty()) {
            out += "<p class=\"note\">At least " + list.qualifies + ".</p>";
        }
        // Early in a season a list can be empty; a note then takes the place of an empty numbered
        // list.
        if (list.leaders.empty()) {
            out += "<p class=\"note\">Nobody yet.</p>";
        } else {
            out += "<ol>";
            for (const Leader& leader : list.leaders) {
                // A player's page is found by club and name together, so the same name at two
                // clubs leads to two pages.
                out += "<li>" +
                       link(playerPageName(leader.club, leader.player), text(leader.player)) +
                       " <span class=\"club\">" + text(leader.club) + "</span> <b>" + leader.value +
                       "</b></li>";
            }
            out += "</ol>";
        }
        out += "</div>";
    }
    return out + "</div></section>\n";
}

std::string indexPage(const Season& season) {
    std::string body = "<h1>Standings</h1>\n" + standingsTable(season);
    // Pointers to the season's own games, newest first, used twice: for the latest results and
    // again for the list of every game.
    const std::vector<const SeasonGame*> latest = latestFirst(season);
    body += "<section><h2>Latest results</h2><div class=\"results\">";
    // At most ten line scores; with fewer games the first test ends the loop.
    for (std::size_t i = 0; i < latest.size() && i < 10; ++i) {
        body += lineScoreTable(*latest[i]);
    }
    body += "</div></section>\n" + leadersSection(season);
    body += "<section><h2>Clubs</h2><ul class=\"clubs\">";
    for (const StatsContext& club : season.clubs) {
        const std::string name = textOf(club.teamName);
        body += "<li>" + link(clubPageName(name), text(name)) + "</li>";
    }
    body += "</ul></section>\n<section><h2>Every game</h2><ul class=\"games\">";
    for (const SeasonGame* game : latest) {
        const BoxScore& box = game->box;
        body += "<li>" +
                link(game->page, dateText(box) + " " + text(box.visitor.name) + " " +
                                     std::to_string(box.visitor.R) + ", " + text(box.home.name) +
                                     " " + std::to_string(box.home.R)) +
                "</li>";
    }
    body += "</ul></section>\n";
    return page("League standings", body);
}

// "Top of the 5th".
std::string halfName(const HalfInning& half) {
    // Innings count from 0, so 4 becomes "5th", and the suffix has to be asked for the same raised
    // number.
    return std::string(half.top ? "Top" : "Bottom") + " of the " + std::to_string(half.inning + 1) +
           std::string(ordinalSuffix(half.inning + 1));
}

// How often the browser reads again the page of a game in progress, in
// seconds: the live pages are written after every at-bat.
constexpr int kInProgressRefresh = 30;

std::string gamePage(const SeasonGame& game) {
    const std::vector<HalfInning> halves = playByPlay(game.game);
    std::string body;
    std::string head;
    if (!game.final) {
        // The last half told is the one being played, as halves without an at-bat are not in the
        // list. Before the first at-bat there is none, and the note says just "In progress".
        std::string lower = halves.empty() ? std::string() : halfName(halves.back());
        if (!lower.empty()) {
            // Puts "Top of the 5th" into the middle of a sentence as "top of the 5th". The cast to
            // unsigned char is needed because tolower is undefined for a negative char.
            lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        }
        body += "<p class=\"live\">In progress" + (lower.empty() ? "" : ", " + lower) + "</p>\n";
        // Goes in only while the game is in progress, so a browser that has loaded the final page
        // stops reading it again.
        head = "<meta http-equiv=\"refresh\" content=\"" + std::to_string(kInProgressRefresh) +
               "\">\n";
    }
    body += boxScoreSection(game.box);
    body += "<p class=\"clubs\">" +
            link(clubPageName(game.box.visitor.name), text(game.box.visitor.name)) + " &middot; " +
            link(clubPageName(game.box.home.name), text(game.box.home.name)) + "</p>\n";
    body += "<section class=\"plays\"><h2>Play by play</h2>\n";
    for (const HalfInning& half : halves) {
        // The visitors bat in the top half, the home club in the bottom.
        const std::string team = half.top ? game.box.visitor.name : game.box.home.name;
        body += "<h3>" + halfName(half) + "<span class=\"club\"> " + text(team) + "</span></h3><p>";
        for (std::size_t i = 0; i < half.plays.size(); ++i) {
            // Plays are parted by semicolons and the last one ends in a period. The commas are
            // taken already, by the runs and outs within a play.
            body += text(half.plays[i]) + (i + 1 < half.plays.size() ? "; " : ".");
        }
        body += " <span class=\"runs\">" + std::to_string(half.runs) +
                (half.runs == 1 ? " run" : " runs") + "</span></p>\n";
    }
    body += "</section>\n";
    return page(text(game.box.visitor.name) + " at " + text(game.box.home.name) + ", " +
                    dateText(game.box),
                body, head);
}

// One table for batters and pitchers alike: the caller passes the headings and a function that
// turns a row into its cells. Both must list the same columns in the same order, since the sort
// script finds a cell by the position of its heading.
template <typename Row, typename Cells>
std::string statsTable(const std::string& caption, const std::string& club,
                       const std::vector<Row>& rows,
                       const std::array<std::string_view, kStatsColumns>& columns, Cells cells) {
    std::string out = "<div class=\"scroll\"><table class=\"stats sortable\"><caption>" + caption +
                      "</caption><thead><tr><th scope=\"col\">Player</th>";
    for (const std::string_view column : columns) {
        out += "<th scope=\"col\">" + std::string(column) + "</th>";
    }
    out += "</tr></thead><tbody>";
    // The totals row is set aside for the table's foot. The sort script moves only the rows of the
    // first body, so the totals stay at the bottom however the table is sorted.
    std::string totals;
    for (const Row& row : rows) {
        const std::string name(nameView(row.name));
        std::string line = "<tr><th scope=\"row\">" +
                           (name == kTeamTotals ? std::string("Team totals")
                                                : link(playerPageName(club, name), text(name))) +
                           "</th>";
        for (const std::string& cell : cells(row)) {
            line += "<td>" + cell + "</td>";
        }
        line += "</tr>";
        (name == kTeamTotals ? totals : out) += line;
    }
    out += "</tbody>";
    if (!totals.empty()) {
        out += "<tfoot>" + totals + "</tfoot>";
    }
    return out + "</table></div>\n";
}

std::string clubPage(const Season& season, const StatsContext& club) {
    const std::string name = textOf(club.teamName);
    std::string body = "<h1>" + text(name) +
                       "</h1>\n<section><h2>Schedule and results</h2>"
                       "<div class=\"scroll\"><table class=\"schedule\"><thead><tr><th "
                       "scope=\"col\">Date</th><th scope=\"col\">Opponent</th><th "
                       "scope=\"col\">Result</th></tr></thead><tbody>";
    std::vector<const SeasonGame*> games = latestFirst(season);
    // The schedule reads from the oldest game down, the reverse of the index page.
    std::reverse(games.begin(), games.end());
    for (const SeasonGame* game : games) {
        const BoxScore& box = game->box;
        // A club is known by its name alone; a game in which neither side bears it is passed over.
        const bool home = box.home.name == name;
        if (!home && box.visitor.name != name) {
            continue;
        }
        const BoxTeam& ours = home ? box.home : box.visitor;
        const BoxTeam& theirs = home ? box.visitor : box.home;
        std::string result = std::to_string(ours.R) + "-" + std::to_string(theirs.R);
        // The club's own runs come first, whoever was at home: a 3-5 loss reads "L 3-5". A game in
        // progress gets no letter, whatever the score.
        result = !game->final ? "in progress, " + result
                              : std::string(ours.R > theirs.R   ? "W "
                                            : ours.R < theirs.R ? "L "
                                                                : "T ") +
                                    result;
        body += "<tr><td>" + dateText(box) + "</td><td>" + (home ? "vs " : "at ") +
                link(clubPageName(theirs.name), text(theirs.name)) + "</td><td>" +
                link(game->page, result) + "</td></tr>";
    }
    body += "</tbody></table></div></section>\n";
    body += statsTable("Batting", name, club.batting, battingColumnNames(),
                       [](const BattingStats& row) { return battingCells(row); });
    body += statsTable("Pitching", name, club.pitching, pitchingColumnNames(),
                       [](const PitchingStats& row) { return pitchingCells(row); });
    // The script runs as soon as the browser reaches it and looks for its tables then, so it has
    // to follow them in the body.
    return page(text(name), body + kSortScript);
}

// A table of one row for a player's page. It needs no column for the name, and it is not marked
// sortable, as there is nothing to sort.
template <typename Row, typename Cells>
std::string seasonLine(const std::string& caption, const Row& row,
                       const std::array<std::string_view, kStatsColumns>& columns, Cells cells) {
    std::string out = "<div class=\"scroll\"><table class=\"stats\"><caption>" + caption +
                      "</caption><thead><tr>";
    for (const std::string_view column : columns) {
        out += "<th scope=\"col\">" + std::string(column) + "</th>";
    }
    out += "</tr></thead><tbody><tr>";
    for (const std::string& cell : cells(row)) {
        out += "<td>" + cell + "</td>";
    }
    return out + "</tr></tbody></table></div>\n";
}

std::string playerPage(const Season& season, const StatsContext& club, const std::string& player) {
    const std::string clubName = textOf(club.teamName);
    std::string body = "<h1>" + text(player) + "</h1>\n<p>" +
                       link(clubPageName(clubName), text(clubName)) + "</p>\n";
    // A negative index means the club has no such row. The batting and pitching tests are
    // separate, so a player with both rows gets both tables.
    if (const int r = findBatting(club, player); r >= 0) {
        body += seasonLine("Batting and fielding", club.batting[static_cast<std::size_t>(r)],
                           battingColumnNames(),
                           [](const BattingStats& row) { return battingCells(row); });
    }
    if (const int r = findPitching(club, player); r >= 0) {
        body += seasonLine("Pitching", club.pitching[static_cast<std::size_t>(r)],
                           pitchingColumnNames(),
                           [](const PitchingStats& row) { return pitchingCells(row); });
    }
    std::string log;
    // Filled game by game in the loop below, along with the log, and drawn as the chart after it.
    std::vector<PlotPoint> hits, outs;
    std::vector<const SeasonGame*> games = latestFirst(season);
    std::reverse(games.begin(), games.end());
    for (const SeasonGame* game : games) {
        const BoxScore& box = game->box;
        const bool home = box.home.name == clubName;
        if (!home && box.visitor.name != clubName) {
            continue;
        }
        const BoxTeam& ours = home ? box.home : box.visitor;
        const BoxTeam& theirs = home ? box.visitor : box.home;
        const auto batter = std::find_if(ours.batting.begin(), ours.batting.end(),
                                         [&](const BoxBatter& b) { return b.name == player; });
        const auto pitcher = std::find_if(ours.pitching.begin(), ours.pitching.end(),
                                          [&](const BoxPitcher& p) { return p.name == player; });
        // A game in whose box score he neither batted nor pitched for the club gets no line in the
        // log.
        if (batter == ours.batting.end() && pitcher == ours.pitching.end()) {
            continue;
        }
        log += "<tr><td>" + link(game->page, dateText(box)) + "</td><td>" + (home ? "vs " : "at ") +
               text(theirs.name) + "</td>";
        if (batter != ours.batting.end()) {
            log += "<td>" + std::to_string(batter->AB) + "</td><td>" + std::to_string(batter->R) +
                   "</td><td>" + std::to_string(batter->H) + "</td><td>" +
                   std::to_string(batter->RBI) + "</td><td>" + std::to_string(batter->BB) +
                   "</td><td>" + std::to_string(batter->SO) + "</td>";
        } else {
            // Six empty cells, one for each batting column, keep a pitcher's figures under their
            // own headings.
            log += "<td></td><td></td><td></td><td></td><td></td><td></td>";
        }
        if (pitcher != ours.pitching.end()) {
            log += "<td>" + inningsPitched(pitcher->outs) + "</td><td>" +
                   std::to_string(pitcher->H) + "</td><td>" + std::to_string(pitcher->ER) +
                   "</td><td>" + std::to_string(pitcher->SO) + "</td>";
        } else {
            // Likewise four for the pitching columns, so that a row has twelve cells with date and
            // opponent, as the heading has.
            log += "<td></td><td></td><td></td><td></td>";
        }
        log += "</tr>";
        // Only the at-bats of the club's own side are searched, so a namesake on the other club
        // adds nothing to the chart.
        for (const AtBat& atBat : game->game.atBats(home ? Side::Home : Side::Visitor)) {
            if (textOf(atBat.batter.name) == player) {
                addPlotPoints(atBat, hits, outs);
            }
        }
    }
    body += "<section><h2>Game log</h2><div class=\"scroll\"><table class=\"log\"><thead><tr><th "
            "scope=\"col\">Date</th><th scope=\"col\">Opponent</th><th scope=\"col\">AB</th><th "
            "scope=\"col\">R</th><th scope=\"col\">H</th><th scope=\"col\">RBI</th><th "
            "scope=\"col\">BB</th><th scope=\"col\">SO</th><th scope=\"col\">IP</th><th "
            "scope=\"col\">H</th><th scope=\"col\">ER</th><th "
            "scope=\"col\">K</th></tr></thead><tbody>" +
            log + "</tbody></table></div></section>\n";
    // The chart is left out when no ball of his has a spot to show, as for a pitcher who never
    // batted.
    if (!hits.empty() || !outs.empty()) {
        // plotSpots gathers the single points into spots first, so that the chart can mark a spot
        // with its count.
        body += "<section><h2>Hit chart</h2><figure>" +
                hitChartSvg(plotSpots(hits), plotSpots(outs)) +
                "<figcaption><span class=\"key hit\"></span> hits <span class=\"key out\"></span> "
                "outs; a number beside a spot says how many balls fell there.</figcaption></figure>"
                "</section>\n";
    }
    return page(text(player) + ", " + text(clubName), body);
}

std::string siteStyle() {
    // The box score's rules come first, so where a rule below has the same weight the later one
    // wins. The class names below have to match those in the markup of the page builders and the
    // chart.
    return std::string(kBoxScoreStyle) +
           "header nav{margin-bottom:.6rem}header a{font-weight:600}"
           "h2{font-size:1.1rem;margin:1.2rem 0 .3rem}h3{font-size:1rem;margin:.8rem 0 .2rem}"
           ".results{display:flex;flex-wrap:wrap;gap:0 1.5rem}"
           ".lists{display:grid;grid-template-columns:repeat(auto-fill,minmax(14rem,1fr));gap:0 "
           "1.5rem}"
           ".lists ol{padding-left:1.4rem;margin:.2rem "
           "0}.note{color:#555;font-size:.9em;margin:.1rem 0}"
           ".club{color:#555;font-size:.9em}"
           "table.sortable thead th{cursor:pointer}"
           "th[aria-sort=descending]::after{content:\" "
           "\\25BC\"}th[aria-sort=ascending]::after{content:\" \\25B2\"}"
           "ul.games{columns:20rem;padding-left:1.2rem}"
           ".plays p{margin:.2rem 0 .6rem}.runs{color:#555}"
           ".live{display:inline-block;margin:0 0 .4rem;padding:.1rem .5rem;border-radius:.3rem;"
           "background:#b3261e;color:#fff;font-weight:600}"
           "svg.chart{width:100%;max-width:28rem;height:auto;background:#f6f6f0}"
           "svg .fair{fill:#cfe8c4;stroke:#7a9a6c}svg .infield{fill:#e7d3a8;stroke:#fff}"
           "svg .base{fill:#fff}svg .hit{fill:#1b7f2a}svg .out{fill:#b3261e}"
           "svg text{font-size:6px;fill:#111}"
           ".key{display:inline-block;width:.8em;height:.8em}.key.hit{background:#1b7f2a;border-"
           "radius:50%}"
           ".key.out{background:#b3261e}"
           // A phone's width: the names stay in view while a wide table's
           // figures scroll past them.
           "@media (max-width:480px){.scroll th[scope=row],.scroll thead th:first-child,"
           ".scroll tfoot th:first-child{position:sticky;left:0;background:#fff}}"
           // On paper both clubs' batting tables fit side by side on a
           // letter or A4 page.
           "@media print{header{display:none}table.sortable thead th{cursor:auto}"
           "body{font-size:9pt}.teams{gap:0 1rem}th,td{padding:.1rem .3rem}}\n";
}

// Lists the names that need a page, each once, batters before pitchers. A player with both a
// batting and a pitching row would otherwise have his page built twice.
std::vector<std::string> playersOf(const StatsContext& club) {
    std::vector<std::string> players;
    auto add = [&players](std::string_view name) {
        if (name != kTeamTotals &&
            std::find(players.begin(), players.end(), name) == players.end()) {
            // Makes a string of its own from the view, so the list does not depend on the club's
            // rows.
            players.emplace_back(name);
        }
    };
    for (const BattingStats& row : club.batting) {
        add(nameView(row.name));
    }
    for (const PitchingStats& row : club.pitching) {
        add(nameView(row.name));
    }
    return players;
}

} // namespace

SitePages sitePages(const Season& season) {
    SitePages pages;
    // Stored under the same constant that page uses in its style sheet link.
    pages[kSiteStyleName] = siteStyle();
    pages["index.html"] = indexPage(season);
    for (const SeasonGame& game : season.games) {
        pages[game.page] = gamePage(game);
    }
    for (const StatsContext& club : season.clubs) {
        const std::string name = textOf(club.teamName);
        // Page names are made from the raw names by the same functions the links use; that alone
        // ties a link to its page.
        pages[clubPageName(name)] = clubPage(season, club);
        for (const std::string& player : playersOf(club)) {
            pages[playerPageName(name, player)] = playerPage(season, club, player);
        }
    }
    return pages;
}

// The smaller set to write again while a game goes on. The index is rebuilt because its standings,
// results and leaders take in the whole season. Club and player pages are not made here, so links
// to them lead to those made by sitePages.
SitePages livePages(const Season& season, const std::string& gameFile) {
    SitePages pages;
    pages[kSiteStyleName] = siteStyle();
    pages["index.html"] = indexPage(season);
    for (const SeasonGame& game : season.games) {
        // The file must be spelled just as the season holds it. The loop goes on after a match, so
        // every game that came from the file gets its page.
        if (game.file == gameFile) {
            pages[game.page] = gamePage(game);
        }
    }
    return pages;
}
