#include "scoring/clear_actions.h"

#include "data/play_codes.h"
#include "scoring/batter_out.h"
#include "scoring/on_base.h"
#include "scoring/pitch_rules.h"

#include <algorithm>

namespace {

void dropLastAction(AtBat& batter) {
    batter.actions[static_cast<std::size_t>(batter.lastAction)] = ScoringAction::None;
    --batter.lastAction;
}

// How many `pitch` actions stand before the last action.
int heldBeforeLastAction(const AtBat& batter, ScoringAction pitch) {
    return static_cast<int>(
        std::count(batter.actions.begin(), batter.actions.begin() + batter.lastAction, pitch));
}

// A walk or strikeout chosen in a dialog stands for the pitches that made
// it: once it is taken back, the list holds that many Ball or Strike actions
// so that later Clear Last presses take the count down pitch by pitch. With
// the list too full for them the choice is taken back alone (false): every
// pitch counted must keep its action.
bool replaceWithPitches(AtBat& batter, ScoringAction pitch, int wanted) {
    const int missing = std::max(wanted - heldBeforeLastAction(batter, pitch), 0);
    if (batter.lastAction + missing > kMaxActions) {
        return false;
    }
    dropLastAction(batter);
    for (int i = 0; i < missing; ++i) {
        AppendAction(batter, pitch);
    }
    return true;
}

void clearFielders(AtBat& batter) {
    batter.fielders.fill(FielderEntry{});
    batter.fielderCount = 0;
}

void undoStrikeout(AtBat& batter, int16_t outNumberAtOpen) {
    batter.isOut = 0;
    batter.outCode = OutCode::None;
    batter.outNumber = outNumberAtOpen;
    // The catcher's putout went with the strikeout.
    clearFielders(batter);
}

// The strikes the pitches before the last action made: what the count was
// before a choice filled in the third strike.
int16_t strikesBeforeLastAction(const AtBat& batter) {
    int16_t strikes = 0;
    for (int i = 0; i < batter.lastAction; ++i) {
        const ScoringAction action = batter.actions[static_cast<std::size_t>(i)];
        if (action == ScoringAction::Strike || (action == ScoringAction::Foul && strikes < 2)) {
            ++strikes;
        }
    }
    return std::min<int16_t>(strikes, 2);
}

// A dropped third strike or a bunt foul filled the count up to three
// strikes; taking it back takes back the strikes and pitches it added.
void takeBackStrikeFill(AtBat& batter) {
    if (batter.strikes != 3) {
        return;
    }
    const int16_t before = strikesBeforeLastAction(batter);
    batter.pitches = static_cast<int16_t>(batter.pitches - (3 - before));
    batter.strikes = before;
}

// Likewise a walk chosen in a dialog filled the count up to four balls.
void takeBackBallFill(AtBat& batter) {
    const auto before =
        static_cast<int16_t>(std::min(heldBeforeLastAction(batter, ScoringAction::Ball), 3));
    batter.pitches = static_cast<int16_t>(batter.pitches - (batter.balls - before));
    batter.balls = before;
}

void takeBackStrike(ScoringContext& context, AtBat& batter) {
    batter.strikes = static_cast<int16_t>(batter.strikes - 2);
    batter.pitches = static_cast<int16_t>(batter.pitches - 2);
    strikeRule(context, batter, Replay::Quiet);
}

void takeBackBall(ScoringContext& context, AtBat& batter) {
    batter.balls = static_cast<int16_t>(batter.balls - 2);
    batter.pitches = static_cast<int16_t>(batter.pitches - 2);
    ballRule(context, batter, Replay::Quiet);
}

void takeBackOnBase(ScoringContext& context, AtBat& batter) {
    bool replaced = false;
    if (batter.reachCode == ReachCode::BaseOnBalls ||
        batter.reachCode == ReachCode::IntentionalWalk) {
        replaced = replaceWithPitches(batter, ScoringAction::Ball, 3);
        if (replaced) {
            takeBackBall(context, batter);
        } else {
            takeBackBallFill(batter);
        }
    } else {
        if (reachFillsStrikes(batter.reachCode)) {
            takeBackStrikeFill(batter);
        }
        // Only the pitch the reach itself added is taken back.
        if (reachAddsPitch(batter.reachCode)) {
            --batter.pitches;
        }
    }
    batter.onBase = 0;
    batter.reachCode = ReachCode::None;
    batter.base = 0;
    batter.scored = 0;
    // A home run decides its own run earned; extra-base hits fill in the
    // codes of the bases they gained.
    batter.earned = 0;
    batter.advanceCodes.fill(AdvanceCode::None);
    batter.rbi = 0;
    batter.assistCount = 0;
    batter.assists.fill(FielderEntry{});
    batter.errorFielders.fill(FielderEntry{});
    // The fielder charged with a reaching error was entered by this action.
    clearFielders(batter);
    batter.hitX = kNoHitX;
    batter.hitY = kNoHitY;
    if (!replaced) {
        dropLastAction(batter);
    }
}

void takeBackOut(ScoringContext& context, AtBat& batter, int16_t outNumberAtOpen) {
    bool replaced = false;
    if (batter.onBase == 1) {
        // A runner out: the batter stays where he reached.
        batter.isOut = 0;
        batter.outCode = OutCode::None;
        batter.outNumber = outNumberAtOpen;
        clearFielders(batter);
        dropLastAction(batter);
        return;
    }
    if (isStrikeout(batter.outCode)) {
        replaced = replaceWithPitches(batter, ScoringAction::Strike, 2);
        if (replaced) {
            takeBackStrike(context, batter);
        } else {
            takeBackStrikeFill(batter);
        }
    } else {
        if (outFillsStrikes(batter.outCode)) {
            takeBackStrikeFill(batter);
        }
        if (outAddsPitch(batter.outCode)) {
            --batter.pitches;
        }
    }
    batter.isOut = 0;
    batter.outNumber = outNumberAtOpen;
    batter.outCode = OutCode::None;
    clearFielders(batter);
    batter.errorFielders[0] = FielderEntry{};
    if (!replaced) {
        dropLastAction(batter);
    }
}

// Taking back an action never leaves a count below zero, even on an at-bat
// whose actions and counts disagree.
void keepCountsAtZeroOrMore(AtBat& batter) {
    batter.strikes = std::max<int16_t>(batter.strikes, 0);
    batter.balls = std::max<int16_t>(batter.balls, 0);
    batter.pitches = std::max<int16_t>(batter.pitches, 0);
}

void takeBackAdvance(AtBat& batter) {
    if (batter.base >= 2) {
        batter.advanceCodes[static_cast<std::size_t>(batter.base - 2)] = AdvanceCode::None;
        batter.errorFielders[static_cast<std::size_t>(batter.base - 1)] = FielderEntry{};
        --batter.base;
    }
    batter.scored = 0;
}

} // namespace

