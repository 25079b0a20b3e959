#pragma once

#include "data/at_bat.h"
#include "kit/qt/dialog_services.h"
#include "scoring/qt/runner_dialog_positions.h"

#include <optional>

// "Runner Out": how a runner on base was put out. It opens at the
// remembered runner-out place and stores its place there when it closes. A
// choice closes it with OK (1) at once; "&Cancel" gives 2 and no choice.
class TRunnerOutDialog : public ModalDialog {
public:
    TRunnerOutDialog(QWidget* parent, RunnerDialogPositions& positions);

    std::optional<OutCode> choice() const { return m_choice; }
    void done(int result) override;

private:
    RunnerDialogPositions& m_positions;
    std::optional<OutCode> m_choice;
};

// Runs the dialog owned by `owner`: the choice, or empty after Cancel. The
// panel hands it to CurrentBatterSession::chooseRunnerOut.
std::optional<OutCode> runRunnerOutDialog(QWidget* owner, RunnerDialogPositions& positions);
