#pragma once

#include "data/game_document.h"

#include <cstdint>
#include <string>
#include <vector>

// One run of the Scatter Plots command: the games to plot, the batter and
// pitcher chosen, and the markers of the two plots.

// A place on the field picture, from its top-left corner.
struct PlotPoint {
    int16_t x = 0;
    int16_t y = 0;

    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

inline constexpr const char* kAllBatters = "ALL BATTERS";
inline constexpr const char* kAllPitchers = "ALL PITCHERS";
inline constexpr std::size_t kMaxPlotGames = 1000;

struct PlotContext {
    std::vector<std::string> gameFiles;
    // The games read from gameFiles (readable ones only), read once when the
    // window opens: the files cannot change under the modal window.
    std::vector<GameDocument> games;
    std::string batterName;           // "ALL BATTERS", or empty until chosen
    std::string pitcherName;          // "ALL PITCHERS", or empty until chosen
    std::vector<PlotPoint> hitPoints; // "Hits & On Base"
    std::vector<PlotPoint> outPoints; // "Ground & Fly Outs"
};

// Adds a game to plot; false when the context already holds 1000.
bool addPlotGame(PlotContext& context, const std::string& path);

// Reads every game file; a file that cannot be read contributes nothing and
// its reason is added to `problems` when given.
void readPlotGames(PlotContext& context, std::vector<std::string>* problems = nullptr);

// The two lists of the window: every name of the lineup histories (home,
// then visitors, game by game) once, pitchers also in the Pitcher list, and
// "ALL BATTERS" and "ALL PITCHERS" last.
struct PlotPlayerLists {
    std::vector<std::string> batters;
    std::vector<std::string> pitchers;
};
PlotPlayerLists plotPlayerLists(const PlotContext& context);

// Choosing "ALL BATTERS" while "ALL PITCHERS" is chosen, or the other way
// round, is refused (false; nothing changes). Otherwise the name is taken
// and the plot rebuilt.
bool chooseBatter(PlotContext& context, const std::string& name);
bool choosePitcher(PlotContext& context, const std::string& name);

// The point an at-bat adds to the plots: its hit or out where the scorer
// clicked, or an out without a location at its first fielder's spot.
void addPlotPoints(const AtBat& atBat, std::vector<PlotPoint>& hits, std::vector<PlotPoint>& outs);

// Recomputes both point lists from the games and the two chosen names.
void RebuildPlot(PlotContext& context);

// Where an out without an entered location is plotted: the spot of the
// fielder who first handled the ball (positions 1..10).
PlotPoint defaultFieldingSpot(PositionCode position);
