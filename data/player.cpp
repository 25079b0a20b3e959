/*
 * Turns position codes into names through two tables indexed by the code itself, compares players,
 * and checks the fields of a player record. The tables must keep the order of PositionCode, and
 * inTable guards each lookup because the enum can carry any 16-bit value.
 */
#include "data/player.h"

#include <array>
#include <string>

namespace {

constexpr std::array<std::string_view, kPositionCodeCount> kLongNames = {
    "Bench",      "Pitcher",          "Catcher",     "First",       "Second",
    "Third",      "ShortStop",        "LeftField",   "CenterField", "RightField",
    "ShortField", "DesignatedHitter", "PinchHitter", "PinchRunner"};

constexpr std::array<std::string_view, kPositionCodeCount> kShortNames = {
    "B", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SF", "DH", "PH", "PR"};

bool inTable(PositionCode code) {
    return positionNumber(code) >= 0 && positionNumber(code) < kPositionCodeCount;
}

} // namespace

std::string_view positionLongName(PositionCode code) {
    return inTable(code) ? kLongNames[positionNumber(code)] : "NULL";
}

std::string_view positionShortName(PositionCode code) {
    return inTable(code) ? kShortNames[positionNumber(code)] : "NULL";
}

bool samePlayer(const Player& a, const Player& b) {
    // Entry inning and half are left out, so a player still matches himself after either changes;
    // operator== would tell the two apart.
    return sameName(a, b) && a.uniformNumber == b.uniformNumber && a.position == b.position &&
           a.battingOrder == b.battingOrder;
}

bool sameName(const Player& a, const Player& b) {
    return sameText(a.name, b.name);
}

std::string uniformText(int16_t uniformNumber) {
    return uniformNumber == -1 ? "00" : std::to_string(uniformNumber);
}

Player blankPlayer() {
    Player player;
    // One byte is left for the NUL: the 25-byte name takes 24 blanks.
    setText(player.name, std::string(player.name.size() - 1, ' '));
    return player;
}

bool isBlankPlayer(const Player& player) {
    return player.name == blankPlayer().name;
}

std::optional<std::string> playerRecordFault(const Player& player) {
    // The position is checked first, so a record with both faults reports only this one.
    if (!inTable(player.position)) {
        return "plays position " + std::to_string(positionNumber(player.position)) +
               ", which no team has";
    }
    if (player.battingOrder < 0 || player.battingOrder > kMaxBattingOrder) {
        return "bats in slot " + std::to_string(player.battingOrder) +
               ", outside any batting order";
    }
    return std::nullopt;
}
