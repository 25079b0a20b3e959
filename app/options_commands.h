#pragma once

#include "data/game_settings.h"
#include "kit/menu_marks.h"
#include "kit/sound.h"

#include <string>

// The Options commands. Each sets its option and moves the check mark to
// its item.

// Switching sound on plays the click; when that fails, sound stays off and
// the marks stay as they were.
void soundOnCommand(GameSettings& settings, Sound& sound, MenuMarks& menu);
void soundOffCommand(GameSettings& settings, MenuMarks& menu);
void hitToOnCommand(GameSettings& settings, MenuMarks& menu);
void hitToOffCommand(GameSettings& settings, MenuMarks& menu);

// Live pages into `folder` (the scorer's choice of folder); an empty one, a
// cancelled choice, leaves the option as it was.
void livePagesFolderCommand(GameSettings& settings, MenuMarks& menu, const std::string& folder);
void noLivePagesCommand(GameSettings& settings, MenuMarks& menu);
