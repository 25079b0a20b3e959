#pragma once

#include "data/at_bat.h"
#include "data/game_rules.h"
#include "data/player.h"
#include "data/team.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Which team's batters: an at-bat belongs to the team of its batter.
enum class Side { Visitor, Home };

// The 195-byte game header; the game-selection lists read it alone.
struct GameInfo {
    PlayerName fieldName = makeText<25>(" ");
    std::array<PlayerName, 4> umpires = {makeText<25>(" "), makeText<25>(" "), makeText<25>(" "),
                                         makeText<25>(" ")};
    PlayerName homeTeamName{};
    PlayerName visitorTeamName{};
    int16_t reserved175 = 0;
    int16_t reserved177 = 0;
    int16_t dateYear = 97; // years since 1900
    uint8_t dateDay = 1;
    uint8_t dateMonth = 1;
    int16_t timeMinute = 0;
    int16_t timeHour = 0;
    int16_t reserved187 = 0;
    int16_t reserved189 = 0;
    int16_t season = 97; // two-digit season year
    // Batting-order length of the team at bat, set at each new at-bat.
    int16_t lineupLength = 0;

    friend bool operator==(const GameInfo&, const GameInfo&) = default;
};

inline constexpr std::size_t kGameInfoSize = 195;

// One team's half of an inning: which of its at-bats belong to it and
// whether it has been closed (the inning mark).
struct HalfInningEntry {
    int16_t firstAtBat = 0;
    int16_t lastAtBat = -1; // -1 = none yet
    int16_t runs = 0;
    int16_t reserved6 = 0;
    int16_t reserved8 = 0;
    int16_t reserved10 = 0;
    // Times this half was closed while its last at-bat had neither an out
    // nor a base reached.
    int16_t unfinishedEnds = 0;
    int16_t closed = 0;

    friend bool operator==(const HalfInningEntry&, const HalfInningEntry&) = default;
};

struct InningEntry {
    HalfInningEntry visitor; // top half
    HalfInningEntry home;    // bottom half

    HalfInningEntry& half(Side side) { return side == Side::Home ? home : visitor; }
    const HalfInningEntry& half(Side side) const { return side == Side::Home ? home : visitor; }
    friend bool operator==(const InningEntry&, const InningEntry&) = default;
};

inline constexpr std::size_t kInningEntrySize = 32;
inline constexpr int kInningCount = 40;

// Everyone who held a place in a team's lineup, in the order they entered.
using LineupHistory = std::vector<Player>;

// Why an at-bat did not reach its array.
enum class AppendResult { Appended, Skipped, OutOfMemory, Full };

// A game file counts each side's at-bats and lineup entries in one word.
inline constexpr std::size_t kMaxAtBats = 32767;
inline constexpr std::size_t kMaxLineupEntries = 32767;

// A game in memory: header, both teams, every at-bat of each side, the
// inning table, the lineup histories and the pitchers of record.
struct GameDocument {
    GameInfo info;
    Team home = teamWithoutPitcher();
    Team visitor = teamWithoutPitcher();
    std::string fileName; // the game file; UTF-8
    // 1 until the document holds a saved scoring state; the start-of-game
    // checks run before scoring a game while it is 1.
    int16_t isNew = 1;
    std::vector<AtBat> homeAtBats;
    std::vector<AtBat> visitorAtBats;
    int16_t homeRuns = 0;
    int16_t visitorRuns = 0;
    int16_t reserved = 0;
    // Earlier innings whose last at-bat of that team ended with neither an
    // out nor a base reached; keeps the batting order in step.
    int16_t homeSkipCount = 0;
    int16_t visitorSkipCount = 0;
    int16_t currentSlot = 0; // batting slot of the at-bat being shown
    // Scorecard metrics for the click-to-at-bat hit test; never saved.
    int cellWidth = 0;
    int cellHeight = 0;
    int headerHeight = 0;
    Player winningPitcher;
    Player savePitcher;
    Player losingPitcher;
    LineupHistory homeHistory;
    LineupHistory visitorHistory;
    std::array<InningEntry, kInningCount> innings{};
    // The regulation length and the extra-inning rule; a game file without
    // them holds the defaults.
    GameRules rules;

