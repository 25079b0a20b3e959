#pragma once

#include "data/game_document.h"
#include "kit/qt/dialog_services.h"

#include <string>

class QComboBox;
class QLineEdit;
class QRadioButton;

// What "Add Player" hands over when its "&Add Player" button closes it
// with 1: the typed name (UTF-8), position, uniform number and team.
struct NewPlayerChoice {
    std::string name;
    PositionCode position = PositionCode::Bench;
    int16_t uniformNumber = -1;
    Side side = Side::Home;
};

// "Add Player": name, position, uniform number and the team, the batting
// team checked at opening.
class TAddPlayerDialog : public ModalDialog {
public:
    TAddPlayerDialog(QWidget* parent, const GameDocument& game, Side battingSide);

    NewPlayerChoice choice() const;

private:
    QLineEdit* m_name;
    QComboBox* m_position;
    QComboBox* m_uniform;
    QRadioButton* m_home;
    QRadioButton* m_visitor;
};
