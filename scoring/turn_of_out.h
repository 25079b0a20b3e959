#pragma once

#include "data/at_bat.h"

#include <span>
#include <vector>

// During whose turn at bat each out of a side was made, and so which pitcher
// was on the mound for it.
//
// A batter put out without reaching base was put out during his own turn. A
// runner's record says how and which out of the half-inning he was
// (`outCode`, `outNumber`) and by what means he gained each base
// (`advanceCodes`), but not during which later batter's turn any of it
// happened; that turn is worked out half by half (a half is a run of
// at-bats with the same `inning`):
//
// - Limits. The batters' own outs are fixed points: a runner's out k came no
//   later than the turn of a batter whose out number is above k, and no
//   earlier than the turn of one whose number is below k (the same turn, for
//   a runner doubled off after the batter's out; the turn after, when he was
//   caught stealing or picked off, since the batter's turn ended with his
//   out). A batter who reached and was never put out keeps the outs he came
//   up with (the scoring loop numbers a batter each time his panel opens):
//   a runner's out k above that number came no earlier than his turn, and
//   after it when made between pitches while he put the ball in play.
//   Runners' outs are placed in the order of their out numbers, each no
//   earlier than the one before. Nor did it come before the runner was last
//   moved: a base gained as batted forward needs a later batter who reached
//   or put the ball in play (bases gained together count as one such play),
//   a stolen base, wild pitch, passed ball or balk a turn after such a play.
//   Caught stealing, picked off and forced out are never made on the play
//   that last moved him, nor is any out on his own walk or strikeout.
// - The third out ends the half: it was made during the last at-bat of the
//   half. But a runner caught stealing or picked off after the last batter
//   had finished left the batter at the plate without an at-bat; he leads
//   off the side's next half, whose first at-bat is then `batterUp`. His
//   pitcher is taken as the one on the mound only if he came in during that
//   same inning; one who came in for the next inning was not yet pitching.
// - When the turns left open all have the same pitcher that is the answer
//   (the earliest of them is given). When they do not, the ambiguous case,
//   what the batters did decides:
//   - caught stealing and picked off: the earliest turn open;
//   - a runner out next to a batter's out on a double play (one apart) or
//     triple play (two apart) at either end of the open turns: that play;
//   - otherwise the first batter among them who reached on a fielder's
//     choice; else the first later batter who put the ball in play and
//     reached, made a double or triple play, or made a sacrifice the
//     runner was doubled off after (a plain out with a second out on it
//     would have been a double play); else the runner's own play if he put
//     the ball in play; else the earliest turn open.
// Out numbers that contradict each other (a scorer who moved them by hand)
// are read as far as they agree: the lower limits win over the upper.
struct TurnOfOut {
    int batterUp = -1;   // at-bat of the batter at the plate; -1: not put out
    int onTheMound = -1; // at-bat whose pitcher was pitching; -1: not put out
};

// One entry per at-bat of the side's list, in the list's order. `batterUp`
// may be one past the half's last at-bat (see above), even past the list's
// end when the game ended there; `onTheMound` always names an at-bat of the
// half.
std::vector<TurnOfOut> TurnsOfOuts(std::span<const AtBat> atBats);

// The turn at bat (the batter up) of each out on the bases, for a
// play-by-play: where several turns with the pitcher TurnsOfOuts credits are
// open to an out, the one whose play fits it best (a double or triple play,
// a fielder's choice for a force, a ball put in play) rather than the
// earliest. -1 for an at-bat whose runner was not put out.
std::vector<int> PlaysOfOuts(std::span<const AtBat> atBats);

// How many outs each batter's play made (0 for an at-bat that made none),
// for the double and triple plays of a box score: a play entered as a
// double or triple play made two or three, any other out of the batter on
// his play one; a batter who reached on a ball in play made one out for
// each runner forced out on his play (PlaysOfOuts), since a force is made
// on a batter's play only; a strikeout one more for each runner put out on
// its third strike (OutOnTheThirdStrike).
std::vector<int> OutsOnPlays(std::span<const AtBat> atBats);

// The runner, whose out PlaysOfOuts places in the batter's turn, was put
// out on the pitch that struck the batter out (K+CS, K+PO): his out has
// the strikeout's number. The scoring loop numbers a batter after the outs
// made before him, so a runner put out earlier in the turn, caught
// stealing or picked off, has the number before the strikeout's.
bool OutOnTheThirdStrike(const AtBat& batter, const AtBat& runner);

// A base gained between pitches, not on a batter's play: a steal, a wild
// pitch, a passed ball or a balk, or a further base on one already charged.
bool gainedBetweenPitches(AdvanceCode code);

// The batter put the ball in play: a hit, a fielder's choice, an error on a
// batted ball, or an out on one (a strikeout, a walk or a hit batter is not).
bool PutBallInPlay(const AtBat& atBat);
