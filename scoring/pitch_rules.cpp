#include "scoring/pitch_rules.h"

#include "scoring/fielders.h"
#include "scoring/half_inning.h"
#include "scoring/runner_moves.h"

namespace {

// What the refusal of a third strike or a fourth ball says, by the state the
// batter is already in.
struct RefusalTexts {
    const char* out;
    const char* scored;
    const char* onBase;
};

constexpr RefusalTexts kStrikeRefusals = {"Batter can't strike out if already out!",
                                          "Batter can't strike out if he already scored!",
                                          "Batter can't strike out if already on base!"};
constexpr RefusalTexts kBallRefusals = {"Batter can't walk if already out!",
                                        "Batter can't walk if already scored!",
                                        "Batter can't walk if already on base!"};

// The batter's turn at the plate is already over: takes back the pitch and
// its action and says why.
bool refusedForState(ScoringContext& context, AtBat& batter, int16_t& count,
                     const RefusalTexts& texts) {
    const char* text = nullptr;
    const char* caption = nullptr;
    if (batter.isOut == 1) {
        caption = "Batter Already Out?";
        text = texts.out;
    } else if (batter.scored == 1) {
        caption = "Batter Already Scored?";
        text = texts.scored;
    } else if (batter.onBase == 1) {
        caption = "Batter Already On Base?";
        text = texts.onBase;
    } else {
        return false;
    }
    if (batter.lastAction >= 0) {
        batter.actions[static_cast<std::size_t>(batter.lastAction)] = ScoringAction::None;
        --batter.lastAction;
    }
    --count;
    --batter.pitches;
    context.play(SoundClip::Refusal);
    context.prompts.showMessage(caption, text, MessageIcon::Exclamation);
    return true;
}

} // namespace

bool isStrikeout(OutCode code) {
    return code == OutCode::StrikeOutSwinging || code == OutCode::StrikeOutLooking;
}

void outNumberUpRule(AtBat& batter) {
    if (batter.isOut == 1 && batter.outNumber < 3) {
        ++batter.outNumber;
    }
}

void outNumberDownRule(AtBat& batter) {
    if (batter.isOut == 1 && batter.outNumber > 1) {
        --batter.outNumber;
    }
}

void strikeRule(ScoringContext& context, AtBat& batter, Replay replay) {
    ++batter.strikes;
    ++batter.pitches;
    if (batter.strikes <= 0) {
        batter.strikes = 0;
        if (isStrikeout(batter.outCode)) {
            batter.isOut = 0;
            batter.outCode = OutCode::None;
            batter.pitches = batter.balls;
        }
        return;
    }
    if (batter.strikes < 3) {
        if (replay == Replay::Pressed) {
            context.play(SoundClip::Strike);
        }
        return;
    }
    // A quiet replay only corrects the count; it never strikes anybody out.
    if (replay == Replay::Quiet) {
        return;
    }
    if (refusedForState(context, batter, batter.strikes, kStrikeRefusals)) {
        return;
    }
    // A batter left standing at three strikes (an at-bat taken back to its
    // count) strikes out on the next one without a fourth.
    batter.strikes = 3;
    context.play(SoundClip::Strikeout);
    batter.isOut = 1;
    const bool looking = context.prompts.askYesNo(
        "Strike Out Looking?", "Did Batter Strike Out Looking?", MessageIcon::Question);
    batter.outCode = looking ? OutCode::StrikeOutLooking : OutCode::StrikeOutSwinging;
    // The catcher takes the putout on a strikeout.
    batter.fielders[0] = catcherEntry(context);
    batter.fielderCount = 1;
    context.play(SoundClip::Click);
    outNumberUpRule(batter);
}

void ballRule(ScoringContext& context, AtBat& batter, Replay replay) {
    ++batter.balls;
    ++batter.pitches;
    if (batter.balls <= 0) {
        batter.balls = 0;
        return;
    }
    if (batter.balls < 4) {
        if (replay == Replay::Pressed) {
            context.play(SoundClip::Ball);
        }
        return;
    }
    if (replay == Replay::Quiet) {
        return;
    }
    if (refusedForState(context, batter, batter.balls, kBallRefusals)) {
        return;
    }
    batter.balls = 4; // likewise: a walk, never a fifth ball
    batter.onBase = 1;
    batter.reachCode = ReachCode::BaseOnBalls;
    context.play(SoundClip::Walk);
    batter.base = 1;
    ForceAdvanceRunners(context, batter, RunnersOnBase(context.document, context.values));
}

void foulRule(ScoringContext& context, AtBat& batter) {
    context.play(SoundClip::Bat);
    if (batter.strikes < 2) {
        strikeRule(context, batter, Replay::Pressed);
    } else {
        ++batter.pitches;
    }
}
