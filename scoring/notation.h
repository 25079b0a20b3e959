#pragma once

#include "data/at_bat.h"

#include <string>

// The scorer's shorthand written on the panel's picture, in scorecard cells and
// on the printed scoresheet. Every code without a text, 0 among them, gives
// two blanks.

// How a runner reached a base after the first. `errorPosition` is the fielder
// charged with the error on that advance.
std::string advanceText(AdvanceCode code, int errorPosition);
// How the batter reached base. `errorPosition` is the fielder charged with
// the error that put him on first.
std::string reachText(ReachCode code, int errorPosition);
// How the batter or runner was put out.
std::string outText(OutCode code);
// The fielders who handled the ball on the batter's play: "6-4-3".
std::string fielderSequenceText(const AtBat& atBat);
