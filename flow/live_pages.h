#pragma once

#include "data/game_document.h"

#include <string>
#include <vector>

// The live pages of the game being scored: its own page and the index, as
// the league pages write them, kept in the scorer's live pages folder after
// every stored at-bat so that a shared folder or a synced host shows the
// game as it stands. The index covers the games of the scored game's own
// folder (every *.gam file beside it), with the game as it stands in place
// of what its file last saved.

// The game files of the folder of `gameFile`, in name order, `gameFile`
// among them whether or not it is there yet.
std::vector<std::string> gamesBeside(const std::string& gameFile);

// Writes the pages of `game` into `folder` through the careful save,
// leaving alone the pages that did not change; a game without a file yet
// writes nothing. The reasons of the pages that could not be written; none
// when all were.
std::vector<std::string> writeLivePages(const std::string& folder, const GameDocument& game);
