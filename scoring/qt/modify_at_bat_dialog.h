#pragma once

#include "data/game_document.h"
#include "kit/qt/dialog_services.h"
#include "scoring/modify_at_bat.h"

#include <array>
#include <vector>

class QComboBox;

// "Modify At Bat Details": corrects the names recorded in an at-bat. Each
// of the eleven lists holds a side's roster and a blank line, and shows the
// name recorded now; only a list the scorer picked a line in changes its
// name. OK (1) hands the picks on; Cancel (2) changes nothing.
class TModifyAtBatDialog : public ModalDialog {
public:
    TModifyAtBatDialog(QWidget* parent, const AtBat& atBat, const Team& batting,
                       const Team& fielding);

    // One entry for each list a line was picked in.
    std::vector<ModifyChoice> choices() const;

private:
    std::array<QComboBox*, 11> m_lists{};
    std::array<int, 11> m_rosterSizes{};
};

// The Modify At Bat command on the at-bat being scored (`atBat`, batting
// for `battingSide`): runs the dialog and applies the picks on OK. True
// when OK was pressed.
bool runModifyAtBatDialog(QWidget* owner, AtBat& atBat, const GameDocument& document,
                          Side battingSide);
