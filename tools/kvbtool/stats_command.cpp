#include "commands.h"
#include "data/cp1252.h"
#include "stats/accumulate.h"
#include "stats/stats_export.h"
#include "stats/stats_sort.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <nlohmann/json.hpp>

// kvbtool stats --team NAME [--pitching] [--sort KEY] [--innings N] [--json] GAME.gam...
//
// Accumulates the games, in the order given, for the club NAME as the
// Statistics window does. Without --json it writes the shown table as Export
// writes it into a new file; with --json both tables, each row an object.
// Game files that cannot be read are named on standard error.

namespace {

using nlohmann::ordered_json;

constexpr const char* kStatsUsage = "usage: kvbtool stats --team NAME [--pitching] [--sort KEY] "
                                    "[--innings N] [--json] GAME.gam...";

// The 32-bit value as its shortest decimal, so a reader gets back the very
// float the tables hold.
double shown(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double back = 0;
    std::from_chars(text, end, back);
    return back;
}

ordered_json battingJson(const BattingStats& r) {
    return {{"name", utf8FromCp1252(textOf(r.name))},
            {"GP", r.GP},
            {"IP", r.IP},
            {"H", r.H},
            {"AB", r.AB},
            {"1B", r.singles},
            {"2B", r.doubles},
            {"3B", r.triples},
            {"HR", r.HR},
            {"BB", r.BB},
            {"HBP", r.HBP},
            {"RE", r.RE},
            {"SAC", r.SAC},
            {"SB", r.SB},
            {"ATT", r.ATT},
            {"PO", r.PO},
            {"A", r.A},
            {"E", r.E},
            {"SO", r.SO},
            {"R", r.R},
            {"RBI", r.RBI},
            {"AVG", shown(r.AVG)},
            {"SLG", shown(r.SLG)},
            {"OBP", shown(r.OBP)},
            {"SBPCT", shown(r.SBPCT)},
            {"FLD", shown(r.FLD)}};
}

ordered_json pitchingJson(const PitchingStats& r) {
    return {{"name", utf8FromCp1252(textOf(r.name))},
            {"GS", r.GS},
            {"GC", r.GC},
            {"SAV", r.SAV},
            {"BF", r.BF},
            {"H", r.H},
            {"R", r.R},
            {"1B", r.singles},
            {"2B", r.doubles},
            {"3B", r.triples},
            {"HR", r.HR},
            {"BB", r.BB},
            {"HP", r.HP},
            {"BK", r.BK},
            {"WP", r.WP},
            {"SO", r.SO},
            {"W", r.W},
            {"L", r.L},
            {"outs", r.outs},
            {"ER", r.ER},
            {"PC", r.PC},
            {"TS", r.TS},
            {"TB", r.TB},
            {"FPS", r.FPS},
            {"FPB", r.FPB},
            {"PCT", shown(r.PCT)},
            {"ERA", shown(r.ERA)},
            {"FPSPCT", shown(r.FPSPCT)}};
}

struct StatsOptions {
    std::optional<std::string> team;
    bool pitching = false;
    std::optional<std::string> sort;
    int innings = 9;
    bool json = false;
    std::vector<std::string> games;
};

int usageError(const std::string& what) {
    return fail("stats: " + what + " (" + kStatsUsage + ")");
}

} // namespace

int runStats(const std::vector<std::string>& args) {
    StatsOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--team" || arg == "--sort" || arg == "--innings";
        if (takesValue && i + 1 == args.size()) {
            return usageError(arg + " needs a value");
        }
        if (arg == "--team") {
            options.team = args[++i];
        } else if (arg == "--sort") {
            options.sort = args[++i];
        } else if (arg == "--innings") {
            const std::string& value = args[++i];
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), options.innings);
            if (error != std::errc() || end != value.data() + value.size() || options.innings < 1 ||
                options.innings > 9) {
                return usageError("--innings takes 1 to 9, not '" + value + "'");
            }
        } else if (arg == "--pitching") {
            options.pitching = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg.starts_with("--")) {
            return usageError("unknown option '" + arg + "'");
        } else {
            options.games.push_back(arg);
        }
    }
    if (!options.team) {
        return usageError("no team given");
    }
    const auto teamName = cp1252FromUtf8(*options.team);
    if (!teamName) {
        return usageError("the team name '" + *options.team + "' cannot be a stored name");
    }
    if (options.games.empty()) {
        return usageError("no game given");
    }
    int battingKey = kDefaultBattingSort;
    int pitchingKey = kDefaultPitchingSort;
    if (options.sort) {
        const int key = sortKeyNamed(!options.pitching, *options.sort);
        if (key < 0) {
            return usageError("'" + *options.sort + "' is not a Sort By choice of the " +
                              (options.pitching ? "pitching" : "batting") + " table");
        }
        (options.pitching ? pitchingKey : battingKey) = key;
    }

    StatsContext context;
    setText(context.teamName, *teamName);
    for (const std::string& game : options.games) {
        AddGameFile(context, game);
    }
    context.inningsPerGame = static_cast<int16_t>(options.innings);
    AccumulateStatistics(context);
    for (const std::string& unread : context.unreadFiles) {
        std::cerr << "kvbtool: stats: " << unread << " could not be read and adds nothing\n";
    }
    context.showBatting = 1;
    SortStatistics(context, battingKey);
    context.showBatting = 0;
    SortStatistics(context, pitchingKey);

    if (options.json) {
        ordered_json tables = {{"batting", ordered_json::array()},
                               {"pitching", ordered_json::array()}};
        for (const BattingStats& row : context.batting) {
            tables["batting"].push_back(battingJson(row));
        }
        for (const PitchingStats& row : context.pitching) {
            tables["pitching"].push_back(pitchingJson(row));
        }
        std::cout << tables.dump(2) << '\n';
    } else {
        context.showBatting = options.pitching ? 0 : 1;
        std::cout << exportText(context);
    }
    std::cout.flush();
    return std::cout ? 0 : fail("stats: cannot write the tables");
}
