#pragma once

#include "scoring/scoring_context.h"

// After the batter's double or triple play: the other-out picker names the
// runner (or two) put out with him, each forced out with the next out
// number; on a double play with fewer than two out, the runners left are
// then asked where they went.
void recordOtherOuts(ScoringContext& context, AtBat& batter);

// "Smith from 2nd base".
std::string otherOutRow(const AtBat& runner);
