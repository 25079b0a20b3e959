/*
 * Settles whether a team can take the field: the batting order is checked first, and only then is
 * a pitcher looked for. A pitcher already on the team is kept, next comes one who bats, and last
 * the scorer is asked to pick one from the roster. Both roster helpers walk the players in the
 * same order, so a row number picked from the displayed list also finds the player. The team is
 * written to only on the paths that end in success.
 */
#include "teams/lineup_check.h"

#include "data/cp1252.h"

namespace {

std::string teamName(const Team& team) {
    return utf8FromCp1252(textOf(team.header.name));
}

// The constant false lets a check show its message and fail in a single return statement.
bool refuse(ScorerPrompts& prompts, const std::string& caption, const std::string& text) {
    prompts.showMessage(caption, text, MessageIcon::Exclamation);
    return false;
}

} // namespace

std::vector<int> pitcherRosterIndexes(const Team& team) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        if (team.players[i].position == PositionCode::Pitcher) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    return indexes;
}

std::vector<std::string> pitcherRows(const Team& team) {
    std::vector<std::string> rows;
    for (const int index : pitcherRosterIndexes(team)) {
        const Player& pitcher = team.players[static_cast<std::size_t>(index)];
        rows.push_back(uniformText(pitcher.uniformNumber) + ", " +
                       utf8FromCp1252(textOf(pitcher.name)));
    }
    return rows;
}

bool CheckLineup(Team& team, ScorerPrompts& prompts) {
    int16_t highest = 0;
    for (const Player& player : team.players) {
        if (player.battingOrder > highest) {
            highest = player.battingOrder;
        } else if (player.battingOrder == highest && player.battingOrder != 0) {
            return refuse(prompts, "Batting Order Error",
                          "Duplicates in batting order at " + std::to_string(highest) + "!");
        }
    }
    // The slot number is compared again on the player handed back, so a slot counts as filled only
    // by a player who carries it. With a highest slot of 9 this tests 1 to 8; slot 9 needs no
    // test, as it was read from a player.
    for (int16_t slot = 1; slot < highest; ++slot) {
        if (team.findByBattingOrder(slot).battingOrder != slot) {
            return refuse(prompts, "Batting Order Error",
                          "There are holes in the " + teamName(team) + " batting order!");
        }
    }
    // Zero is the starting value, so it survives when no player has a positive slot; the loop
    // above then had nothing to test.
    if (highest < 1) {
        return refuse(prompts, "Batting Order Empty",
                      "There's no one in the " + teamName(team) + " batting order!");
    }
    if (team.pitcher.position == PositionCode::Pitcher) {
        return true;
    }

    // The pitcher who bats highest in the order starts.
    for (int16_t slot = 1; slot <= highest; ++slot) {
        // Slots are the outer loop, so the batting order decides and not the roster: of pitchers
        // batting 7th and 3rd, the one batting 3rd is taken even if he is listed later.
        for (const Player& player : team.players) {
            if (player.battingOrder == slot && player.position == PositionCode::Pitcher) {
                team.pitcher = player;
                return true;
            }
        }
    }

    if (!prompts.askYesNo("No Pitcher In Linuep", teamName(team) + " using Designated Hitter?",
                          MessageIcon::None)) {
        return refuse(prompts, "No Pitcher in Lineup!",
                      "Select Edit Team Button and add pitcher to Lineup!");
    }
    const auto pitchers = pitcherRosterIndexes(team);
    const auto row = prompts.choosePitcher(pitcherRows(team));
    // No row, or one outside the list, ends the check before the team is touched. With no pitchers
    // on the roster every row falls outside.
    if (!row || *row < 0 || *row >= static_cast<int>(pitchers.size())) {
        return false;
    }
    team.pitcher = team.players[static_cast<std::size_t>(pitchers[static_cast<std::size_t>(*row)])];
    team.usesDesignatedHitter = 1;
    team.header.batterCount = highest;
    return true;
}
