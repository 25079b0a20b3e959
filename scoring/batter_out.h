#pragma once

#include "scoring/scoring_context.h"

// The Batter Out dialog: how the batter was put out while not on base. One
// choice records the out code, the count it implies, the fielders (the
// catcher, or those the scorer enters), the out itself and, for most balls
// in play with fewer than two out, where the runners went. The panel then
// records the Out action and finishes double and triple plays.
void recordBatterOut(ScoringContext& context, AtBat& batter, OutCode choice);

// The codes the Batter Out dialog offers.
bool isBatterOutChoice(OutCode code);
// Outs on a ball put in play, which ask where the ball was hit.
bool isBattedBallOut(OutCode code);
bool isDoublePlay(OutCode code);
// Outs made on a ball the batter put in play: those that ask where it was
// hit, and the sacrifice bunt and the batted-ball violations.
bool outPutsBallInPlay(OutCode code);
// A double or a triple play: the batter's out and one or two more on one play.
bool isMultipleOutPlay(OutCode code);
