#pragma once

#include "data/game_document.h"

#include <functional>
#include <string>

class ProgramWindow;
class Sound;

// Scores a game just set up or opened; the scoring loop provides it. While
// it is empty, Start Game only saves the game.
using StartScoring = std::function<void(GameDocument&)>;

// Connects File > Team > New..., Edit... and Import..., and File > Game >
// New... and Edit... to the main window's command table.
void connectTeamAndGameCommands(ProgramWindow& window, Sound& sound,
                                StartScoring startScoring = {});

// Opens a file named on the program's command line: a game file as Edit Game
// opens it, a team file as Edit Team does. Unlike the file dialogs, a file
// that is not there is not taken for a new one: every failure to read says so
// in a message box.
void openFileGiven(ProgramWindow& window, Sound& sound, const StartScoring& startScoring,
                   const std::string& path);
