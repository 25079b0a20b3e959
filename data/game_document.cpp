/*
 * Keeps a game's at-bats and lineup histories for both sides and answers lookups on them. At-bats
 * are only added at the end, and the inning lookups count on their being in inning order.
 * Histories start from the rosters while a side has yet to play; later lookups search them
 * backwards, so the newest matching entry wins.
 */
#include "data/game_document.h"

#include <algorithm>
#include <new>

namespace {

// A lineup history holds at most this many roster entries of a team.
constexpr std::size_t kMaxStartingRoster = 50;

void fillStartingLineup(LineupHistory& history, const Team& team) {
    history.clear();
    // The cap counts roster entries looked at, not those added: a batter at index 50 is left out
    // even if earlier entries were on the bench.
    const std::size_t considered = std::min(team.players.size(), kMaxStartingRoster);
    for (std::size_t i = 0; i < considered; ++i) {
        if (team.players[i].battingOrder != 0) {
            history.push_back(team.players[i]);
        }
    }
    // With a designated hitter the pitcher bats nowhere but is in the lineup.
    if (team.usesDesignatedHitter == 1) {
        history.push_back(team.pitcher);
    }
}

} // namespace

Team GameDocument::teamWithoutPitcher() {
    Team team;
    team.pitcher.position = PositionCode::DesignatedHitter;
    return team;
}

AppendResult GameDocument::appendAtBat(Side side, const AtBat& atBat, bool& skipNextAppend) {
    // The flag is good for one call and is cleared before the size check, so a skip on a full list
    // still reports Skipped.
    if (skipNextAppend) {
        skipNextAppend = false;
        return AppendResult::Skipped;
    }
    if (atBats(side).size() >= kMaxAtBats) {
        return AppendResult::Full;
    }
    try {
        atBats(side).push_back(atBat);
    } catch (const std::bad_alloc&) {
        // A push_back that fails to allocate leaves the list as it was, so the game can go on
        // without this at-bat.
        return AppendResult::OutOfMemory;
    }
    return AppendResult::Appended;
}

// Gives an index, or -1 when the list is empty or starts in a later inning. With innings 0, 0, 1,
// 2, asking for 1 gives 2.
int16_t GameDocument::lastAtBatUpTo(Side side, int16_t inning) const {
    const auto& list = atBats(side);
    int16_t last = -1;
    // At-bats are stored in inning order, so the scan stops at the first one
    // of a later inning.
    for (std::size_t i = 0; i < list.size() && list[i].inning <= inning; ++i) {
        last = static_cast<int16_t>(i);
    }
    return last;
}

std::pair<std::size_t, std::size_t> GameDocument::atBatsOfInning(Side side, int16_t inning) const {
    const auto& list = atBats(side);
    // Two binary searches give a half-open range, the second starting where the first ended. For
    // innings 0, 0, 1, 2, inning 1 gives {2, 3}; inning 3 gives the empty {4, 4}.
    const auto first = std::partition_point(
        list.begin(), list.end(), [inning](const AtBat& atBat) { return atBat.inning < inning; });
    const auto end = std::partition_point(
        first, list.end(), [inning](const AtBat& atBat) { return atBat.inning <= inning; });
    return {static_cast<std::size_t>(first - list.begin()),
            static_cast<std::size_t>(end - list.begin())};
}

void GameDocument::buildLineupHistories() {
    if (!homeAtBats.empty()) {
        // Once the home team has an at-bat both histories stay untouched, since rebuilding would
        // clear the entries they hold.
        return;
    }
    fillStartingLineup(homeHistory, home);
    // One visitor at-bat and none of the home team: scoring made the first
    // at-bat as it started, but nothing has been played yet.
    if (visitorAtBats.size() > 1) {
        return;
    }
    fillStartingLineup(visitorHistory, visitor);
}

int16_t GameDocument::usualInnings() const {
    for (const Team* team : {&home, &visitor}) {
        for (const Player& player : team->players) {
            // One short fielder in either team's batting order is enough; one with batting order 0
            // does not count.
            if (player.position == PositionCode::ShortField && player.battingOrder != 0) {
                return kSoftballRegulationInnings;
            }
        }
    }
    return kDefaultRegulationInnings;
}

Player GameDocument::batterForSlot(Side side, int16_t slot) const {
    return team(side).findByBattingOrder(slot);
}

Player GameDocument::fielderAt(PositionCode position, bool homeFielding) const {
    return (homeFielding ? home : visitor).lineupPlayerAt(position);
}

Player GameDocument::historyPlayerAt(Side side, PositionCode position, int16_t inning) const {
    const auto& list = history(side);
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
        if (entry->position == position &&
            static_cast<uint16_t>(entry->entryInning) <= static_cast<uint16_t>(inning)) {
            return *entry;
        }
    }
    return blankPlayer();
}

// `start` is both where the search begins and where the match is returned, so a caller going on to
// the next match must first step it by one. It is unchanged when nothing is found.
bool historyNextForSlot(const LineupHistory& history, int16_t slot, int& start) {
    for (int i = std::max(start, 0); i < static_cast<int>(history.size()); ++i) {
        if (history[i].battingOrder == slot) {
            start = i;
            return true;
        }
    }
    return false;
}

Player historyLastForSlot(const LineupHistory& history, int16_t slot) {
    const auto found = std::find_if(history.rbegin(), history.rend(),
                                    [slot](const Player& p) { return p.battingOrder == slot; });
    if (found != history.rend()) {
        return *found;
    }
    Player notFound;
    setText(notFound.name, "Not Found");
    return notFound;
}
