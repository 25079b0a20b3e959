#include "commands.h"
#include "data/cp1252.h"
#include "data/file_access.h"
#include "data/game_file.h"
#include "data/in_parallel.h"
#include "interchange/event_file.h"
#include "interchange/event_teams.h"
#include "interchange/game_export.h"
#include "interchange/game_import.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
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
// ever half-written under its name, and a link already in OUTDIR under a
// game's name is replaced, not written through; the flush to disk is made
// once for the whole run, before the exit status says the games are saved.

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

// Opens an event file to be read game by game; false when it cannot be
// read at all.
bool openEventFile(const std::filesystem::path& path, std::ifstream& in) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxEventFileBytes) {
        return false;
    }
    in.open(path, std::ios::binary);
    return in.is_open();
}

// One event file of the command line: why it cannot be imported at all,
// its team names and the tally of the games written from it.
struct ImportFile {
    std::string path;
    std::string refusal; // the whole error line
    std::map<std::string, std::string> teamNames;
    ImportTally tally;
};

// One game to import and how it went. The games of a batch are scored on
// several threads at once; everything they print is printed afterwards, on
// this thread, in the order of the files.
struct GameJob {
    std::size_t file = 0;
    EventGame game;
    std::string error; // the whole error line; empty when the game is saved
    ImportTally tally;
    std::exception_ptr crash;
};

void importAndSave(GameJob& job, const ImportFile& file, const std::filesystem::path& outDir) {
    const EventGame& game = job.game;
    ImportedGame imported;
    std::string error;
    if (!importGame(game, file.teamNames, imported, job.tally, error)) {
        // "line 41: ..." becomes "FILE:41: ...". An id the reader refused
        // may hold anything: it is quoted as the refusal quotes it.
        const bool plainId = std::all_of(game.id.begin(), game.id.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
        });
        job.error = file.path + ":" + error.substr(error.find(' ') + 1) + " (game " +
                    (plainId ? game.id : quotedText(game.id)) + ")";
        return;
    }
    const std::string out = (outDir / (game.id + ".gam")).string();
    if (const auto written = writeGameFile(imported.document, out, imported.values, SaveBy::Batch);
        !written) {
        job.error = written.reason();
    }
}

// The games are read and imported a batch at a time, the next batch read
// while one is scored, so that the run holds two batches of games, not the
// files: a hundred ordinary games, or a long one.
constexpr std::size_t kBatchGames = 128;
constexpr std::size_t kBatchRecords = 50000;

// Games to import, and what the run prints for them and their files, in
// the order a run of one game at a time prints it: each game's refusal, then
// its file's summary line, or the file's refusal.
struct Batch {
    enum class Line { Game, Refusal, Summary };
    std::vector<GameJob> jobs;
    std::vector<std::pair<Line, std::size_t>> lines; // a job of the batch, or a file
};

// The games of the files, in order, a batch at a time.
class GameSource {
public:
    GameSource(std::vector<ImportFile>& files, const std::set<std::string>& wanted)
        : m_files(files), m_wanted(wanted) {}

    Batch next() {
        Batch batch;
        std::size_t records = 0;
        while (batch.jobs.size() < kBatchGames && records < kBatchRecords &&
               m_file < m_files.size()) {
            ImportFile& file = m_files[m_file];
            if (!m_reader && !open(file)) {
                file.refusal = file.path + ": cannot be read";
                batch.lines.push_back({Batch::Line::Refusal, m_file++});
                continue;
            }
            if (EventGame game; m_reader->next(game)) {
                if (m_wanted.empty() || m_wanted.count(game.id) != 0) {
                    found.insert(game.id);
                    records += game.events.size();
                    batch.lines.push_back({Batch::Line::Game, batch.jobs.size()});
                    batch.jobs.push_back({m_file, std::move(game), {}, {}, {}});
                }
                continue;
            }
            const std::string error = m_reader->error();
            if (m_in.bad()) {
                file.refusal = file.path + ": cannot be read";
            } else if (!error.empty()) {
                file.refusal = file.path + ":" + error.substr(error.find(' ') + 1);
            }
            batch.lines.push_back(
                {file.refusal.empty() ? Batch::Line::Summary : Batch::Line::Refusal, m_file++});
            m_reader.reset();
            m_in.close();
        }
        return batch;
    }

