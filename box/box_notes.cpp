/*
 * Writes the notes under a box score, each a short heading with a line of text. Most come from
 * counts already in the BoxScore, which must therefore be filled in first; home runs, hit batters
 * and passed balls are read from the game's at-bats, because they name more than one player or
 * have to be traced to one. Small helpers build each team's part as a string in which empty means
 * nothing to report. An empty part is left out when the teams are joined, and a note left empty is
 * not added.
 */
#include "box/box_notes.h"

#include "data/ordinal_suffix.h"
#include "stats/stats_context.h"

#include <cstdio>

namespace {

std::string nameOf(const Player& player) {
    return std::string(nameView(player.name));
}

// Innings are stored from zero, so 4 is shown as "5th".
std::string inningText(int inning) {
    return std::to_string(inning + 1) + std::string(ordinalSuffix(inning + 1));
}

// The separator goes in only between items, so callers can start from an empty string and need not
// treat the first item apart.
void append(std::string& text, const std::string& item, const char* separator = ", ") {
    if (!text.empty()) {
        text += separator;
    }
    text += item;
}

// "Trout, Pujols 2": each batter with a count, the count shown above one.
std::string countedNames(const BoxTeam& team, int BoxBatter::*count) {
    std::string text;
    for (const BoxBatter& batter : team.batting) {
        if (batter.*count > 0) {
            append(text, batter.*count > 1 ? batter.name + " " + std::to_string(batter.*count)
                                           : batter.name);
        }
    }
    return text;
}

// The pitching counterpart of countedNames; the member pointer lets one loop serve both wild
// pitches and balks.
std::string countedPitchers(const BoxTeam& team, int BoxPitcher::*count) {
    std::string text;
    for (const BoxPitcher& pitcher : team.pitching) {
        if (pitcher.*count > 0) {
            append(text, pitcher.*count > 1 ? pitcher.name + " " + std::to_string(pitcher.*count)
                                            : pitcher.name);
        }
    }
    return text;
}

// The visitors' part, then the home team's.
template <typename Part> std::string bothTeams(const BoxScore& box, Part part) {
    std::string text;
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        // The side is found by comparing addresses, so a part that reads the game's at-bats gets
        // the side that matches the team.
        if (const std::string said = part(*team, team == &box.home ? Side::Home : Side::Visitor);
            !said.empty()) {
            append(text, said, "; ");
        }
    }
    return text;
}

std::string homeRuns(const GameDocument& game, Side side) {
    std::string text;
    for (const AtBat& atBat : game.atBats(side)) {
        if (atBat.reachCode == ReachCode::HomeRun) {
            // Everyone on base scores ahead of the batter.
            const int menOn = std::max(atBat.rbi - 1, 0);
            // With 3 runs batted in, 2 men were on: "(2 on, 5th off ...)" for inning 4. A stored
            // count of 0 still gives "0 on", not -1.
            append(text, nameOf(atBat.batter) + " (" + std::to_string(menOn) + " on, " +
                             inningText(atBat.inning) + " off " + nameOf(atBat.pitcher) + ")");
        }
    }
    return text;
}

std::string hitByPitch(const GameDocument& game, Side side) {
    std::string text;
    for (const AtBat& atBat : game.atBats(side)) {
        if (atBat.reachCode == ReachCode::HitByPitch) {
            append(text, "by " + nameOf(atBat.pitcher) + " (" + nameOf(atBat.batter) + ")");
        }
    }
    return text;
}

// Passed balls, charged to the catcher of the fielding side in that inning:
// each base a runner took on one, and a third strike he let get away.
std::string passedBalls(const GameDocument& game, Side fielding) {
    // At-bats are filed under the side that batted, so a catcher's passed balls are found in the
    // other team's list.
    const Side batting = fielding == Side::Home ? Side::Visitor : Side::Home;
    std::vector<std::pair<std::string, int>> catchers;
    for (const AtBat& atBat : game.atBats(batting)) {
        int count = atBat.reachCode == ReachCode::DroppedThirdStrikePassedBall ? 1 : 0;
        // A batter whose base is 3 has entries 0 and 1 checked; one whose base is 1 or less has
        // none. The second test keeps a larger base inside the array.
        for (int k = 0; k <= atBat.base - 2 && k < static_cast<int>(atBat.advanceCodes.size());
             ++k) {
            count += atBat.advanceCodes[static_cast<std::size_t>(k)] == AdvanceCode::PassedBall;
        }
        if (count == 0) {
            continue;
        }
        // Looked up by inning, so that a change of catcher charges each man with his own.
        const std::string catcher =
            nameOf(game.historyPlayerAt(fielding, PositionCode::Catcher, atBat.inning));
        // One entry for each name, in the order of their first passed ball; later ones add to its
        // count.
        auto seen = std::find_if(catchers.begin(), catchers.end(),
                                 [&](const auto& entry) { return entry.first == catcher; });
        if (seen == catchers.end()) {
            catchers.push_back({catcher, count});
        } else {
            seen->second += count;
        }
    }
    std::string text;
    for (const auto& [catcher, count] : catchers) {
        append(text, count > 1 ? catcher + " " + std::to_string(count) : catcher);
    }
    return text;
}

