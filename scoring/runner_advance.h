#pragma once

#include "scoring/scoring_context.h"

// The Runner Advance dialog's choices, in the dialog's order. The four
// "Previous" ones charge the advance to a misplay already recorded on the
// play ("Previously Assigned").
enum class AdvanceChoice {
    BattedForward,
    StolenBase,
    PassedBall,
    WildPitch,
    Error,
    Balk,
    AwardedBase,
    AdditionalBase,
    PreviousError,
    PreviousWildPitch,
    PreviousPassedBall,
    PreviousBalk,
};

// The batter, once on base, moves up one base for the chosen reason; the
// runners ahead of him are then asked where they went, each getting the
// code the choice gives the other runners. The panel records the batter's
// Advance action.
void recordRunnerAdvance(ScoringContext& context, AtBat& batter, AdvanceChoice choice);

// The code the choice gives the batter, and the one it gives the others.
AdvanceCode advanceCodeFor(AdvanceChoice choice);
AdvanceCode otherRunnersCodeFor(AdvanceChoice choice);
