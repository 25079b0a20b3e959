#pragma once

#include "stats/stats_context.h"

#include <string>

// What `kvbtool stats` and `kvbtool print stats` say of the games they were
// given, once the season is added up. `command` begins each line ("stats").
//
// Empty when at least one game holds the club: then every game that could not
// be read is named on standard error, one line each, and the rest go on.
// Otherwise the refusal, without the command's name, which counts the
// unreadable games instead of naming them, so the failure stays one line.
std::string clubGamesRefusal(const StatsContext& context, const std::string& command,
                             const std::string& club);
