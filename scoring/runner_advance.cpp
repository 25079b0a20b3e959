/*
 * Moves the batter up one base for the reason the scorer chose, then has the runners ahead of him
 * asked about. One choice gives two codes, one for the batter and one for the other runners, so
 * that a misplay is charged on the batter's advance and only referred to on theirs.
 */
#include "scoring/runner_advance.h"

#include "scoring/fielders.h"
#include "scoring/on_base.h"
#include "scoring/runner_moves.h"
#include "scoring/score_runner.h"

AdvanceCode advanceCodeFor(AdvanceChoice choice) {
    switch (choice) {
    case AdvanceChoice::BattedForward:
    case AdvanceChoice::AdditionalBase:
        return AdvanceCode::BattedForward;
    case AdvanceChoice::StolenBase:
        return AdvanceCode::StolenBase;
    case AdvanceChoice::PassedBall:
        return AdvanceCode::PassedBall;
    case AdvanceChoice::WildPitch:
        return AdvanceCode::WildPitch;
    case AdvanceChoice::Error:
        return AdvanceCode::Error;
    case AdvanceChoice::Balk:
        return AdvanceCode::Balk;
    case AdvanceChoice::AwardedBase:
        return AdvanceCode::AwardedBase;
    case AdvanceChoice::PreviousError:
        return AdvanceCode::PreviousError;
    case AdvanceChoice::PreviousWildPitch:
        return AdvanceCode::PreviousWildPitch;
    case AdvanceChoice::PreviousPassedBall:
        return AdvanceCode::PreviousPassedBall;
    case AdvanceChoice::PreviousBalk:
        return AdvanceCode::PreviousBalk;
    }
    // Each named choice returns above, so only a value outside the enumeration gets here.
    return AdvanceCode::None;
}

// A misplay turns into its "Previous" code, and an awarded base counts as batted forward for the
// others. The remaining choices give everyone the same code.
AdvanceCode otherRunnersCodeFor(AdvanceChoice choice) {
    switch (choice) {
    case AdvanceChoice::PassedBall:
        return AdvanceCode::PreviousPassedBall;
    case AdvanceChoice::WildPitch:
        return AdvanceCode::PreviousWildPitch;
    case AdvanceChoice::Error:
        return AdvanceCode::PreviousError;
    case AdvanceChoice::Balk:
        return AdvanceCode::PreviousBalk;
    case AdvanceChoice::AwardedBase:
        return AdvanceCode::BattedForward;
    default:
        return advanceCodeFor(choice);
    }
}

void recordRunnerAdvance(ScoringContext& context, AtBat& batter, AdvanceChoice choice) {
    // A batter not yet on base or already home is left alone, without a click or a question.
    if (batter.base < 1 || batter.base >= kHomePlate) {
        return;
    }
    context.play(SoundClip::Click);
    // Slot 0 is the advance to second, so a batter on first (base 1) writes slot 0.
    const auto next = static_cast<std::size_t>(batter.base - 1);
    batter.advanceCodes[next] = advanceCodeFor(choice);
    // The charged fielder is moved from the working list to the entry of this advance: from first
    // that is entry 1, as entry 0 belongs to reaching base. This has to happen before `base` goes
    // up, because `base` is the index.
    if (choice == AdvanceChoice::Error) {
        chargeError(context, batter);
        batter.errorFielders[static_cast<std::size_t>(batter.base)] = batter.fielders[0];
        batter.fielderCount = 0;
    }
    ++batter.base;
    // ScoreRunner reads the advance codes and error fielders, so both must be entered by now.
    if (batter.base == kHomePlate) {
        ScoreRunner(batter);
    }

    RunnerQuestion question;
    question.code = otherRunnersCodeFor(choice);
    question.battedIn = battedInOnReach(batter.reachCode);
    askRunners(context, batter, runnersAhead(context), question);
}
