#pragma once

#include "data/file_result.h"
#include "data/game_document.h"
#include "scoring/scorer_prompts.h"
#include "teams/game_header.h"

#include <string>

// The steps of setting up a game that do not depend on the dialog.

// Reads the team file at `path` into the game's team of `side`, as Select Team
// does: header, roster and fileName come from the file, the pitcher and the
// designated-hitter flag stay. The header's copy of the team name follows.
// On failure the game is unchanged.
FileResult loadTeamIntoGame(GameDocument& game, Side side, const std::string& path);

// Takes over a team edited in the Team dialog: its roster and header; the
// game team's pitcher, designated-hitter flag and fileName stay.
void takeEditedTeam(GameDocument& game, Side side, const Team& edited);

// The checks of Start Game. A new game has both lineups checked, the
// visitors' first; the first failure stops. A game read from a file gets back
// any starting pitcher its file could not carry (restoreStartingPitchers).
bool checkLineupsForStart(GameDocument& game, ScorerPrompts& prompts);

// Stores the dialog's header texts and rebuilds the starting lineups.
void storeGameInfo(GameDocument& game, const GameHeaderTexts& texts);
