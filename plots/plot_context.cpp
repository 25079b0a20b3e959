/*
 * Turns the at-bats of the chosen games into the hit and out points of the scatter plots. Paths
 * gather in gameFiles, readPlotGames() parses them into games, and the player lists and both point
 * lists are derived from those games. Choosing a name stores it and rebuilds the points; adding or
 * reading games does not, so the points stay as they were until the next accepted choice or
 * RebuildPlot() call.
 */
#include "plots/plot_context.h"

#include "data/game_file.h"
#include "data/program_state.h"
#include "scoring/batter_out.h"
#include "scoring/on_base.h"

#include <algorithm>
#include <array>

namespace {

// A hit location is kept in the panel's coordinates, where the field picture
// starts at (8, 20).
constexpr int16_t kPanelFieldX = 8;
constexpr int16_t kPanelFieldY = 20;

// Indexed by position number; entry 0 is a filler that lets the pitcher be 1.
constexpr std::array<PlotPoint, 11> kFieldingSpots = {{
    {0, 0},
    {83, 90},  // pitcher
    {83, 117}, // catcher
    {106, 83}, // first
    {97, 68},  // second
    {58, 85},  // third
    {66, 72},  // shortstop
    {37, 44},  // left field
    {83, 16},  // center field
    {128, 41}, // right field
    {58, 42},  // short fielder
}};

// The linear search keeps the names in the order first met.
void addOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        list.push_back(name);
    }
}

// Nothing matches a list where no one has been chosen yet.
bool matches(const PlayerName& name, const std::string& chosen, const char* all) {
    return !chosen.empty() && (chosen == all || textOf(name) == chosen);
}

} // namespace

void addPlotPoints(const AtBat& atBat, std::vector<PlotPoint>& hits, std::vector<PlotPoint>& outs) {
    // A click at (91, 110) in the panel becomes (83, 90) on the picture, which is the pitcher's
    // spot.
    const PlotPoint location{static_cast<int16_t>(atBat.hitX - kPanelFieldX),
                             static_cast<int16_t>(atBat.hitY - kPanelFieldY)};
    const bool entered = atBat.hasHitLocation();
    if (entered && isBattedBallReach(atBat.reachCode)) {
        hits.push_back(location);
    } else if (entered && isBattedBallOut(atBat.outCode)) {
        // An at-bat with a location but neither kind of batted-ball code still falls through to
        // the fielder's spot below.
        outs.push_back(location);
    } else if (atBat.base == 0 && atBat.isOut == 1) {
        const int16_t position = positionNumber(atBat.fielders[0].position);
        // Without this check a position outside 1 to 10 would be plotted at (0, 0), the picture's
        // corner, which defaultFieldingSpot() returns for it.
        if (position >= 1 && position <= 10) {
            outs.push_back(defaultFieldingSpot(atBat.fielders[0].position));
        }
    }
}

PlotPoint defaultFieldingSpot(PositionCode position) {
    const int16_t number = positionNumber(position);
    return number >= 1 && number <= 10 ? kFieldingSpots[static_cast<std::size_t>(number)]
                                       : PlotPoint{};
}

bool addPlotGame(PlotContext& context, const std::string& path) {
    // Only the number of paths is checked: a path added twice is read twice, and its at-bats count
    // double.
    if (context.gameFiles.size() >= kMaxPlotGames) {
        return false;
    }
    context.gameFiles.push_back(path);
    return true;
}

void readPlotGames(PlotContext& context, std::vector<std::string>* problems) {
    // Emptied first, so that reading again replaces the games instead of doubling them.
    context.games.clear();
    for (const std::string& path : context.gameFiles) {
        GameDocument game;
        ProgramValues untouched; // plots never change the program-wide values
        const FileResult read = readGameFile(game, path, false, untouched);
        if (read.ok()) {
            context.games.push_back(std::move(game));
        } else if (problems != nullptr) {
            problems->push_back(read.reason());
        }
    }
}

PlotPlayerLists plotPlayerLists(const PlotContext& context) {
    PlotPlayerLists lists;
    for (const GameDocument& game : context.games) {
        for (const LineupHistory* history : {&game.homeHistory, &game.visitorHistory}) {
            for (const Player& entry : *history) {
                const std::string name = textOf(entry.name);
                addOnce(lists.batters, name);
                if (entry.position == PositionCode::Pitcher) {
                    addOnce(lists.pitchers, name);
                }
            }
        }
    }
    lists.pitchers.emplace_back(kAllPitchers);
    lists.batters.emplace_back(kAllBatters);
    return lists;
}

bool chooseBatter(PlotContext& context, const std::string& name) {
    // The check looks at the other choice as it stands now, so the order of choosing matters: to
    // go from all batters against one pitcher to one batter against all pitchers, the batter must
    // be chosen first.
    if (name == kAllBatters && context.pitcherName == kAllPitchers) {
        return false;
    }
    context.batterName = name;
    RebuildPlot(context);
    return true;
}

bool choosePitcher(PlotContext& context, const std::string& name) {
    if (name == kAllPitchers && context.batterName == kAllBatters) {
        return false;
    }
    context.pitcherName = name;
    RebuildPlot(context);
    return true;
}

void RebuildPlot(PlotContext& context) {
    // addPlotPoints() only appends, so both lists must start empty.
    context.hitPoints.clear();
    context.outPoints.clear();
    for (const GameDocument& game : context.games) {
        for (const std::vector<AtBat>* atBats : {&game.homeAtBats, &game.visitorAtBats}) {
            for (const AtBat& atBat : *atBats) {
                if (matches(atBat.batter.name, context.batterName, kAllBatters) &&
                    matches(atBat.pitcher.name, context.pitcherName, kAllPitchers)) {
                    addPlotPoints(atBat, context.hitPoints, context.outPoints);
                }
            }
        }
    }
}