// Unlike the players' counts, a count of one is written out here, as the team's name alone would
// say little.
std::string teamCount(const BoxTeam& team, int BoxTeam::*count) {
    return team.*count > 0 ? team.name + " " + std::to_string(team.*count) : std::string();
}

} // namespace

// The notes are shown in the order they are added, so moving a call below moves its line in the
// box.
std::vector<BoxNote> boxNotesOf(const GameDocument& game, const BoxScore& box) {
    std::vector<BoxNote> notes;
    auto note = [&notes](const char* heading, std::string text) {
        if (!text.empty()) {
            notes.push_back({heading, std::move(text)});
        }
    };
    // The member pointer is captured by value, as the outer lambda's parameter is gone once it
    // returns.
    auto batters = [&box](int BoxBatter::*count) {
        return bothTeams(box,
                         [count](const BoxTeam& team, Side) { return countedNames(team, count); });
    };
    auto pitchers = [&box](int BoxPitcher::*count) {
        return bothTeams(
            box, [count](const BoxTeam& team, Side) { return countedPitchers(team, count); });
    };
    note("2B", batters(&BoxBatter::doubles));
    note("3B", batters(&BoxBatter::triples));
    note("HR", bothTeams(box, [&game](const BoxTeam&, Side side) { return homeRuns(game, side); }));
    note("SF", batters(&BoxBatter::SF));
    note("SH", batters(&BoxBatter::SH));
    note("SB", batters(&BoxBatter::SB));
    note("CS", batters(&BoxBatter::CS));
    note("HBP",
         bothTeams(box, [&game](const BoxTeam&, Side side) { return hitByPitch(game, side); }));
    note("GIDP", batters(&BoxBatter::GDP));
    // Kept in a variable instead of going straight to note(), because pitchers may still be added
    // to it.
    std::string errors = batters(&BoxBatter::E);
    // A pitcher who does not bat (a designated hitter bats for him) is no
    // batting line, but his errors count.
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        for (const BoxPitcher& pitcher : team->pitching) {
            // Matched by name. A pitcher with a batting line has been covered by the batters' list
            // above, and adding him again would show him twice.
            const bool batted =
                std::any_of(team->batting.begin(), team->batting.end(),
                            [&](const BoxBatter& batter) { return batter.name == pitcher.name; });
            if (!batted && pitcher.E > 0) {
                append(errors, pitcher.E > 1 ? pitcher.name + " " + std::to_string(pitcher.E)
                                             : pitcher.name);
            }
        }
    }
    note("E", errors);
    note("DP",
         bothTeams(box, [](const BoxTeam& team, Side) { return teamCount(team, &BoxTeam::DP); }));
    note("TP",
         bothTeams(box, [](const BoxTeam& team, Side) { return teamCount(team, &BoxTeam::TP); }));
    // Given for both teams even at zero, so this note is never left out.
    note("LOB", box.visitor.name + " " + std::to_string(box.visitor.LOB) + ", " + box.home.name +
                    " " + std::to_string(box.home.LOB));
    note("WP", pitchers(&BoxPitcher::WP));
    note("PB",
         bothTeams(box, [&game](const BoxTeam&, Side side) { return passedBalls(game, side); }));
    note("BK", pitchers(&BoxPitcher::BK));
    std::string umpires;
    // With no umpires recorded the text stays empty and note() drops the heading.
    for (const std::string& umpire : box.umpires) {
        append(umpires, umpire);
    }
    note("Umpires", umpires);
    note("Field", box.field);
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", box.year, box.month, box.day);
    note("Date", date);
    char start[16];
    // The minutes are padded and the hour is not: 7 and 5 give "7:05".
    std::snprintf(start, sizeof start, "%d:%02d", box.startHour, box.startMinute);
    note("Start", start);
    return notes;
}
