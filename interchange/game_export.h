#pragma once

#include "data/game_document.h"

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
// `number` tells apart the games of a double-header (0 for a single game).
std::string exportGame(const GameDocument& game, int number = 0);

// "judga417".
std::string playerIdFor(const std::string& name);
// "BOS" from "Boston Red Sox".
std::string teamCodeFor(const std::string& name);
