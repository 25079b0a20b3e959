/*
 * Works out where an extra-inning rule places runners, checks a set of rules, and packs it into a
 * player record for the game file and back. Zero stands for "not set" throughout and is resolved
 * against the usual length only when asked. Unpacking does not check ranges, so gameRulesFault
 * must follow rulesOfRecord.
 */
#include "data/game_rules.h"

#include "data/fixed_text.h"

namespace {

constexpr const char* kRulesRecordName = "GAME RULES";
// Equal to kInningCount, the size of the inning table. The refusal texts below spell out 40 as
// well.
constexpr int16_t kMostInnings = 40;

} // namespace

int16_t GameRules::firstPlacedInning(int16_t usual) const {
    // With nothing set, a usual length of 9 gives 10 and one of 7 gives 8.
    return placedFrom > 0 ? placedFrom : static_cast<int16_t>(innings(usual) + 1);
}

std::vector<int16_t> GameRules::placedBases(int16_t inning, int16_t usual) const {
    // inning counts from 0 and the limit from 1: with a limit of 10, inning 8 gets no runners and
    // inning 9 does.
    if (placed == PlacedRunners::None || inning + 1 < firstPlacedInning(usual)) {
        return {};
    }
    if (placed == PlacedRunners::OnFirstAndSecond) {
        return {1, 2};
    }
    return {2};
}

GameRules chosenRules(int16_t usual, int16_t innings, PlacedRunners placed, int16_t from) {
    GameRules rules;
    rules.regulationInnings = innings == usual ? 0 : innings;
    rules.placed = placed;
    // Without placed runners the starting inning is dropped, so leftover input cannot make the
    // rules differ from the defaults.
    rules.placedFrom = placed == PlacedRunners::None || from == innings + 1 ? 0 : from;
    return rules;
}

std::optional<std::string> gameRulesFault(const GameRules& rules) {
    if (rules.regulationInnings < 0 || rules.regulationInnings > kMostInnings) {
        return "lasts " + std::to_string(rules.regulationInnings) +
               " innings, which no game can (1 to 40)";
    }
    if (rules.placed != PlacedRunners::None && rules.placed != PlacedRunners::OnSecond &&
        rules.placed != PlacedRunners::OnFirstAndSecond) {
        return "places runners in a way the program does not know (" +
               std::to_string(static_cast<int>(rules.placed)) + ")";
    }
    // 0 passes as "not set", while 1 is refused.
    if (rules.placedFrom < 0 || rules.placedFrom == 1 || rules.placedFrom > kMostInnings) {
        return "places runners from inning " + std::to_string(rules.placedFrom) +
               ", which no game has (2 to 40)";
    }
    return std::nullopt;
}

// The field assignments must mirror those in rulesOfRecord.
Player rulesRecord(const GameRules& rules) {
    Player record;
    record.name = makeText<25>(kRulesRecordName);
    record.uniformNumber = kRulesRecordVersion;
    record.position = static_cast<PositionCode>(kRulesRecordPosition);
    record.battingOrder = static_cast<int16_t>(rules.placed);
    record.entryInning = rules.placedFrom;
    record.entryTop = rules.regulationInnings;
    return record;
}

bool isRulesRecord(const Player& record) {
    return positionNumber(record.position) == kRulesRecordPosition;
}

std::optional<GameRules> rulesOfRecord(const Player& record) {
    if (!isRulesRecord(record) || textOf(record.name) != kRulesRecordName ||
        record.uniformNumber != kRulesRecordVersion) {
        return std::nullopt;
    }
    GameRules rules;
    // The enum has a fixed int16_t base, so an unknown code survives the cast for gameRulesFault
    // to refuse.
    rules.placed = static_cast<PlacedRunners>(record.battingOrder);
    rules.placedFrom = record.entryInning;
    rules.regulationInnings = record.entryTop;
    return rules;
}

std::string placedRunnersName(PlacedRunners placed) {
    switch (placed) {
    case PlacedRunners::OnSecond:
        return "2";
    case PlacedRunners::OnFirstAndSecond:
        return "1,2";
    default:
        return "none";
    }
}

std::optional<PlacedRunners> placedRunnersNamed(const std::string& name) {
    for (const PlacedRunners placed :
         {PlacedRunners::None, PlacedRunners::OnSecond, PlacedRunners::OnFirstAndSecond}) {
        // Only an exact match counts: "1, 2" with a space finds nothing.
        if (name == placedRunnersName(placed)) {
            return placed;
        }
    }
    return std::nullopt;
}
