/*
 * Edits a team's roster and looks players up in it by linear search, where the first match in
 * roster order wins. Lookups return copies, so changing a result leaves the roster as it was.
 */
#include "data/team.h"

#include <algorithm>

bool Team::addPlayer(const Player& player) {
    if (players.size() >= static_cast<std::size_t>(kMaxRosterSize)) {
        return false;
    }
    players.push_back(player);
    return true;
}

bool Team::removePlayer(int index) {
    if (index < 0 || index >= static_cast<int>(players.size())) {
        return false;
    }
    // Later players move down one place, so indexes held from before the call may now name someone
    // else.
    players.erase(players.begin() + index);
    return true;
}

void Team::copyRosterFrom(const Team& other) {
    players = other.players;
}

void Team::appendRosterTo(Team& other) const {
    other.players.insert(other.players.end(), players.begin(), players.end());
}

Player Team::findByBattingOrder(int16_t slot) const {
    const auto found = std::find_if(players.begin(), players.end(),
                                    [slot](const Player& p) { return p.battingOrder == slot; });
    return found == players.end() ? Player{} : *found;
}

Player Team::lineupPlayerAt(PositionCode position) const {
    if (position == PositionCode::Pitcher) {
        return pitcher;
    }
    const auto found = std::find_if(players.begin(), players.end(), [position](const Player& p) {
        // Slot 0 is the bench: a catcher sitting there is passed over for one who bats.
        return p.position == position && p.battingOrder != 0;
    });
    return found == players.end() ? blankPlayer() : *found;
}
