#pragma once

#include "data/file_result.h"
#include "scoring/scorer_prompts.h"

#include <string>

// A game being scored lives in memory until the scorer saves it. So that a
// crash, a power cut or a killed program loses at most the at-bat on show,
// the scoring loop writes the game after every stored at-bat to a recovery
// file beside its game file (see writeRecoveryFile); the game file itself
// changes only when the scorer saves. Saving the game or ending scoring
// removes the recovery file.

// "opener.gam" -> "opener.gam.recovery": never listed with the game files.
std::string recoveryFileFor(const std::string& gamePath);

// Removes the recovery file of the game at `gamePath`, if there is one.
void removeRecoveryFile(const std::string& gamePath);

// Edit Game: when the game at `gamePath` has a recovery file newer than the
// game file, asks the scorer whether to continue from it. True when the game
// is to be read from its recovery file.
bool continueFromRecovery(const std::string& gamePath, ScorerPrompts& prompts);
