#pragma once

#include "data/game_document.h"

#include <functional>

class MainWindow;
class Sound;

// Scores a game just set up or opened; the scoring loop provides it. While
// it is empty, Start Game only saves the game.
using StartScoring = std::function<void(GameDocument&)>;

// Connects File > Team > New..., Edit... and Import..., and File > Game >
// New... and Edit... to the main window's command table.
void connectTeamAndGameCommands(MainWindow& window, Sound& sound, StartScoring startScoring = {});
