#pragma once

#include "kit/qt/dialog_services.h"
#include "stats/game_selection.h"
#include "stats/qt/game_list_panel.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
struct StatsContext;

// DIALOG 302 "Select Applicable Games To Analyze" (games and the club whose
// statistics are wanted) and DIALOG 323 "Select Games To Analyze" (games for
// the hit plots). OK is refused while no game, or for statistics no club, is
// chosen; the dialog then stays open.
class TSelectGamesDialog : public ModalDialog {
public:
    enum class Purpose { Statistics, Plots };

    // Lists `folder` first; `folder` follows the folders the scorer opens,
    // so the next selection starts where this one ended.
    TSelectGamesDialog(QWidget* parent, Purpose purpose, std::filesystem::path& folder);

    const GameSelection& selection() const { return m_selection; }
    // The chosen club as stored in the game files; empty while none is chosen.
    std::optional<std::string> club() const;

    GameListPanel* gameList() const { return m_games; }
    QComboBox* clubList() const { return m_clubs; }

    void accept() override;

private:
    void showClubs();

    Purpose m_purpose;
    GameSelection m_selection;
    GameListPanel* m_games = nullptr;
    QComboBox* m_clubs = nullptr;
};

// Runs DIALOG 302. On OK the chosen games, in list order, are added to
// `context` with the club as its teamName, and the result is true.
bool selectStatisticsGames(QWidget* parent, std::filesystem::path& folder, StatsContext& context);

// Runs DIALOG 323: the chosen games in list order, or nothing when the
// scorer cancelled.
std::optional<std::vector<std::string>> selectPlotGames(QWidget* parent,
                                                        std::filesystem::path& folder);
