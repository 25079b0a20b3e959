/*
 * Translates between the words of a script and the codes of the scoring engine. A name's position
 * in its table is its code, so the lookups return the index cast to the enum, and outCodeName
 * reads the out table the other way.
 */
#include "score_names.h"

#include "score_script.h"

#include <array>
#include <string_view>

namespace {

// The order is the code: "HomeRun" stands at 4 and becomes ReachCode 4. Inserting or moving a name
// changes the meaning of those after it.
constexpr std::array<std::string_view, 17> kReachNames = {
    "",
    "Single",
    "Double",
    "Triple",
    "HomeRun",
    "BaseOnBalls",
    "IntentionalWalk",
    "HitByPitch",
    "AwardedBase",
    "Interference",
    "FieldersChoice",
    "Error",
    "AssistWithError",
    "SacrificeWithError",
    "DroppedThirdStrikeWildPitch",
    "DroppedThirdStrikePassedBall",
    "Bunt",
};

// Kept apart from the other tables because names recur with different codes: "Interference" is 10
// here but 9 among the reach names.
constexpr std::array<std::string_view, 35> kOutNames = {
    "",
    "StrikeOutSwinging",
    "StrikeOutLooking",
    "GroundOut",
    "FlyOut",
    "FoulFlyOut",
    "DoublePlay",
    "TriplePlay",
    "SacrificeFly",
    "SacrificeBunt",
    "Interference",
    "DroppedThirdStrikeOut",
    "BuntFoul",
    "ForcedOut",
    "TaggedOut",
    "CaughtStealing",
    "LeftBaseEarly",
    "DidNotTagUp",
    "PickedOff",
    "LeftBasePath",
    "MissedBase",
    "IllegallyBattedBall",
    "BattedOutOfTurn",
    "HitByFairBall",
    "TouchedByOwnBattedBall",
    "LineDrive",
    "CalledOut",
    "CircleViolation",
    "LeadingOffViolation",
    "HeadFirstSlide",
    "Sacrifice",
    "GroundedIntoDoublePlay",
    "InfieldFly",
    "ThrownBat",
    "BuntOut",
};

// In the order of AdvanceChoice.
constexpr std::array<std::string_view, 12> kAdvanceNames = {
    "BattedForward",
    "StolenBase",
    "PassedBall",
    "WildPitch",
    "Error",
    "Balk",
    "AwardedBase",
    "AdditionalBase",
    "PreviousError",
    "PreviousWildPitch",
    "PreviousPassedBall",
    "PreviousBalk",
};

// Returns the first match at or after from, or nothing.
template <std::size_t N>
std::optional<int> indexNamed(const std::array<std::string_view, N>& names, const std::string& name,
                              std::size_t from) {
    for (std::size_t i = from; i < N; ++i) {
        if (sameWord(std::string(names[i]), name)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ReachCode> reachCodeNamed(const std::string& name) {
    // The search starts at 1, so the nameless entry 0 is never returned as a choice.
    const auto index = indexNamed(kReachNames, name, 1);
    return index ? std::optional(static_cast<ReachCode>(*index)) : std::nullopt;
}

std::optional<OutCode> outCodeNamed(const std::string& name) {
    const auto index = indexNamed(kOutNames, name, 1);
    return index ? std::optional(static_cast<OutCode>(*index)) : std::nullopt;
}

std::optional<AdvanceChoice> advanceChoiceNamed(const std::string& name) {
    // Starts at 0, unlike the other two lookups, because "BattedForward" is a real choice with
    // that value.
    const auto index = indexNamed(kAdvanceNames, name, 0);
    return index ? std::optional(static_cast<AdvanceChoice>(*index)) : std::nullopt;
}

std::string outCodeName(OutCode code) {
    const auto index = static_cast<std::size_t>(code);
    // A code past the last name, 34, gives an empty string instead of a read outside the table.
    return index < kOutNames.size() ? std::string(kOutNames[index]) : std::string();
}
