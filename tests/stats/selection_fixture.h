/*
 * Saves a game that is ready to start, under the given club names, creating missing folders first.
 */
#pragma once

#include "data/game_file.h"
#include "support/sample_records.h"

#include <filesystem>
#include <fstream>

// A game file between two clubs, header and teams only.
inline void writeGame(const std::filesystem::path& path, const std::string& visitor,
                      const std::string& home) {
    GameDocument game = gameReadyToStart();
    // Each name goes into both the header and the team's own record, so the two agree.
    setText(game.info.visitorTeamName, visitor);
    setText(game.info.homeTeamName, home);
    setText(game.visitor.header.name, visitor);
    setText(game.home.header.name, home);
    ProgramValues values;
    std::filesystem::create_directories(path.parent_path());
    writeGameFile(game, path.string(), values);
}