void clearLastAction(ScoringContext& context, AtBat& batter, int16_t outNumberAtOpen) {
    if (batter.lastAction < 0 || batter.lastAction >= kMaxActions) {
        return;
    }
    switch (batter.actions[static_cast<std::size_t>(batter.lastAction)]) {
    case ScoringAction::Strike:
        if (isStrikeout(batter.outCode)) {
            undoStrikeout(batter, outNumberAtOpen);
        }
        takeBackStrike(context, batter);
        break;
    case ScoringAction::Ball:
        if (batter.reachCode == ReachCode::BaseOnBalls) {
            batter.onBase = 0;
            batter.reachCode = ReachCode::None;
            batter.base = 0;
        }
        takeBackBall(context, batter);
        break;
    case ScoringAction::Foul:
        // A foul with two strikes only added a pitch.
        if (batter.strikes == 2 && batter.strikes + batter.balls < batter.pitches) {
            --batter.pitches;
        } else {
            takeBackStrike(context, batter);
        }
        break;
    case ScoringAction::OnBase:
        takeBackOnBase(context, batter);
        keepCountsAtZeroOrMore(batter);
        return;
    case ScoringAction::Out:
        takeBackOut(context, batter, outNumberAtOpen);
        keepCountsAtZeroOrMore(batter);
        return;
    case ScoringAction::Advance:
        takeBackAdvance(batter);
        break;
    case ScoringAction::Rbi:
        // The RBI button cycles 0..4, so a 0 came from a 4.
        batter.rbi = batter.rbi == 0 ? 4 : static_cast<int16_t>(batter.rbi - 1);
        break;
    case ScoringAction::OutNumberUp:
        outNumberDownRule(batter);
        break;
    case ScoringAction::OutNumberDown:
        outNumberUpRule(batter);
        break;
    case ScoringAction::None:
        break;
    }
    keepCountsAtZeroOrMore(batter);
    dropLastAction(batter);
}

void clearAllActions(AtBat& batter, int16_t outNumberAtOpen) {
    const Player batterPlayer = batter.batter;
    const Player pitcher = batter.pitcher;
    const Player runner = batter.runner;
    const int16_t inning = batter.inning;
    const int16_t reserved465 = batter.reserved465;
    NewAtBat(batter);
    batter.batter = batterPlayer;
    batter.pitcher = pitcher;
    batter.runner = runner;
    batter.inning = inning;
    batter.reserved465 = reserved465;
    batter.outNumber = outNumberAtOpen;
}
