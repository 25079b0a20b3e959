#pragma once

#include "data/file_result.h"
#include "flow/scoring_loop.h"

#include <string>

// Save and Save As while a game is being scored. The at-bat open in the
// panel is stored only when the panel closes, so a new one is not saved.

// Writes the game to its file. The half being scored ends, in the file,
// at its last stored at-bat. A saved game has no recovery file any more.
FileResult saveGame(ScoringLoop& loop);
// The same to `path` (".gam" added when it has no '.'), which becomes the
// game's file.
FileResult saveGameAs(ScoringLoop& loop, const std::string& path);

// Writes the game as Save would to the recovery file beside its game file
// (see game_recovery.h), leaving the game file and the scoring position as
// they are. A game without a file has nowhere to keep one.
FileResult writeRecoveryFile(ScoringLoop& loop);
