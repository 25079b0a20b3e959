#pragma once

#include "flow/scoring_loop.h"

// One player entering a place of his team's lineup during play, as the
// Lineup Changes dialog records it on OK: the roster entry takes the new
// position and batting-order place and is written into the team's lineup
// history at the current inning and half; whoever held that place leaves
// the lineup; a pitcher becomes the team's pitcher; a pinch hitter or
// runner takes over the at-bat or the runner he replaces. `slot` 0 is the
// pitcher's place beside a designated hitter. False when the player is not
// on the roster.
bool enterLineup(ScoringLoop& loop, Side side, const std::string& name, int16_t slot,
                 PositionCode position);
