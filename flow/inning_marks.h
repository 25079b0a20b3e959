#pragma once

#include "flow/scoring_loop.h"

// Corrections of the inning marks and at-bats while a game is being scored
// (Edit > Inning Mark and Edit > At Bat). Each acts on the side at bat and
// its half of the current inning; the next half is the same side's half of
// the following inning. True when something changed.

// Move Forward: the half ends one at-bat later.
bool moveMarkForward(ScoringLoop& loop);
// Move Backward: the half ends one at-bat earlier.
bool moveMarkBackward(ScoringLoop& loop);
// Delete Last: removes the half's mark.
bool deleteLastMark(ScoringLoop& loop);
// Delete Last At Bat: removes the side's last stored at-bat, or, while a new
// at-bat not yet stored is on show, steps back to the last stored one.
bool deleteLastAtBat(ScoringLoop& loop);
