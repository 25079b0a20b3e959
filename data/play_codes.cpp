/*
 * Sorts reach and out codes by what they do to the pitch count and the strike count, and compares
 * an at-bat's stored pitch total with its listed actions. The functions share no state. In both
 * code families, a code that fills the strikes adds no pitch.
 */
#include "data/play_codes.h"

#include <algorithm>

bool reachAddsPitch(ReachCode code) {
    switch (code) {
    case ReachCode::DroppedThirdStrikeWildPitch:
    case ReachCode::DroppedThirdStrikePassedBall:
    case ReachCode::BaseOnBalls:
    case ReachCode::IntentionalWalk:
    case ReachCode::AwardedBase:
    case ReachCode::Interference:
        return false;
    // Any code not named above, even an unknown number, adds a pitch.
    default:
        return true;
    }
}

bool reachFillsStrikes(ReachCode code) {
    return code == ReachCode::DroppedThirdStrikeWildPitch ||
           code == ReachCode::DroppedThirdStrikePassedBall;
}

bool outAddsPitch(OutCode code) {
    switch (code) {
    case OutCode::StrikeOutSwinging:
    case OutCode::StrikeOutLooking:
    case OutCode::DroppedThirdStrikeOut:
    case OutCode::BuntFoul:
    case OutCode::Interference:
    case OutCode::BattedOutOfTurn:
        return false;
    default:
        return true;
    }
}

bool outFillsStrikes(OutCode code) {
    return code == OutCode::StrikeOutSwinging || code == OutCode::StrikeOutLooking ||
           code == OutCode::BuntFoul || code == OutCode::DroppedThirdStrikeOut;
}

namespace {

// The pitches the at-bat's actions list: its strikes, balls and fouls.
int listedPitches(const AtBat& atBat) {
    // Held to 0..kMaxActions before it offsets the iterator; a negative count lists nothing.
    const int count = std::clamp(atBat.actionCount(), 0, kMaxActions);
    return static_cast<int>(std::count_if(
        atBat.actions.begin(), atBat.actions.begin() + count, [](ScoringAction action) {
            return action == ScoringAction::Strike || action == ScoringAction::Ball ||
                   action == ScoringAction::Foul;
        }));
}

} // namespace

bool countsInterferedPitch(const AtBat& atBat) {
    return atBat.onBase != 0 && atBat.reachCode == ReachCode::Interference &&
           atBat.pitches > listedPitches(atBat);
}
