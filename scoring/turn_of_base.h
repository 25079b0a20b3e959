#pragma once

#include "data/at_bat.h"

#include <array>
#include <span>
#include <vector>

// During whose turn at bat a runner took each base after his own play, and
// so which pitcher threw the wild pitch or made the balk that gave it. The
// records keep how each base was gained but not when; the turns are worked
// out half by half from the order of the bases:
//
// - The bases of his own hit (first on a single or a walk, second on a
//   double, third on a triple) came on his own play.
// - A base gained on a batter's play (batted forward, awarded, on an error)
//   came on the play of the next later batter who put the ball in play or
//   reached; bases gained one after another that way came on one play.
// - A base gained between pitches (a steal, wild pitch, passed ball, balk)
//   came during the turn after the play that last moved him, and a further
//   base on the same misplay in that same turn.
// The turn is never past the half's last at-bat.

// One entry per at-bat of the side's list: for each base 2, 3, home (index
// 0..2) the at-bat during whose turn the runner took it; -1 for a base he
// did not take.
std::vector<std::array<int, 3>> TurnsOfBases(std::span<const AtBat> atBats);