    std::set<std::string> found; // the ids of the wanted games read

private:
    bool open(ImportFile& file) {
        if (!openEventFile(file.path, m_in)) {
            return false;
        }
        // The files of one folder share its team file.
        const auto folder = std::filesystem::path(file.path).parent_path();
        if (!m_teamsOfFolder.contains(folder)) {
            m_teamsOfFolder[folder] = teamNamesBeside(file.path);
        }
        file.teamNames = m_teamsOfFolder[folder];
        m_reader.emplace(m_in);
        return true;
    }

    std::vector<ImportFile>& m_files;
    const std::set<std::string>& m_wanted;
    std::size_t m_file = 0;
    std::ifstream m_in;
    std::optional<EventFileReader> m_reader;
    std::map<std::filesystem::path, std::map<std::string, std::string>> m_teamsOfFolder;
};

// Scores the batch's games. The games are independent of one another but
// for their file: games of the same id are saved one after the other in the
// order given, so that the last one stands as it would in a run of one game
// at a time; batches are scored one after the other, so this holds across
// them. A job's crash is kept with it, to be thrown where its game is
// reported.
void importAll(Batch& batch, const std::vector<ImportFile>& files,
               const std::filesystem::path& outDir) {
    std::map<std::string, std::vector<std::size_t>> byId;
    std::vector<std::vector<std::size_t>*> units;
    for (std::size_t i = 0; i < batch.jobs.size(); ++i) {
        auto& sameId = byId[batch.jobs[i].game.id];
        if (sameId.empty()) {
            units.push_back(&sameId);
        }
        sameId.push_back(i);
    }
    inParallel(units.size(), [&](std::size_t unit) {
        for (const std::size_t i : *units[unit]) {
            GameJob& job = batch.jobs[i];
            try {
                importAndSave(job, files[job.file], outDir);
            } catch (...) {
                job.crash = std::current_exception();
            }
        }
    });
}

// Prints what the batch's games and files did; true when all went well.
bool report(Batch& batch, std::vector<ImportFile>& files) {
    bool good = true;
    for (const auto& [kind, index] : batch.lines) {
        if (kind == Batch::Line::Game) {
            GameJob& job = batch.jobs[index];
            if (job.crash) {
                std::rethrow_exception(job.crash);
            }
            // The summary counts the games written, not those scored but
            // not saved.
            if (job.error.empty()) {
                files[job.file].tally.add(job.tally);
            } else {
                good = false;
                fail(job.error);
            }
        } else if (kind == Batch::Line::Refusal) {
            good = false;
            fail(files[index].refusal);
        } else {
            std::cerr << summary(files[index].path, files[index].tally) << '\n';
        }
    }
    return good;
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
    // What killed saves of the games left in OUTDIR goes before the first
    // save, in one read of the folder; only when there is some, a first look
    // at the files for the ids of their games says which.
    removeSaveLeftovers(outDir.string(), [&] {
        std::vector<std::string> outNames;
        for (const std::string& path : paths) {
            std::ifstream in;
            if (openEventFile(path, in)) {
                for (const std::string& id : eventGameIds(in)) {
                    if (wanted.empty() || wanted.count(id) != 0) {
                        outNames.push_back(id + ".gam");
                    }
                }
            }
        }
        return outNames;
    });

    std::vector<ImportFile> files(paths.size());
    for (std::size_t f = 0; f < files.size(); ++f) {
        files[f].path = paths[f];
    }
    GameSource source(files, wanted);
    bool failed = false;
    for (Batch batch = source.next(); !batch.lines.empty();) {
        // The next batch is read on this thread while the games of this one
        // are scored on others; its records are then made and freed in one
        // heap, not spread over every thread's.
        Batch following;
        std::exception_ptr scoreCrash;
        std::exception_ptr readCrash;
        const auto score = [&] {
            try {
                importAll(batch, files, outDir);
            } catch (...) {
                scoreCrash = std::current_exception();
            }
        };
        {
            std::optional<std::jthread> scoring;
            try {
                scoring.emplace(score);
            } catch (const std::system_error&) {
                score(); // no room for a thread: one after the other
            }
            try {
                following = source.next();
            } catch (...) {
                readCrash = std::current_exception();
            }
        }
        if (scoreCrash) {
            std::rethrow_exception(scoreCrash);
        }
        failed = !report(batch, files) || failed;
        if (readCrash) {
            std::rethrow_exception(readCrash); // once the games before it are reported
        }
        batch = std::move(following);
    }
    for (const std::string& id : wanted) {
        if (source.found.count(id) == 0) {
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
