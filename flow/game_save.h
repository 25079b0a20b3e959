#pragma once

#include "data/file_result.h"
#include "flow/scoring_loop.h"

#include <string>

// Save and Save As while a game is being scored. The at-bat open in the
// panel is stored only when the panel closes, so a new one is not saved.

// Writes the game to its file. The half being scored ends, in the file,
// at its last stored at-bat.
FileResult saveGame(ScoringLoop& loop);
// The same to `path` (".gam" added when it has no '.'), which becomes the
// game's file.
FileResult saveGameAs(ScoringLoop& loop, const std::string& path);
