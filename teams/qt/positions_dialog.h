#pragma once

#include "kit/qt/dialog_services.h"
#include "teams/lineup_changes.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

// "Lineup Changes": one team's places in 20 rows, two columns of ten, each
// with its place ("BO"), its player and its position. It opens on the team
// in the field with the pitcher's row in focus, so a reliever takes one pick
// and OK, a pinch hitter for the batter two picks and OK. OK hands both
// teams' rows to LineupChanges: a refusal keeps the dialog open, otherwise
// the change is made and the dialog closes with 1. Cancel changes nothing.
class TPositionsDialog : public ModalDialog {
public:
    TPositionsDialog(QWidget* parent, ScoringContext& context, AtBat& working);

    void accept() override;

    void ShowTeam();
    void ReadTeam();
    void FillPositionList(QComboBox* list);

private:
    void switchTo(Side side);
    int shownRows() const;

    ScoringContext& m_context;
    AtBat& m_working;
    LineupChanges m_changes;
    std::array<QLineEdit*, kLineupRows> m_places{};
    std::array<QComboBox*, kLineupRows> m_players{};
    std::array<QComboBox*, kLineupRows> m_positions{};
    QRadioButton* m_home = nullptr;
    QRadioButton* m_visitor = nullptr;
};
