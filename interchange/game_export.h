#pragma once

#include "data/game_document.h"
#include "interchange/team_codes.h"

#include <string>

// A game as a Retrosheet event file: the id, version and info records (the
// teams, date, start time, designated hitter, pitchers of record), the
// starting lineups, a play record for every at-bat with its count and pitch
// sequence, the substitutions where the at-bats show them, the runners'
// own plays and the earned runs of each pitcher.
//
// A game file keeps where each runner ended and how he gained each base,
// not during whose turn at bat: a run is scored on the play of a batter
// credited with an RBI where one can be, stolen bases, wild pitches and
// pickoffs come before the next batter's play, and defensive changes at
// the start of the half they are stamped with. Player ids are made from the
// names ("Aaron Judge" -> "judga" and three digits of the name's hash), so
// a player keeps his id from game to game.
// `number` tells apart the games of a double-header (0 for a single game);
// `teamCodes` holds the codes of the export's clubs (teamCodesFor), and a
// club it does not hold takes the code of its name.
std::string exportGame(const GameDocument& game, int number = 0,
                       const std::map<std::string, std::string>& teamCodes = {});

// "judga417".
std::string playerIdFor(const std::string& name);