    // A document's teams start with position 11 in the pitcher slot: no
    // pitcher has been chosen yet.
    static Team teamWithoutPitcher();

    Team& team(Side side) { return side == Side::Home ? home : visitor; }
    const Team& team(Side side) const { return side == Side::Home ? home : visitor; }
    std::vector<AtBat>& atBats(Side side) {
        return side == Side::Home ? homeAtBats : visitorAtBats;
    }
    const std::vector<AtBat>& atBats(Side side) const {
        return side == Side::Home ? homeAtBats : visitorAtBats;
    }
    LineupHistory& history(Side side) { return side == Side::Home ? homeHistory : visitorHistory; }
    const LineupHistory& history(Side side) const {
        return side == Side::Home ? homeHistory : visitorHistory;
    }
    int16_t homeAtBatCount() const { return static_cast<int16_t>(homeAtBats.size()); }
    int16_t visitorAtBatCount() const { return static_cast<int16_t>(visitorAtBats.size()); }

    // Appends a copy of `atBat` to the side's array. Skipped once, clearing
    // the flag, when `skipNextAppend` is set; the caller reports OutOfMemory
    // ("Not enough memory to allocate at bat!") and Full (the side has
    // kMaxAtBats already), and the array stays as it was.
    AppendResult appendAtBat(Side side, const AtBat& atBat, bool& skipNextAppend);
    AppendResult appendHomeAtBat(const AtBat& atBat, bool& skipNextAppend) {
        return appendAtBat(Side::Home, atBat, skipNextAppend);
    }
    AppendResult appendVisitorAtBat(const AtBat& atBat, bool& skipNextAppend) {
        return appendAtBat(Side::Visitor, atBat, skipNextAppend);
    }

    // The index of the side's last at-bat of innings 0..inning; -1 when none.
    int16_t lastAtBatUpTo(Side side, int16_t inning) const;
    // The side's at-bats of `inning`, the indexes [first, second). A side's
    // at-bats are stored in inning order, so they stand together and are
    // found by halving the array: scoring a turn costs the same in the
    // thousandth at-bat of a game as in the first.
    std::pair<std::size_t, std::size_t> atBatsOfInning(Side side, int16_t inning) const;

    // Fills the lineup histories with the starting lineups, unless the game
    // has started (see the definition for the exact rule).
    void buildLineupHistories();

    // True once the visitors' lineup history holds an entry: the teams can no
    // longer be exchanged.
    bool hasStarted() const { return !visitorHistory.empty(); }

    // The length of a game whose rules set none: 7 innings when a team has
    // a short fielder in its lineup (softball), else 9.
    int16_t usualInnings() const;
    int16_t regulationInnings() const { return rules.innings(usualInnings()); }
    // The bases the rule places runners on for a half of `inning` (0-based).
    std::vector<int16_t> placedBases(int16_t inning) const {
        return rules.placedBases(inning, usualInnings());
    }

    Player batterForSlot(Side side, int16_t slot) const;
    // Who plays `position` for the fielding team.
    Player fielderAt(PositionCode position, bool homeFielding) const;
    // Who played `position` for the side in `inning`: the latest history
    // entry there that entered no later; blankPlayer() when none.
    Player historyPlayerAt(Side side, PositionCode position, int16_t inning) const;

    friend bool operator==(const GameDocument&, const GameDocument&) = default;
};

// From `start` on, the first entry batting in `slot`: stores its index in
// `start` and returns true, or returns false when none remains. Call again
// from the found index + 1 to list everyone who ever held the slot.
bool historyNextForSlot(const LineupHistory& history, int16_t slot, int& start);
// The last entry batting in `slot`; a default player named "Not Found" when none.
Player historyLastForSlot(const LineupHistory& history, int16_t slot);
