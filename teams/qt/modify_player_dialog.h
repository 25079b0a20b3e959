#pragma once

#include "kit/qt/dialog_services.h"
#include "teams/player_corrections.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Edit Player": the shown team's roster; the selected player's name and
// uniform number are edited in place of the working copies in
// `corrections`, kept as the selection or the team changes. OK stores the
// shown player's fields and closes with 1; the caller confirms.
class TModifyPlayerDialog : public ModalDialog {
public:
    TModifyPlayerDialog(QWidget* parent, PlayerCorrections& corrections);

    void accept() override;

private:
    void fillRoster();
    void showPlayer(int row);
    void storeShownPlayer();
    void selectionChanged(int row);
    void switchTo(Side side);

    PlayerCorrections& m_corrections;
    int m_shownRow = 0;
    QListWidget* m_roster;
    QLineEdit* m_name;
    QComboBox* m_uniform;
    QRadioButton* m_home;
    QRadioButton* m_visitor;
};
