#pragma once

#include "data/player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rules of a game beyond what every game shares: how many innings make a
// regulation game, and whether each half of an extra inning starts with
// runners placed on base (softball's tie-breaker, baseball's runner on
// second since 2020, runners on first and second under international rules).

// The stored codes of the extra-inning rule: their numbers must not change.
enum class PlacedRunners : int16_t {
    None = 0,
    OnSecond = 1,
    OnFirstAndSecond = 2,
};

inline constexpr int16_t kDefaultRegulationInnings = 9;
inline constexpr int16_t kSoftballRegulationInnings = 7;

// `usual` below is the length of a game whose length was not set: 9 innings,
// 7 for softball (GameDocument::usualInnings).
struct GameRules {
    // 0: the usual length.
    int16_t regulationInnings = 0;
    PlacedRunners placed = PlacedRunners::None;
    // The first inning (from 1) whose halves start with placed runners; 0 is
    // the inning after the regulation length.
    int16_t placedFrom = 0;

    bool isDefault() const { return *this == GameRules{}; }
    int16_t innings(int16_t usual) const {
        return regulationInnings > 0 ? regulationInnings : usual;
    }
    // The first inning (from 1) with placed runners, whatever the rule.
    int16_t firstPlacedInning(int16_t usual) const;
    // The bases the runners of a half of `inning` (0-based) start on, the
    // one nearest home first; none when the rule does not reach that inning.
    std::vector<int16_t> placedBases(int16_t inning, int16_t usual) const;

    friend bool operator==(const GameRules&, const GameRules&) = default;
};

// The rules from what Edit Game shows: a length equal to `usual`, and a
// first placed inning just after the length, are kept as "not set", so a
// game whose rules are left alone keeps the defaults.
GameRules chosenRules(int16_t usual, int16_t innings, PlacedRunners placed, int16_t from);

// What a game file cannot hold, as a refusal ("places runners from inning
// 41, which no game has"); empty for rules a game can have.
std::optional<std::string> gameRulesFault(const GameRules& rules);

// The rules live in the game file as one player record at the end of the
// visitors' lineup history, marked with a position code no lineup holds:
// every reader that does not know them refuses such a record instead of
// reading a game without its rules.
inline constexpr int16_t kRulesRecordPosition = 14;
inline constexpr int16_t kRulesRecordVersion = 1;
Player rulesRecord(const GameRules& rules);
bool isRulesRecord(const Player& record);
// The rules a record holds; empty when it is not one this program wrote.
std::optional<GameRules> rulesOfRecord(const Player& record);

// The rule names of `kvbtool newgame --placed-runners` and the dialog: "2"
// and "1,2"; "none" for no rule.
std::string placedRunnersName(PlacedRunners placed);
std::optional<PlacedRunners> placedRunnersNamed(const std::string& name);
