#include "commands.h"
#include "data/cp1252.h"
#include "data/file_access.h"
#include "data/game_file.h"
#include "interchange/event_file.h"
#include "interchange/event_teams.h"
#include "interchange/game_export.h"
#include "interchange/game_import.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <tuple>

// kvbtool retro import EVENTFILE... OUTDIR [--game ID]...
// kvbtool retro export GAME.gam...
//
// Export writes the games, one after another, as one event file on standard
// output.
//
// Every game of the files (or only those named) becomes OUTDIR/ID.gam, scored
// through the engine; one summary line a file on standard error; a game that
// cannot be imported is named with its file and line and writes nothing.
// Each game file is written beside and renamed into place, so no game file is
// ever half-written under its name; the flush to disk is made once for the
// whole run, before the exit status says the games are saved.

namespace {

constexpr const char* kRetroUsage =
    "usage: kvbtool retro import EVENTFILE... OUTDIR [--game ID]...";

// No event file comes near this; a larger file is not one.
constexpr std::uintmax_t kMaxEventFileBytes = 64u << 20;

bool readText(const std::filesystem::path& path, std::string& text) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxEventFileBytes) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return static_cast<bool>(in) || in.eof();
}

// The team file beside the event files ("TEAM2019"), when there is one.
std::map<std::string, std::string> teamNamesBeside(const std::filesystem::path& eventFile) {
    std::error_code error;
    const auto folder = eventFile.has_parent_path() ? eventFile.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::string text;
        if (name.starts_with("TEAM") && entry.is_regular_file() && readText(entry.path(), text)) {
            return readTeamFile(text);
        }
    }
    return {};
}

std::string summary(const std::string& file, const ImportTally& tally) {
    std::string line = file + ": " + std::to_string(tally.games) + " games, " +
                       std::to_string(tally.plateAppearances) + " plate appearances";
    if (tally.approximations.empty()) {
        return line + ", nothing approximated";
    }
    line += ", approximated:";
    bool first = true;
    for (const auto& [kind, count] : tally.approximations) {
        line += (first ? " " : ", ") + std::to_string(count) + " " + kind;
        first = false;
    }
    return line;
}

int runRetroImport(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    std::set<std::string> wanted;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--game") {
            if (i + 1 >= args.size()) {
                return fail("retro import: --game needs a game id");
            }
            wanted.insert(args[++i]);
        } else if (args[i].starts_with("--")) {
            return fail("retro import: unknown option '" + args[i] + "' (" + kRetroUsage + ")");
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() < 2) {
        return fail(std::string("retro import: event files and a folder are needed (") +
                    kRetroUsage + ")");
    }
    const std::filesystem::path outDir = paths.back();
    paths.pop_back();
    std::error_code dirError;
    if (!std::filesystem::is_directory(outDir, dirError)) {
        return fail("retro import: " + outDir.string() + " is not a folder");
    }
    bool failed = false;
    std::set<std::string> found;
    for (const std::string& path : paths) {
        std::string text;
        if (!readText(path, text)) {
            failed = true;
            fail(path + ": cannot be read");
            continue;
        }
        const EventFile file = readEventFile(text);
        if (!file.error.empty()) {
            failed = true;
            fail(path + ":" + file.error.substr(file.error.find(' ') + 1));
            continue;
        }
        const auto teamNames = teamNamesBeside(path);
        ImportTally tally;
        for (const EventGame& game : file.games) {
            if (!wanted.empty() && wanted.count(game.id) == 0) {
                continue;
            }
            found.insert(game.id);
            ImportedGame imported;
            std::string error;
            if (!importGame(game, teamNames, imported, tally, error)) {
                failed = true;
                // "line 41: ..." becomes "FILE:41: ...".
                fail(path + ":" + error.substr(error.find(' ') + 1) + " (game " + game.id + ")");
                continue;
            }
            const std::string out = (outDir / (game.id + ".gam")).string();
            const auto written =
                writeGameFile(imported.document, out, imported.values, SaveFlush::Later);
            if (!written) {
                failed = true;
                fail(written.reason());
                continue;
            }
        }
        std::cerr << summary(path, tally) << '\n';
    }
    for (const std::string& id : wanted) {
        if (found.count(id) == 0) {
            failed = true;
            fail("retro import: no game " + id + " in the event files");
        }
    }
    if (const auto flushed = flushFolderToDisk(outDir.string()); !flushed) {
        return fail("retro import: " + flushed.reason());
    }
    return failed ? 1 : 0;
}

int runRetroExport(const std::vector<std::string>& args) {
    if (args.empty()) {
        return fail(std::string("retro export: no game given (") + kRetroUsage + ")");
    }
    // Games of the same teams on the same day are numbered 1, 2, ... in the
    // order given, as Retrosheet numbers a double-header.
    std::map<std::tuple<std::string, int, int, int>, int> seen;
    std::vector<std::pair<GameDocument, std::tuple<std::string, int, int, int>>> games;
    for (const std::string& path : args) {
        GameDocument game;
        ProgramValues values;
        const FileResult read = readGameFile(game, path, false, values);
        if (!read) {
            return fail(read.reason());
        }
        const auto day = std::tuple{textOf(game.info.homeTeamName), int{game.info.dateYear},
                                    int{game.info.dateMonth}, int{game.info.dateDay}};
        ++seen[day];
        games.emplace_back(std::move(game), day);
    }
    // Each club keeps one code of its own through the whole export.
    std::vector<std::string> clubs;
    for (const auto& [game, day] : games) {
        clubs.push_back(utf8FromCp1252(textOf(game.info.visitorTeamName)));
        clubs.push_back(utf8FromCp1252(textOf(game.info.homeTeamName)));
    }
    const auto teamCodes = teamCodesFor(clubs);
    std::map<std::tuple<std::string, int, int, int>, int> numbered;
    for (const auto& [game, day] : games) {
        const int number = seen[day] > 1 ? ++numbered[day] : 0;
        std::cout << exportGame(game, number, teamCodes);
    }
    return 0;
}

} // namespace

int runRetro(const std::vector<std::string>& args) {
    if (args.empty()) {
        return fail(kRetroUsage);
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "import") {
        return runRetroImport(rest);
    }
    if (args[0] == "export") {
        return runRetroExport(rest);
    }
    return fail(std::string("retro: unknown subcommand '") + args[0] + "' (" + kRetroUsage + ")");
}
