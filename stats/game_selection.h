#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Choosing the games to analyse. The chosen games are kept as full paths in
// path order without duplicates; for statistics, the clubs that played them
// are kept too, each once, in the order first met, so the scorer can pick
// the club to analyse.
class GameSelection {
public:
    // Adds the game at `path` and its home and visiting clubs (the stored
    // bytes of the header's names). False, with nothing changed, when the game
    // is listed already or `path` is not a file that can be read.
    bool select(const std::string& path);
    // Takes the game out of the list. Each of its clubs leaves the club list
    // unless another chosen game was played by it.
    void remove(const std::string& path);

    const std::vector<std::string>& games() const { return m_games; }
    const std::vector<std::string>& clubs() const { return m_clubs; }

private:
    struct Clubs {
        std::string home;
        std::string visitor;
    };
    bool plays(const std::string& club) const;

    std::vector<std::string> m_games;
    std::vector<Clubs> m_gameClubs; // beside m_games
    std::vector<std::string> m_clubs;
};

// Why OK cannot close the selection yet: the message and its caption.
struct SelectionRefusal {
    const char* message;
    const char* caption;
};

// The refusal of OK, if any: no game chosen, or (when a club must be chosen)
// no club.
std::optional<SelectionRefusal> refuseSelection(const GameSelection& selection, bool needsClub,
                                                bool clubChosen);

// One line of the file list: a game file of the folder, or a folder to open.
struct FolderEntry {
    std::string text; // as listed: "opener.gam", "[..]", "[2026]"
    std::filesystem::path path;
    bool isGame = false;
};

// The folder's game files ("*.gam", any case) in name order, then the way
// up, its subfolders in name order, and the file system's root and the home
// folder, which stand for the drives of other systems.
std::vector<FolderEntry> listFolder(const std::filesystem::path& folder,
                                    const std::filesystem::path& home);

// "<visitors>\nvs\n<home>" from the game's header, the names as stored; the
// header's blank defaults when it cannot be read.
std::string gameDescription(const std::string& path);
