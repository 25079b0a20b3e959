#pragma once

#include "scoring/half_inning.h"
#include "scoring/scoring_context.h"

// Moving the runners already on base after the batter's play. The runners
// are stored at-bats of the half-inning, changed in place; `batter` is the
// working copy of the batter whose play moved them.

// The earlier batters of the half-inning still on base, for the batter at
// the side's current index. A fourth one is reported and left out.
RunnersOnBaseList runnersAhead(ScoringContext& context);

// Credits the batter with a run batted in and records it.
bool creditRbi(ScoringContext& context, AtBat& batter);

// Moves a runner up to `toBase`, one Advance a base; every base gained that
// has no code yet gets `code`. Scores him on reaching home. False and no
// change when his action list has no room.
bool moveRunner(ScoringContext& context, AtBat& runner, int16_t toBase, AdvanceCode code);

// The Runner Out dialog's choice on `runner`: how he was out, the fielders
// who made the out, and the out itself. The caller records the action.
void putRunnerOut(ScoringContext& context, AtBat& runner, OutCode code);

// Walks and other awards: each runner forced by the one behind him moves up
// one base; a forced run is batted in.
void ForceAdvanceRunners(ScoringContext& context, AtBat& batter, const RunnersOnBaseList& runners);

// How the runner diamond is asked about each runner after a play.
struct RunnerQuestion {
    bool outOffered = true;
    // The code of each base gained that has none yet.
    AdvanceCode code = AdvanceCode::BattedForward;
    // Whether a run scoring on the play is batted in by the batter.
    bool battedIn = false;
};

// Asks where each runner went and moves him there or puts him out
// (AutoAdvanceRunners and its kin).
void askRunners(ScoringContext& context, AtBat& batter, const RunnersOnBaseList& runners,
                const RunnerQuestion& question);

// A triple or a home run clears the bases: every runner scores and is
// batted in.
void ScoreAllRunners(ScoringContext& context, AtBat& batter, const RunnersOnBaseList& runners);
