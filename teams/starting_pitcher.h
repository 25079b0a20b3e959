#pragma once

#include "data/game_document.h"
#include "scoring/scorer_prompts.h"

// A game set up and saved before its first pitch carries no pitchers in its
// file, so a team may come back without one (pitcher position 11). Before
// scoring such a game, each team gets back, without a question, the starter
// its lineup history holds: with a designated hitter the pitcher entered
// after the batters, otherwise the pitcher batting highest in the order.
// Only a team whose history holds none goes through CheckLineup. False when
// a team still has no pitcher: the game cannot start.
bool restoreStartingPitchers(GameDocument& document, ScorerPrompts& prompts);
