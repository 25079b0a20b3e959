#pragma once

#include "kit/qt/dialog_services.h"
#include "scoring/runner_advance.h"

#include <optional>

// "Runner Advance": why the batter, once on base, moved up a base. A choice
// closes the dialog with OK (1) at once; "&Cancel" gives 2 and no choice.
// The choice is handed to CurrentBatterSession::chooseAdvance.
class TRunnerAdvanceDialog : public ModalDialog {
public:
    explicit TRunnerAdvanceDialog(QWidget* parent);

    std::optional<AdvanceChoice> choice() const { return m_choice; }

private:
    std::optional<AdvanceChoice> m_choice;
};

// Runs the dialog owned by `owner`: the choice, or empty after Cancel.
std::optional<AdvanceChoice> runRunnerAdvanceDialog(QWidget* owner);
