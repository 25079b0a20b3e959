#include "plot_args.h"

#include "data/cp1252.h"
#include "data/file_names.h"

std::string buildPlot(const PlotRequest& request, PlotContext& context) {
    if (request.batter.empty() || request.pitcher.empty()) {
        return "both --batter NAME and --pitcher NAME are needed";
    }
    if (request.games.empty()) {
        return "no game file given";
    }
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
    if (!problems.empty()) {
        return problems.front();
    }
    if (!chooseBatter(context, *batter) || !choosePitcher(context, *pitcher)) {
        return std::string("\"") + kAllBatters + "\" against \"" + kAllPitchers +
               "\" is refused: choose one batter or one pitcher";
    }
    return {};
}
