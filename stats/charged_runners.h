#pragma once

#include "scoring/at_bat.h"
#include "scoring/turn_of_out.h"

#include <span>
#include <vector>

// Which pitcher answers for each runner of a side: the one his batter faced,
// but for a batter who reached on a fielder's choice that put out a runner
// a preceding pitcher had left on base (rule 9.16(g)). That batter takes the
// place of the runner put out and is the preceding pitcher's runner; his
// run and earned run are charged there. One entry per at-bat of the list:
// the at-bat whose pitcher is charged. `turns` are the side's TurnsOfOuts.
std::vector<int> ChargedRunners(std::span<const AtBat> atBats, std::span<const TurnOfOut> turns);
