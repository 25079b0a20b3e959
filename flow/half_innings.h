#pragma once

#include "data/game_document.h"

#include <cstdint>

// The inning table as the scoring loop keeps it: which at-bats make up each
// team's half of an inning, and its inning mark.

// A half that ended while its last batter was still at the plate: he comes
// up again to lead off the team's next half.
bool endedWithBatterAtPlate(const AtBat& atBat);

// Outs among the at-bats of the side's half of `inning`, from its first
// at-bat to its last.
int16_t outsInHalf(const GameDocument& document, Side side, int16_t inning);

// Innings before `inning` whose half the side ended with its batter still at
// the plate; the batting order skips back one slot for each.
int16_t skipCount(const GameDocument& document, Side side, int16_t inning);

// Sets the inning mark of the side's half of `inning`. Trailing at-bats of
// the half with nothing recorded are dropped, but never the half's first
// at-bat nor one followed by later at-bats.
void closeHalf(GameDocument& document, Side side, int16_t inning);

// Clears a half to "not started": no at-bats, no mark.
void emptyHalf(HalfInningEntry& half);
