#pragma once

#include "scoring/at_bat.h"

#include <span>
#include <vector>

// During whose turn at bat each out of a side was made.
//
// A batter put out at the plate or on his own batted ball without reaching
// base was put out during his own turn. A runner's record says how and which
// out of the half-inning he was (`outCode`, `outNumber`) but not during which
// later batter's turn it happened, so that turn is worked out half by half
// (a half is a run of at-bats with the same `inning`), from the out numbers:
//
// - The batters' own outs are fixed points: a runner's out k came no earlier
//   than the turn of a batter whose out number is below k (or equal: the same
//   play), no later than the turn of one whose number is above k, and not
//   before his own turn. Runners' outs are placed in the order of their out
//   numbers, each no earlier than the one placed before it.
// - Caught stealing, picked off and forced out are never made on the
//   runner's own play, so those start at the turn after his own.
// - The third out ends the half: it was made during the last turn of the
//   half (the batter at the plate, whether or not he finished).
//
// When the turns left open all have the same pitcher nothing more is needed.
// When they do not (a pitching change lies among them) the turn is chosen by
// what each batter did:
// - a runner forced or tagged out just before a batter's out on a double or
//   triple play, or just after it, was out on that play;
// - a runner forced out otherwise was out on the first batter among them to
//   reach on a fielder's choice, else on the first one to put the ball in
//   play; other outs off a batted ball (tagged out, doubled off, ...) on the
//   first one to put the ball in play;
// - caught stealing, picked off and any out the batters' plays do not place
//   were made during the earliest turn open (the first batter after the
//   runner's own or after the out before).
// Out numbers that contradict each other (a scorer who moved them by hand)
// are read as far as they agree: the lower limits win over the upper.
//
// The result has one entry per at-bat: the index of the at-bat during whose
// turn he was put out, or -1 when he was not put out.
std::vector<int> TurnsOfOuts(std::span<const AtBat> atBats);

// The batter put the ball in play: a hit, a fielder's choice, an error on a
// batted ball, or an out on one (a strikeout, a walk or a hit batter is not).
bool PutBallInPlay(const AtBat& atBat);
