#pragma once

#include "data/at_bat.h"

#include <span>
#include <vector>

// Which pitcher answers for each runner of a side: the one his batter faced,
// but where a batter reached on a fielder's choice that put out a runner a
// preceding pitcher had left on base (rule 9.16(g)). That runner's pitcher
// stays charged with a runner in his place, as the official scorer counts
// the runners each pitcher left: the batter takes the place of the runner
// put out, and on a force the runners forced up behind him each take the
// place of the one ahead (bases loaded, the runner from third forced at
// home: the runner from second is now the earlier pitcher's). Runs and
// earned runs are charged there. One entry per at-bat of the list: the
// at-bat whose pitcher is charged. `plays` are the side's PlaysOfOuts.
std::vector<int> ChargedRunners(std::span<const AtBat> atBats, std::span<const int> plays);
