#pragma once

#include "data/at_bat.h"

// The earned-run decision for a runner who has reached home (base 4); does
// nothing for any other runner. The scorer may override it afterwards.
void ScoreRunner(AtBat& atBat);
