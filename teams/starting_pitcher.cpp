/*
 * Finds a team whose pitcher record is marked designated hitter, refills it from the lineup
 * history, and turns to CheckLineup when the history yields none; the visitors go first, and the
 * home team is not examined if they fail.
 */
#include "teams/starting_pitcher.h"

#include "teams/lineup_check.h"

#include <optional>

namespace {

bool lacksPitcher(const Team& team) {
    return team.pitcher.position == PositionCode::DesignatedHitter;
}

std::optional<Player> startingPitcherFrom(const LineupHistory& history, const Team& team) {
    if (team.usesDesignatedHitter == 1) {
        // The starters come first, each with a place in the order; the
        // pitcher the designated hitter bats for follows them with none.
        for (const Player& entry : history) {
            // The first entry without a place settles it: when he is no pitcher the search ends,
            // so a later pitcher is not mistaken for the starter.
            if (entry.battingOrder == 0) {
                return entry.position == PositionCode::Pitcher ? std::optional(entry)
                                                               : std::nullopt;
            }
        }
        return std::nullopt;
    }
    std::optional<Player> starter;
    for (const Player& entry : history) {
        // On equal places the earlier entry stays: a starter batting 9th is not displaced by a
        // reliever who later took 9th.
        if (entry.position == PositionCode::Pitcher && entry.battingOrder > 0 &&
            (!starter || entry.battingOrder < starter->battingOrder)) {
            starter = entry;
        }
    }
    return starter;
}

bool restore(Team& team, const LineupHistory& history, ScorerPrompts& prompts) {
    if (!lacksPitcher(team)) {
        return true;
    }
    if (const auto starter = startingPitcherFrom(history, team)) {
        team.pitcher = *starter;
        return true;
    }
    return CheckLineup(team, prompts);
}

} // namespace

bool restoreStartingPitchers(GameDocument& document, ScorerPrompts& prompts) {
    return restore(document.visitor, document.visitorHistory, prompts) &&
           restore(document.home, document.homeHistory, prompts);
}
