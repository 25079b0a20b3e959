/*
 * Builds a Season in two steps over one list and one reader: each game first gets its box score,
 * page name and verdict of over or not, then the club statistics are added up. Swapping in the
 * game being scored inside the reader keeps both steps in agreement about it. A file that cannot
 * be read is set aside and the rest go on.
 */
#include "site/site_season.h"

#include "data/file_names.h"
#include "data/game_file.h"
#include "site/site_names.h"
#include "stats/accumulate.h"

#include <algorithm>
#include <tuple>

namespace {

bool isOver(const GameDocument& game, const BoxScore& box) {
    if (!box.win.empty() || !box.loss.empty()) {
        return true;
    }
    // Without pitchers of record: the regulation length played with a
    // winner, and the last half over (a game stopped part-way goes on).
    const int played = static_cast<int>(box.visitor.innings.size());
    // Zero innings must leave here, since the index below subtracts one from the count.
    if (played == 0 || played < game.regulationInnings() || box.visitor.R == box.home.R) {
        return false;
    }
    const InningEntry& last =
        game.innings[static_cast<std::size_t>(std::min(played, kInningCount) - 1)];
    const bool homeBatted = static_cast<int>(box.home.innings.size()) >= played &&
                            box.home.innings[static_cast<std::size_t>(played - 1)].has_value();
    // In a nine-inning game the home club ahead 5-3 need not bat in the ninth: it is over once the
    // visitors' half is closed.
    if (!homeBatted) {
        return last.visitor.closed != 0 && box.home.R > box.visitor.R;
    }
    // The winning run in the home half ends the game at once.
    return box.home.R > box.visitor.R || last.home.closed != 0;
}

} // namespace

Season readSeason(const std::vector<std::string>& gameFiles) {
    return readSeason(gameFiles, {}, {});
}

Season readSeason(const std::vector<std::string>& gameFiles, const std::string& scoredFile,
                  const GameDocument& scored) {
    const GameReader readGame = [&](const std::string& file) -> std::optional<GameDocument> {
        // The match is by exact text, so scoredFile has to be spelled as eachFileOnce returns it.
        if (!scoredFile.empty() && file == scoredFile) {
            return scored;
        }
        return readGameAlone(file);
    };
    Season season;
    const std::vector<std::string> files = eachFileOnce(gameFiles);
    for (const std::string& file : files) {
        SeasonGame entry;
        auto game = readGame(file);
        if (!game) {
            season.unreadFiles.push_back(file);
            continue;
        }
        entry.game = std::move(*game);
        entry.file = file;
        entry.box = boxScoreOf(entry.game, file);
        entry.page = gamePageName(file, entry.box.year, entry.box.month, entry.box.day);
        entry.final = isOver(entry.game, entry.box);
        season.games.push_back(std::move(entry));
    }
    // The loop above has already recorded the unreadable files, so this second list is dropped.
    std::vector<std::string> unread;
    season.clubs = accumulateEveryClub(files, 9, unread, readGame);
    return season;
}

// The pointers lead into season.games, so they hold only while the season lives and that vector is
// not changed.
std::vector<const SeasonGame*> latestFirst(const Season& season) {
    std::vector<const SeasonGame*> games;
    for (const SeasonGame& game : season.games) {
        games.push_back(&game);
    }
    auto when = [](const SeasonGame* g) {
        return std::tuple(g->box.year, g->box.month, g->box.day, g->box.startHour,
                          g->box.startMinute);
    };
    std::stable_sort(games.begin(), games.end(),
                     [&](const SeasonGame* a, const SeasonGame* b) { return when(a) > when(b); });
    return games;
}
