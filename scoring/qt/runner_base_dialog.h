#pragma once

#include "kit/qt/dialog_services.h"
#include "scoring/qt/runner_dialog_positions.h"
#include "scoring/scorer_prompts.h"

#include <array>
#include <string>

class QCheckBox;

// The runner diamond, "%s Goes To ?": the field picture with the runner
// drawn at his base and a box on every base. Clicking the box of his own
// base or one ahead closes it with that base (1..4, 4 home); a box behind
// him does nothing. "O&ut" closes it with 111, when it is offered. It opens
// at the remembered runner-diamond place and stores its place there when it
// closes.
class TRunnerBaseDialog : public ModalDialog {
public:
    static constexpr int kOutResult = 111;

    // `placed`: a runner the extra-inning rule put on base, marked so.
    TRunnerBaseDialog(QWidget* parent, const std::string& runnerName, int base, bool outOffered,
                      RunnerDialogPositions& positions, bool placed = false);

    // The base chosen, Out, or Closed when it was shut without a choice
    // (Escape gives 2 like the second-base box, so the result alone does
    // not tell them apart).
    RunnerBaseAnswer answer() const { return m_answer; }
    void done(int result) override;

private:
    void baseClicked(int base);

    int m_base;
    RunnerDialogPositions& m_positions;
    RunnerBaseAnswer m_answer;
    std::array<QCheckBox*, 4> m_boxes{};
};

// Runs the dialog owned by `owner`.
RunnerBaseAnswer runRunnerBaseDialog(QWidget* owner, const std::string& runnerName, int base,
                                     bool outOffered, RunnerDialogPositions& positions,
                                     bool placed = false);
