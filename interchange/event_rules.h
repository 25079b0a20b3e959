#pragma once

#include "data/game_rules.h"
#include "interchange/event_file.h"

#include <string>

// A game's length and extra-inning rule from its event records: `info,innings`
// (the regulation length), the `radj` records that put a runner on base
// before a half's first play (`radj,PLAYERID,2`) and `info,tiebreaker` (the
// base of the placed runner: 2, or 1,2 for two). The runners the records
// place decide the rule and the inning it starts in; the tiebreaker alone
// gives the rule of a game that ended before it applied. `usual` is the
// length of a game without `info,innings`. False with `error` set when a
// record cannot be read.
bool readEventRules(const EventGame& game, int16_t usual, GameRules& rules, std::string& error);

// The base a `radj` record puts its runner on (1 or 2); 0 when it names
// another.
int placedBaseOf(const EventRecord& record);
