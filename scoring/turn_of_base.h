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
//   reached; bases gained one after another that way came on one play,
//   unless that batter was given first base (a walk, hit by a pitch): a
//   forced runner moves one base on it.
// - A base gained between pitches (a steal, wild pitch, passed ball, balk)
//   came during the turn after the play that last moved him, and a further
//   base between pitches in that same turn.
// - A misplay that moved several runners (WP.3-H;2-3) came when each of them
//   could have moved: a runner's first base after a play that carries a
//   misplay already charged rode on that misplay's own base of a runner ahead
//   of him (or on a third strike that got away from a batter behind him),
//   the latest one placed no later than he could have moved, else the
//   earliest after; the two take the later of their turns.
// The turn is never past the half's last at-bat.

// One entry per at-bat of the side's list: for each base 2, 3, home (index
// 0..2) the at-bat during whose turn the runner took it; -1 for a base he
// did not take.
std::vector<std::array<int, 3>> TurnsOfBases(std::span<const AtBat> atBats);
