#pragma once

#include "plots/plot_context.h"

#include <string>
#include <vector>

// The games and the two names `kvbtool plot` and `kvbtool print plot` take:
// "--batter NAME --pitcher NAME GAME.gam...". NAME is UTF-8 on the command
// line and Windows-1252 in the context.
struct PlotRequest {
    std::string batter;
    std::string pitcher;
    std::vector<std::string> games;
};

// Reads the games, each file once, and chooses the two names as the window
// would. An empty result on success, otherwise the one-line reason: a game
// that cannot be read, a name without a byte in Windows-1252, a name that
// no game holds (as a batter, or as a pitcher), or "ALL BATTERS" against
// "ALL PITCHERS".
std::string buildPlot(const PlotRequest& request, PlotContext& context);
