#pragma once

#include "data/player.h"

#include <cstdint>
#include <string>
#include <vector>

// The 81-byte team header of team and game files.
struct TeamHeader {
    PlayerName name{};
    PlayerName coach{};
    PlayerName manager{};
    int16_t reserved75 = 0;  // not interpreted; carried from file to file
    int16_t batterCount = 9; // length of the batting order
    int16_t reserved79 = 9;  // not interpreted; carried from file to file

    friend bool operator==(const TeamHeader&, const TeamHeader&) = default;
};

inline constexpr std::size_t kTeamHeaderSize = 81;

// A team in memory: the header, the roster, and, inside a game, the current
// pitcher and whether a designated hitter bats for him.
struct Team {
    std::string fileName; // the team file it came from or went to; UTF-8
    TeamHeader header;
    std::vector<Player> players;
    Player pitcher;
    // 1 when the pitcher is not in the batting order; the pitcher slot then
    // counts as one more member of the lineup.
    int16_t usesDesignatedHitter = 0;

    int16_t playerCount() const { return static_cast<int16_t>(players.size()); }

    // False, and the roster unchanged, when it holds kMaxRosterSize already.
    bool addPlayer(const Player& player);
    // False and no change when `index` is not a roster index.
    bool removePlayer(int index);
    // Makes this roster equal to `other`'s.
    void copyRosterFrom(const Team& other);
    // Appends every roster entry of this team to `other`, in order.
    void appendRosterTo(Team& other) const;
    // The first roster entry batting in `slot`; a default player when no
    // one bats there (callers ask only for slots 1..batterCount).
    Player findByBattingOrder(int16_t slot) const;
    // Who plays `position` in the lineup: the pitcher slot for the pitcher,
    // otherwise the first roster entry there with a place in the batting
    // order; blankPlayer() when no one does.
    Player lineupPlayerAt(PositionCode position) const;

    friend bool operator==(const Team&, const Team&) = default;
};

// Roster files and dialogs cap the roster at what a count word can hold.
inline constexpr int kMaxRosterSize = 32767;
