/*
 * Turns the game in memory and the game files beside it into a season, and passes the live pages
 * made from that season to the site writer.
 */
#include "flow/live_pages.h"

#include "data/file_names.h"
#include "site/site_pages.h"
#include "site/site_season.h"
#include "site/site_writer.h"

#include <algorithm>
#include <filesystem>

std::vector<std::string> gamesBeside(const std::string& gameFile) {
    namespace fs = std::filesystem;
    const fs::path scored(gameFile);
    std::vector<std::string> games;
    std::error_code error;
    const fs::path folder = scored.has_parent_path() ? scored.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename() != scored.filename() &&
            kindOfFileName(entry->path().string()) == FileKind::Game &&
            entry->is_regular_file(error)) {
            // Built from the scored file's own parent path, not from `folder`: for a bare "b.gam"
            // the neighbour is listed as "a.gam" rather than "./a.gam", so the names sort alike.
            games.push_back((scored.parent_path() / entry->path().filename()).string());
        }
    }
    games.push_back(gameFile);
    std::sort(games.begin(), games.end());
    return games;
}

std::vector<std::string> writeLivePages(const std::string& folder, const GameDocument& game) {
    if (game.fileName.empty()) {
        return {};
    }
    const Season season = readSeason(gamesBeside(game.fileName), game.fileName, game);
    return writeSitePages(folder, livePages(season, game.fileName)).failures;
}
