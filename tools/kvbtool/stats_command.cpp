#include "club_games.h"
#include "commands.h"
#include "data/cp1252.h"
#include "data/file_names.h"
#include "stats/accumulate.h"
#include "stats/stats_export.h"
#include "stats/stats_sort.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

// kvbtool stats --team NAME [--pitching] [--sort KEY] [--innings N] [--json] GAME.gam...
// kvbtool stats --all [--pitching] [--sort KEY] [--innings N] [--json] GAME.gam...
//
// With --all, every club the games hold, each file read once: the tables of
// each club in the order the games first meet them, as a run of its own with
// --team would give them; the JSON is {"clubs": [{"team", "batting",
// "pitching"}]}, the text each club's name on a line of its own and its table.
//
// Accumulates the games, in the order given, for the club NAME as the
// Statistics window does; a game file named twice counts once. Without --json it writes the shown
// table as Export writes it into a new file, ending with a line break; with --json both tables,
// each row an object. Game files that cannot be read are named on standard error; a club that
// none of the games holds is refused.

namespace {

using nlohmann::ordered_json;

constexpr const char* kStatsUsage = "usage: kvbtool stats --team NAME|--all [--pitching] "
                                    "[--sort KEY] [--innings N] [--json] GAME.gam...";

// The 32-bit value as its shortest decimal, so a reader gets back the very
// float the tables hold.
double shown(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double back = 0;
    std::from_chars(text, end, back);
    return back;
}

// One table row as a JSON object, written straight into the output as
// nlohmann's dump(2) would lay it out: building a document of a season's rows
// first took longer than adding up the games. Texts and ratios go through
// nlohmann, so they are escaped and printed as any JSON of the tool's.
class JsonRow {
public:
    explicit JsonRow(std::string& out) : m_out(out) { m_out += "    {"; }
    ~JsonRow() { m_out += "\n    }"; }
    JsonRow(const JsonRow&) = delete;
    JsonRow& operator=(const JsonRow&) = delete;

