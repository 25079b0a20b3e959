/*
 * Prints the hit and out points for a batter and a pitcher, as lines of the form "hit X Y" and
 * "out X Y" or, with --json, as one object that also lists the player names. The arguments become
 * a PlotRequest, from which buildPlot fills the context that both outputs read.
 */
#include "commands.h"
#include "data/cp1252.h"
#include "plot_args.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace {

// Each point becomes a two-element array [x, y]. Starting from an array makes an empty list print
// as [] rather than null.
nlohmann::json pointsJson(const std::vector<PlotPoint>& points) {
    nlohmann::json list = nlohmann::json::array();
    for (const PlotPoint point : points) {
        list.push_back({point.x, point.y});
    }
    return list;
}

nlohmann::json namesJson(const std::vector<std::string>& names) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& name : names) {
        // The library's dump throws on text that is not UTF-8, so the names are converted first.
        list.push_back(utf8FromCp1252(name));
    }
    return list;
}

} // namespace

int runPlot(const std::vector<std::string>& args) {
    PlotRequest request;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A name option at the very end has no value to take and falls through to the "unexpected
        // option" error.
        if ((arg == "--batter" || arg == "--pitcher") && i + 1 < args.size()) {
            (arg == "--batter" ? request.batter : request.pitcher) = args[++i];
        } else if (arg == "--json") {
            json = true;
        } else if (arg.starts_with("--")) {
            return fail("plot: unexpected option '" + arg + "'");
        } else {
            request.games.push_back(arg);
        }
    }
    PlotContext context;
    if (const std::string problem = buildPlot(request, context); !problem.empty()) {
        return fail("plot: " + problem);
    }
    if (json) {
        const PlotPlayerLists lists = plotPlayerLists(context);
        // The ordered type prints keys as inserted; plain json would sort them by name and put
        // "pitchers" last.
        nlohmann::ordered_json out;
        out["batters"] = namesJson(lists.batters);
        out["pitchers"] = namesJson(lists.pitchers);
        out["hits"] = pointsJson(context.hitPoints);
        out["outs"] = pointsJson(context.outPoints);
        std::cout << out.dump(2) << '\n';
        return 0;
    }
    for (const PlotPoint point : context.hitPoints) {
        std::cout << "hit " << point.x << ' ' << point.y << '\n';
    }
    for (const PlotPoint point : context.outPoints) {
        std::cout << "out " << point.x << ' ' << point.y << '\n';
    }
    return 0;
}
