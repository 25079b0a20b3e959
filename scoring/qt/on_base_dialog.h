#pragma once

#include "data/at_bat.h"
#include "kit/qt/dialog_services.h"

#include <optional>

// "On Base": how the batter reached base. A choice closes the dialog with
// OK (1) at once; "&Cancel" gives 2 and no choice. The choice is handed to
// CurrentBatterSession::chooseOnBase, which records it.
class TOnBaseDialog : public ModalDialog {
public:
    explicit TOnBaseDialog(QWidget* parent);

    std::optional<ReachCode> choice() const { return m_choice; }

private:
    std::optional<ReachCode> m_choice;
};

// Runs the dialog owned by `owner`: the choice, or empty after Cancel.
std::optional<ReachCode> runOnBaseDialog(QWidget* owner);
