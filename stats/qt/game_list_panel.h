#pragma once

#include "stats/game_selection.h"

#include <filesystem>
#include <vector>

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The game list shared by the statistics and plot selections: the folder's
// game files and folders (a double click or Enter opens a folder or chooses
// a game), the
// description of the highlighted game, the chosen games, and the Select,
// Select All and Remove buttons. The chosen games live in a GameSelection the
// panel shares with its dialog, which hears of every change.
class GameListPanel : public QWidget {
    Q_OBJECT

public:
    struct Captions {
        QString select;
        QString selectAll;
        QString remove;
    };

    // Lists `folder`; `folder` follows the folders the scorer opens.
    GameListPanel(QWidget* parent, GameSelection& selection, std::filesystem::path& folder,
                  const Captions& captions);

    QListWidget* files() const { return m_files; }
    QListWidget* chosen() const { return m_chosen; }
    // The text of the description (control 150).
    QString description() const;

signals:
    void selectionChanged();

protected:
    // Enter in the file list opens the folder or chooses the game, and does
    // not press the dialog's OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFiles();
    void highlighted(int row);
    void activated(int row);
    void selectHighlighted();
    void selectAll();
    void removeHighlighted();
    void showChosen();

    GameSelection& m_selection;
    std::filesystem::path& m_folder;
    std::vector<FolderEntry> m_entries;
    QLabel* m_description = nullptr;
    QListWidget* m_files = nullptr;
    QListWidget* m_chosen = nullptr;
};
