#pragma once

#include "data/fixed_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Positions are stored codes (rosters, at-bats, team and game files): the
// numbers must not change. 1..9 are the scorer's usual position numbers, 10 is
// softball's short fielder, 0 the bench, 11..13 roles that field no position.
enum class PositionCode : int16_t {
    Bench = 0,
    Pitcher = 1,
    Catcher = 2,
    First = 3,
    Second = 4,
    Third = 5,
    ShortStop = 6,
    LeftField = 7,
    CenterField = 8,
    RightField = 9,
    ShortField = 10,
    DesignatedHitter = 11,
    PinchHitter = 12,
    PinchRunner = 13,
};

inline constexpr int16_t kPositionCodeCount = 14;

constexpr int16_t positionNumber(PositionCode code) {
    return static_cast<int16_t>(code);
}

// "Pitcher", "ShortStop", ...; "NULL" for a code outside 0..13. Position lists
// in the dialogs hold these in code order, so a list index is the code.
std::string_view positionLongName(PositionCode code);
// "P", "SS", ...; "NULL" for a code outside 0..13.
std::string_view positionShortName(PositionCode code);

// Names are 25 bytes on disk: at most 24 characters and the NUL.
using PlayerName = FixedText<25>;

// The 35-byte player record of rosters, lineup histories, at-bats and the
// pitchers of record.
struct Player {
    PlayerName name{};
    int16_t uniformNumber = -1; // 0..99; -1 is worn and shown as "00"
    PositionCode position = PositionCode::Pitcher;
    int16_t battingOrder = 0; // 0 = bench, 1..20 = slot in the batting order
    int16_t entryInning = 0;  // 0-based inning in which he took his position
    int16_t entryTop = 1;     // 1 = in the top half of that inning

    friend bool operator==(const Player&, const Player&) = default;
};

inline constexpr std::size_t kPlayerRecordSize = 35;
inline constexpr int16_t kMaxBattingOrder = 20;

// What no roster the program makes holds: a position code it does not know
// or a batting slot outside any batting order. Empty for a sound record,
// otherwise the fault ("bats in slot 31, outside any batting order").
std::optional<std::string> playerRecordFault(const Player& player);

// The same player: equal names, uniform number, position and batting order.
bool samePlayer(const Player& a, const Player& b);
// The weaker comparison by name alone.
bool sameName(const Player& a, const Player& b);

// "00" for -1, otherwise the number.
std::string uniformText(int16_t uniformNumber);

// What a lookup yields when no player holds the place asked for: a name of
// blanks, as wide as the name field allows.
Player blankPlayer();
bool isBlankPlayer(const Player& player);
