#pragma once

#include "data/at_bat.h"

// What a stored reach or out code says about the count: the panel fills the
// count in when the code is recorded, Clear Last takes it back, and a game
// file's check holds the count it finds against the code beside it.

// Whether the reach adds its own pitch to the count: awards and dropped third
// strikes do not.
bool reachAddsPitch(ReachCode code);
// Whether the reach fills in the third strike: the dropped third strikes.
bool reachFillsStrikes(ReachCode code);

// Whether the out adds its own pitch to the count: strikeouts, a bunt foul,
// a dropped third strike, interference and batting out of turn do not.
bool outAddsPitch(OutCode code);
// Whether the out fills in the third strike (strikeouts, bunt foul, dropped
// third strike).
bool outFillsStrikes(OutCode code);

// Whether a batter who reached on the catcher's interference has the pitch
// he offered at counted: the panel's Interference adds no pitch, but a pitch
// list read from a file shows it, one more than the actions list.
bool countsInterferedPitch(const AtBat& atBat);
