/*
 * Records an out made by the batter and starts the questions about the runners that follow from
 * it. A table gives each out code its way of crediting fielders and tells whether runners are
 * asked about here; recordBatterOut looks the code up and works through the at-bat in a fixed
 * order: warnings, fielders, strikes and pitches, the out itself, then the runners. The predicates
 * sort the same codes into overlapping groups, so a new code has to be weighed against each of
 * them as well as the table.
 */
#include "scoring/batter_out.h"

#include "data/play_codes.h"
#include "scoring/fielders.h"
#include "scoring/half_inning.h"
#include "scoring/runner_moves.h"

namespace {

// Catcher credits the catcher alone without asking; Entered has the fielders entered through
// enterFielders.
enum class Fielders { Catcher, Entered };

struct OutChoice {
    OutCode code;
    Fielders fielders;
    bool asksRunners; // double and triple plays are finished by the panel
};

// A code without a row here is no batter's out: isBatterOutChoice denies it and recordBatterOut
// leaves the at-bat untouched. In these rows the outs credited to the catcher ask about no
// runners.
constexpr OutChoice kChoices[] = {
    {OutCode::StrikeOutSwinging, Fielders::Catcher, false},
    {OutCode::StrikeOutLooking, Fielders::Catcher, false},
    {OutCode::GroundOut, Fielders::Entered, true},
    {OutCode::FlyOut, Fielders::Entered, true},
    {OutCode::FoulFlyOut, Fielders::Entered, true},
    {OutCode::Sacrifice, Fielders::Entered, true},
    {OutCode::SacrificeFly, Fielders::Entered, true},
    {OutCode::SacrificeBunt, Fielders::Entered, true},
    {OutCode::InfieldFly, Fielders::Entered, true},
    {OutCode::Interference, Fielders::Catcher, false},
    {OutCode::DroppedThirdStrikeOut, Fielders::Entered, true},
    {OutCode::BuntFoul, Fielders::Catcher, false},
    {OutCode::TouchedByOwnBattedBall, Fielders::Catcher, false},
    {OutCode::GroundedIntoDoublePlay, Fielders::Entered, false},
    {OutCode::DoublePlay, Fielders::Entered, false},
    {OutCode::TriplePlay, Fielders::Entered, false},
    {OutCode::LeftBasePath, Fielders::Entered, true},
    {OutCode::MissedBase, Fielders::Entered, true},
    {OutCode::IllegallyBattedBall, Fielders::Catcher, false},
    {OutCode::BattedOutOfTurn, Fielders::Catcher, false},
    {OutCode::LineDrive, Fielders::Entered, true},
    {OutCode::ThrownBat, Fielders::Catcher, false},
    {OutCode::BuntOut, Fielders::Entered, true},
};

const OutChoice* findChoice(OutCode code) {
    for (const auto& choice : kChoices) {
        if (choice.code == code) {
            return &choice;
        }
    }
    return nullptr;
}

// The strikeouts and the bunt foul fill in their third strike as the catcher
// is credited; a dropped third strike does after its fielders are entered.
bool fillsOnCatcher(OutCode code) {
    return outFillsStrikes(code) && code != OutCode::DroppedThirdStrikeOut;
}

// The third strike these outs imply is filled into the count.
void fillStrikes(AtBat& batter) {
    // The missing strikes count as pitches too: 4 pitches with 1 strike become 6 with 3. The
    // pitches must be worked out before strikes is overwritten, or nothing would be added. A count
    // already at 3 strikes stays as it is.
    batter.pitches = static_cast<int16_t>(batter.pitches + 3 - batter.strikes);
    batter.strikes = 3;
}

// A run scoring on a sacrifice or a ball caught or thrown out is batted in;
// not on an infield fly or a play the batter spoiled.
bool battedInOnOut(OutCode code) {
    switch (code) {
    case OutCode::SacrificeBunt:
    case OutCode::SacrificeFly:
    case OutCode::Sacrifice:
    case OutCode::GroundOut:
    case OutCode::BuntOut:
    case OutCode::LineDrive:
    case OutCode::FoulFlyOut:
    case OutCode::FlyOut:
        return true;
    // Of the outs that ask about runners, the infield fly, the dropped third strike, leaving the
    // base path and the missed base end here. Double and triple plays do too, but their runners
    // are not asked about in recordBatterOut.
    default:
        return false;
    }
}

void warn(ScoringContext& context, const std::string& text) {
    context.prompts.showMessage("Warning", text, MessageIcon::Information);
}

// The scorer is told when the outs or runners make the play unlikely; the
// play is recorded all the same.
void warnAboutPlay(ScoringContext& context, OutCode code) {
    // Both counts are taken before recordBatterOut marks this batter out.
    const int16_t outs = OutsInHalfInning(context.document, context.values);
    const int runners = RunnersOnBase(context.document, context.values).count;
    if (isDoublePlay(code)) {
        // One out still leaves room for two more, so a double play is questioned only from two
        // outs on. Both warnings can follow each other.
        if (outs > 1) {
            warn(context, "Just to let you know, there are already " + std::to_string(outs) +
                              " players out.");
        }
        if (runners == 0) {
            warn(context, "Just to let you know, there aren't any other players on base.");
        }
        return;
    }
    // What is left is taken to be a triple play, which needs all three outs and two runners
    // besides the batter; a single out is already worth a warning.
    if (outs > 0) {
        warn(context, outs == 1 ? "Just to let you know, there is already 1 player out."
                                : "Just to let you know, there are already " +
                                      std::to_string(outs) + " players out.");
    }
    if (runners < 2) {
        warn(context, "Just to let you know, there are less than 2 players on base.");
    }
}

} // namespace

