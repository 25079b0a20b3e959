#pragma once

#include "kit/qt/dialog_services.h"
#include "teams/roster_editor.h"

#include <array>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class Sound;

// "Edit Roster": the roster list, the lineup as it forms, the shown player's
// fields and the positions already filled, marked on the field picture. All
// rules are the RosterEditor's; on OK (1) the roster handed in becomes the
// edited one.
class TRosterDialog : public ModalDialog {
public:
    TRosterDialog(QWidget* parent, Team& team, Sound& sound);

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // Where each position's box sits on the field picture, by position 1..10.
    static constexpr std::array<std::array<int, 2>, 10> kPositionBoxOffsets = {{{78, 86},
                                                                                {78, 118},
                                                                                {103, 86},
                                                                                {96, 65},
                                                                                {50, 86},
                                                                                {60, 65},
                                                                                {21, 44},
                                                                                {78, 8},
                                                                                {133, 44},
                                                                                {51, 39}}};

private:
    RosterFields fields() const;
    void showFields(const RosterFields& fields);
    void showEditor();
    void rosterRowChosen(int row);
    void lineupRowChosen(int row);
    void addPlayer();
    void updatePlayer();
    void deletePlayer();
    void clearFields();
    void selectPosition(int code);

    Team& m_team;
    Sound& m_sound;
    RosterEditor m_editor;
    bool m_showing = false; // set while the lists are refilled
    QListWidget* m_roster;
    QListWidget* m_lineup;
    QLineEdit* m_name;
    QComboBox* m_position;
    QComboBox* m_battingOrder;
    QComboBox* m_uniform;
    std::array<QCheckBox*, 10> m_positionBoxes{};
};
