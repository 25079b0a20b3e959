/*
 * Keeps the chosen games as two parallel vectors, the paths sorted for binary search and beside
 * them the clubs of each game, and maintains the club list from the second. select reads a game's
 * header and stores its club names, so remove can tell from memory whether a club still plays in
 * another chosen game. The free functions supply a dialog with the rows of a folder, a game's
 * description and the reason a selection cannot be closed.
 */
#include "stats/game_selection.h"

#include "data/game_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

bool readable(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    return std::ifstream(path, std::ios::binary).good();
}

GameInfo headerOf(const std::string& path) {
    GameInfo info;
    readGameHeader(path, info); // a header that cannot be read keeps the defaults
    return info;
}

bool isGameFileName(const std::string& name) {
    // Without this test a shorter name would wrap size() - 4 round to a huge position, and substr
    // would throw.
    if (name.size() < 4) {
        return false;
    }
    std::string extension = name.substr(name.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".gam";
}

} // namespace

bool GameSelection::select(const std::string& path) {
    const auto at = std::lower_bound(m_games.begin(), m_games.end(), path);
    if ((at != m_games.end() && *at == path) || !readable(path)) {
        return false;
    }
    const GameInfo info = headerOf(path);
    const Clubs clubs{textOf(info.homeTeamName), textOf(info.visitorTeamName)};
    // The clubs go in first, while `at` is still valid: inserting into m_games may move its
    // storage. Both inserts use the same position, so an index means the same game in both
    // vectors.
    m_gameClubs.insert(m_gameClubs.begin() + (at - m_games.begin()), clubs);
    m_games.insert(at, path);
    const auto add = [this](const std::string& club) {
        if (std::find(m_clubs.begin(), m_clubs.end(), club) == m_clubs.end()) {
            m_clubs.push_back(club);
        }
    };
    add(clubs.home);
    add(clubs.visitor);
    return true;
}

void GameSelection::remove(const std::string& path) {
    const auto at = std::find(m_games.begin(), m_games.end(), path);
    if (at == m_games.end()) {
        return;
    }
    const auto index = at - m_games.begin();
    // A copy, since the erase below destroys the element. `path` may itself refer into m_games, so
    // it is not read after the search.
    const Clubs left = m_gameClubs[static_cast<std::size_t>(index)];
    m_games.erase(at);
    m_gameClubs.erase(m_gameClubs.begin() + index);
    for (const std::string& club : {left.home, left.visitor}) {
        // The game's own entry is gone by now, so plays sees just the remaining games. With A-B
        // and A-C chosen, removing A-B drops B and keeps A.
        if (!plays(club)) {
            std::erase(m_clubs, club);
        }
    }
}

bool GameSelection::plays(const std::string& club) const {
    return std::any_of(m_gameClubs.begin(), m_gameClubs.end(), [&club](const Clubs& clubs) {
        return clubs.home == club || clubs.visitor == club;
    });
}

std::optional<SelectionRefusal> refuseSelection(const GameSelection& selection, bool needsClub,
                                                bool clubChosen) {
    if (selection.games().empty()) {
        return SelectionRefusal{"Must Select at least one Game to Analyze", "No Game Selected"};
    }
    if (needsClub && !clubChosen) {
        return SelectionRefusal{"Must Choose a Team to Analyze", "No Team Selected"};
    }
    return std::nullopt;
}

std::vector<FolderEntry> listFolder(const std::filesystem::path& folder,
                                    const std::filesystem::path& home) {
    std::vector<FolderEntry> games;
    std::vector<FolderEntry> folders;
    std::error_code error;
    // A folder that cannot be read ends the loop at once, leaving just the rows that lead
    // elsewhere.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        // The separate error code keeps one odd entry from ending the whole listing.
        if (it->is_directory(kind)) {
            if (!name.starts_with('.')) {
                folders.push_back({"[" + name + "]", it->path(), false});
            }
        } else if (isGameFileName(name)) {
            games.push_back({name, it->path(), true});
        }
    }
    const auto byText = [](const FolderEntry& a, const FolderEntry& b) { return a.text < b.text; };
    std::sort(games.begin(), games.end(), byText);
    std::sort(folders.begin(), folders.end(), byText);
    std::vector<FolderEntry> entries = std::move(games);
    // The root itself has no relative path and so gets no way up.
    if (folder.has_relative_path()) {
        entries.push_back({"[..]", folder.parent_path(), false});
    }
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.push_back({"[/]", folder.root_path(), false});
    if (!home.empty()) {
        entries.push_back({"[~]", home, false});
    }
    return entries;
}

std::string gameDescription(const std::string& path) {
    const GameInfo info = headerOf(path);
    return textOf(info.visitorTeamName) + "\nvs\n" + textOf(info.homeTeamName);
}
