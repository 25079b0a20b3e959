/*
 * Fills a plot context from a list of games and two player names, and stops at the first problem
 * with its text as the result. The games are read before the names are looked up, because the
 * lists of known players come from them. After a problem the context may be partly filled, so it
 * is fit for plotting only when the result is empty.
 */
#include "plot_args.h"

#include "data/cp1252.h"
#include "data/file_names.h"

#include <algorithm>

std::string buildPlot(const PlotRequest& request, PlotContext& context) {
    if (request.batter.empty() || request.pitcher.empty()) {
        return "both --batter NAME and --pitcher NAME are needed";
    }
    if (request.games.empty()) {
        return "no game file given";
    }
    // Lookups use the converted names; messages quote the names as typed, in UTF-8.
    const auto batter = cp1252FromUtf8(request.batter);
    const auto pitcher = cp1252FromUtf8(request.pitcher);
    if (!batter || !pitcher) {
        return "a name holds a character a game file cannot keep";
    }
    for (const std::string& path : eachFileOnce(request.games)) {
        if (!addPlotGame(context, path)) {
            return "more than 1000 games";
        }
    }
    std::vector<std::string> problems;
    readPlotGames(context, &problems);
    // Several games may have failed, but the caller prints one line, so only the first is told.
    if (!problems.empty()) {
        return problems.front();
    }
    // The window offers only the names its lists hold; a name from the
    // command line that no game holds would plot an empty field.
    const PlotPlayerLists lists = plotPlayerLists(context);
    const auto holds = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (!holds(lists.batters, *batter)) {
        return "no game given holds a batter named '" + request.batter + "'";
    }
    if (!holds(lists.pitchers, *pitcher)) {
        return "no game given holds a pitcher named '" + request.pitcher + "'";
    }
    if (!chooseBatter(context, *batter) || !choosePitcher(context, *pitcher)) {
        return std::string("\"") + kAllBatters + "\" against \"" + kAllPitchers +
               "\" is refused: choose one batter or one pitcher";
    }
    return {};
}
