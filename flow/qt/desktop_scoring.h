#pragma once

#include "data/file_result.h"
#include "data/game_document.h"
#include "scoring/qt/runner_dialog_positions.h"

#include <functional>
#include <optional>

#include <QPoint>

class ProgramWindow;
class ScorerPrompts;
class Sound;
class TAtBatView;

// What scoring on screen keeps from one game to the next for the whole run:
// where the scorer left the Current Batter panel and the runner dialogs.
struct ScoringDesk {
    // Empty until the panel first opens beside the scorecard.
    std::optional<QPoint> panelPosition;
    RunnerDialogPositions runnerDialogs;
    // While a game is scored: the game, and Save as the menu's Save does it,
    // for the commands that analyse the game being scored. Empty otherwise.
    GameDocument* game = nullptr;
    std::function<FileResult()> saveGame;
    // For the whole run: called after each turn of the panel and each
    // correction while a game is scored, so the windows that show the game
    // beside the scoring (the box score) read it again from `game`.
    std::function<void()> scoreChanged;
};

// Scores `game` on screen, from its first at-bat or where it was saved:
// the Current Batter panel beside the main window, the scorecard and the
// lineup pane inside it, the two score windows at the bottom right, and the
// menu's scoring commands. Returns when the scorer stops and the game has
// been written.
void scoreGameOnScreen(ProgramWindow& window, Sound& sound, ScoringDesk& desk, GameDocument& game);