    void operator()(std::string_view key, int32_t value) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        put(key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void operator()(std::string_view key, float ratio) {
        put(key, ordered_json(shown(ratio)).dump());
    }
    void operator()(std::string_view key, const PlayerName& name) {
        put(key, ordered_json(utf8FromCp1252(textOf(name))).dump());
    }

private:
    void put(std::string_view key, std::string_view value) {
        m_out += m_first ? "\n      \"" : ",\n      \"";
        m_first = false;
        m_out += key;
        m_out += "\": ";
        m_out += value;
    }

    std::string& m_out;
    bool m_first = true;
};

// The keys of a table's JSON rows, in their order: the name, the counts,
// then the ratios.
template <typename Row> struct JsonColumns {
    std::initializer_list<std::pair<std::string_view, int32_t Row::*>> counts;
    std::initializer_list<std::pair<std::string_view, float Row::*>> ratios;
};

const JsonColumns<BattingStats> kBattingJson = {
    {{"GP", &BattingStats::GP},      {"IP", &BattingStats::IP},      {"H", &BattingStats::H},
     {"AB", &BattingStats::AB},      {"1B", &BattingStats::singles}, {"2B", &BattingStats::doubles},
     {"3B", &BattingStats::triples}, {"HR", &BattingStats::HR},      {"BB", &BattingStats::BB},
     {"HBP", &BattingStats::HBP},    {"RE", &BattingStats::RE},      {"SAC", &BattingStats::SAC},
     {"SB", &BattingStats::SB},      {"ATT", &BattingStats::ATT},    {"PO", &BattingStats::PO},
     {"A", &BattingStats::A},        {"E", &BattingStats::E},        {"SO", &BattingStats::SO},
     {"R", &BattingStats::R},        {"RBI", &BattingStats::RBI}},
    {{"AVG", &BattingStats::AVG},
     {"SLG", &BattingStats::SLG},
     {"OBP", &BattingStats::OBP},
     {"SBPCT", &BattingStats::SBPCT},
     {"FLD", &BattingStats::FLD}}};

const JsonColumns<PitchingStats> kPitchingJson = {
    {{"GS", &PitchingStats::GS},      {"GC", &PitchingStats::GC},
     {"SAV", &PitchingStats::SAV},    {"BF", &PitchingStats::BF},
     {"H", &PitchingStats::H},        {"R", &PitchingStats::R},
     {"1B", &PitchingStats::singles}, {"2B", &PitchingStats::doubles},
     {"3B", &PitchingStats::triples}, {"HR", &PitchingStats::HR},
     {"BB", &PitchingStats::BB},      {"HP", &PitchingStats::HP},
     {"BK", &PitchingStats::BK},      {"WP", &PitchingStats::WP},
     {"SO", &PitchingStats::SO},      {"W", &PitchingStats::W},
     {"L", &PitchingStats::L},        {"outs", &PitchingStats::outs},
     {"ER", &PitchingStats::ER},      {"PC", &PitchingStats::PC},
     {"TS", &PitchingStats::TS},      {"TB", &PitchingStats::TB},
     {"FPS", &PitchingStats::FPS},    {"FPB", &PitchingStats::FPB}},
    {{"PCT", &PitchingStats::PCT},
     {"ERA", &PitchingStats::ERA},
     {"FPSPCT", &PitchingStats::FPSPCT}}};

// "  "key": [ rows ]" of the JSON document.
template <typename Row>
void jsonTable(std::string& out, std::string_view key, const std::vector<Row>& rows,
               const JsonColumns<Row>& columns) {
    out += "  \"";
    out += key;
    out += "\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        JsonRow json(out);
        json("name", rows[i].name);
        for (const auto& [name, count] : columns.counts) {
            json(name, rows[i].*count);
        }
        for (const auto& [name, ratio] : columns.ratios) {
            json(name, rows[i].*ratio);
        }
    }
    out += rows.empty() ? "]" : "\n  ]";
}

struct StatsOptions {
    std::optional<std::string> team;
    bool allClubs = false;
    bool pitching = false;
    std::optional<std::string> sort;
    int innings = 9;
    bool json = false;
    std::vector<std::string> games;
};

int usageError(const std::string& what) {
    return fail("stats: " + what + " (" + kStatsUsage + ")");
}

void sortTables(StatsContext& context, int battingKey, int pitchingKey) {
    context.showBatting = 1;
    SortStatistics(context, battingKey);
    context.showBatting = 0;
    SortStatistics(context, pitchingKey);
}

void jsonTables(std::string& out, const StatsContext& context) {
    jsonTable(out, "batting", context.batting, kBattingJson);
    out += ",\n";
    jsonTable(out, "pitching", context.pitching, kPitchingJson);
}

int everyClub(const StatsOptions& options, int battingKey, int pitchingKey) {
    std::vector<std::string> unread;
    std::vector<StatsContext> clubs = accumulateEveryClub(
        eachFileOnce(options.games), static_cast<int16_t>(options.innings), unread);
    for (const std::string& file : unread) {
        std::fprintf(stderr, "kvbtool: stats: %s could not be read and adds nothing\n",
                     file.c_str());
    }
    if (clubs.empty()) {
        return fail("stats: none of the games given could be read");
    }
    std::string out = options.json ? "{\n  \"clubs\": [" : "";
    for (std::size_t c = 0; c < clubs.size(); ++c) {
        StatsContext& club = clubs[c];
        sortTables(club, battingKey, pitchingKey);
        const std::string name = utf8FromCp1252(textOf(club.teamName));
        if (options.json) {
            out += c == 0 ? "\n{\n  \"team\": " : ",\n{\n  \"team\": ";
            out += ordered_json(name).dump() + ",\n";
            jsonTables(out, club);
            out += "\n}";
        } else {
            club.showBatting = options.pitching ? 0 : 1;
            out += (c == 0 ? "" : "\r\n") + name + "\r\n" + exportText(club) + "\r\n";
        }
    }
    if (options.json) {
        out += "\n  ]\n}\n";
    }
    std::cout << out;
    return 0;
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
        } else if (arg == "--all") {
            options.allClubs = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg.starts_with("--")) {
            return usageError("unknown option '" + arg + "'");
        } else {
            options.games.push_back(arg);
        }
    }
    if (options.team && options.allClubs) {
        return usageError("--team and --all do not go together");
    }
    if (!options.team && !options.allClubs) {
        return usageError("no team given");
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

    if (options.allClubs) {
        return everyClub(options, battingKey, pitchingKey);
    }
    const auto teamName = cp1252FromUtf8(*options.team);
    if (!teamName) {
        return usageError("the team name '" + *options.team + "' cannot be a stored name");
    }
    StatsContext context;
    setText(context.teamName, *teamName);
    for (const std::string& game : eachFileOnce(options.games)) {
        AddGameFile(context, game);
    }
    context.inningsPerGame = static_cast<int16_t>(options.innings);
    AccumulateStatistics(context);
    if (const std::string refusal = clubGamesRefusal(context, "stats", *options.team);
        !refusal.empty()) {
        return fail("stats: " + refusal);
    }
    sortTables(context, battingKey, pitchingKey);

    if (options.json) {
        std::string tables = "{\n";
        jsonTables(tables, context);
        tables += "\n}\n";
        std::cout << tables;
    } else {
        // Export's file ends without a line break, as the window writes it;
        // standard output is a text stream, and a last line without its CR LF
        // is lost to `read` and miscounted by `wc -l`.
        context.showBatting = options.pitching ? 0 : 1;
        std::cout << exportText(context) << "\r\n";
    }
    return 0;
}
