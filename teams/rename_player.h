#pragma once

#include "data/game_document.h"

#include <vector>

// One correction of a player's name and uniform number: every mention of
// `old` (by name) becomes `renamed`.
struct PlayerRename {
    Player old;
    Player renamed;
};

// Replaces every mention of `old` by `renamed` in the game: the side's lineup
// history and roster, its at-bats as batter and runner, the opponents'
// at-bats as pitcher and fielder, the side's pitcher, the decision slots
// when `old` is a pitcher, and the at-bat being scored (`working`, an at-bat
// of `workingSide`).
void renamePlayer(GameDocument& game, AtBat& working, Side workingSide, const Player& old,
                  const Player& renamed, Side side);

// All corrections of one Modify Player run at once. Each mention is matched
// against the names as they were before the run and changed once, so that
// "A to B" and "B to C" in one run keep two players apart instead of merging
// both into C.
void renamePlayers(GameDocument& game, AtBat& working, Side workingSide,
                   const std::vector<PlayerRename>& visitor, const std::vector<PlayerRename>& home);
