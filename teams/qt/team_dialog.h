#pragma once

#include "data/team.h"
#include "kit/qt/dialog_services.h"

class QLineEdit;
class Sound;

// "Edit Team": name, coach and manager of the team handed in, and the way to
// its roster. The caller hands a working copy and keeps it only on OK (1).
class TTeamDialog : public ModalDialog {
public:
    TTeamDialog(QWidget* parent, Team& team, bool rosterEditingAllowed, Sound& sound);

    void accept() override;

private:
    void editRoster();

    Team& m_team;
    bool m_rosterEditingAllowed;
    Sound& m_sound;
    QLineEdit* m_name;
    QLineEdit* m_coach;
    QLineEdit* m_manager;
};
