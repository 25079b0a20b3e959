#pragma once

#include "data/game_document.h"
#include "data/program_state.h"
#include "interchange/event_file.h"

#include <map>
#include <string>

// Scores one game of an event file through the scoring engine, play by
// play, as a scorer reading the file would: the pitches with Strike, Ball
// and Foul, the batter's play with On Base or Out and the questions those
// ask, the runners' own plays (stolen bases, wild pitches, pickoffs) on
// their at-bats, the substitutions as lineup changes, and Game Over with
// the pitchers of record.

// Plays the engine records only approximately, by kind ("pickoff throws"),
// and the totals of a file.
struct ImportTally {
    int games = 0;
    int plateAppearances = 0;
    std::map<std::string, int> approximations;

    void add(const ImportTally& other);
};

struct ImportedGame {
    GameDocument document;
    // The scoring position the finished game is saved with.
    ProgramValues values;
};

// False with `error` ("line 41: ...") when the game cannot be imported; the
// tally then holds nothing of it.
bool importGame(const EventGame& game, const std::map<std::string, std::string>& teamNames,
                ImportedGame& imported, ImportTally& tally, std::string& error);