bool isBatterOutChoice(OutCode code) {
    return findChoice(code) != nullptr;
}

bool isDoublePlay(OutCode code) {
    return code == OutCode::DoublePlay || code == OutCode::GroundedIntoDoublePlay;
}

// Wider than isBattedBallOut by the sacrifice bunt, the batter touched by his own batted ball and
// the illegally batted ball.
bool outPutsBallInPlay(OutCode code) {
    return isBattedBallOut(code) || code == OutCode::SacrificeBunt ||
           code == OutCode::TouchedByOwnBattedBall || code == OutCode::IllegallyBattedBall;
}

bool isMultipleOutPlay(OutCode code) {
    return isDoublePlay(code) || code == OutCode::TriplePlay;
}

// Not the same list as battedInOnOut: the infield fly and the double and triple plays count here,
// while the sacrifice bunt counts only there.
bool isBattedBallOut(OutCode code) {
    switch (code) {
    case OutCode::GroundOut:
    case OutCode::BuntOut:
    case OutCode::FlyOut:
    case OutCode::FoulFlyOut:
    case OutCode::DoublePlay:
    case OutCode::TriplePlay:
    case OutCode::SacrificeFly:
    case OutCode::InfieldFly:
    case OutCode::LineDrive:
    case OutCode::Sacrifice:
    case OutCode::GroundedIntoDoublePlay:
        return true;
    default:
        return false;
    }
}

// An unknown code returns before anything is changed or shown, so callers may test it with
// isBatterOutChoice but need not.
void recordBatterOut(ScoringContext& context, AtBat& batter, OutCode choice) {
    const OutChoice* found = findChoice(choice);
    if (found == nullptr) {
        return;
    }
    if (isDoublePlay(choice) || choice == OutCode::TriplePlay) {
        warnAboutPlay(context, choice);
    }
    batter.outCode = choice;
    if (found->fielders == Fielders::Catcher) {
        if (fillsOnCatcher(choice)) {
            fillStrikes(batter);
        }
        // Overwrites the first entry and sets the count to 1, so the catcher stands alone whatever
        // was entered before.
        batter.fielders[0] = catcherEntry(context);
        batter.fielderCount = 1;
    } else {
        context.play(SoundClip::Click);
        enterFielders(context, batter);
        if (choice == OutCode::DroppedThirdStrikeOut) {
            fillStrikes(batter);
        }
    }
    // Comes on top of the pitches fillStrikes may have added.
    if (outAddsPitch(choice)) {
        ++batter.pitches;
    }
    batter.isOut = 1;

    // With two out already this out ends the half-inning: nobody else moves.
    if (!found->asksRunners || batter.outNumber >= 2) {
        return;
    }
    // Reached only by outs that ask about runners, with fewer than two out before this one. The
    // flag battedIn goes along with the question, so whether a run counts as batted in is settled
    // by the out code and not by the runner.
    RunnerQuestion question;
    question.code = AdvanceCode::BattedForward;
    question.battedIn = battedInOnOut(choice);
    askRunners(context, batter, runnersAhead(context), question);
}
