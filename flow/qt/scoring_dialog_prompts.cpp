/*
 * Answers each question of the scoring rules by running one dialog to its end and handing back
 * what was entered as a plain value. The caller waits meanwhile, so the rules can ask in the
 * middle of a play and go on with the answer. Between questions only the dialog positions carry
 * over, shared by the runner diamond and Runner Out; the hit location comes from a hook instead of
 * a dialog.
 */
#include "flow/qt/scoring_dialog_prompts.h"

#include "scoring/qt/edit_fielders_dialog.h"
#include "scoring/qt/indicate_fielder_dialog.h"
#include "scoring/qt/other_out_dialog.h"
#include "scoring/qt/runner_base_dialog.h"
#include "scoring/qt/runner_out_dialog.h"
#include "teams/qt/game_over_dialog.h"

ScoringDialogPrompts::ScoringDialogPrompts(QWidget* owner, Sound& sound,
                                           RunnerDialogPositions& positions)
    : DialogPrompts(owner), m_sound(sound), m_positions(positions) {}

RunnerBaseAnswer ScoringDialogPrompts::askRunnerBase(const std::string& runnerName, int16_t base,
                                                     bool outOffered) {
    return runnerDiamond(runnerName, base, outOffered, false);
}

RunnerBaseAnswer ScoringDialogPrompts::askPlacedRunnerBase(const std::string& runnerName,
                                                           int16_t base, bool outOffered) {
    return runnerDiamond(runnerName, base, outOffered, true);
}

// Both base questions end here and differ only in `placed`, so the position hand-over below holds
// for either.
RunnerBaseAnswer ScoringDialogPrompts::runnerDiamond(const std::string& runnerName, int16_t base,
                                                     bool outOffered, bool placed) {
    const RunnerBaseAnswer answer =
        runRunnerBaseDialog(owner(), runnerName, base, outOffered, m_positions, placed);
    // Must happen before askRunnerOut is called, which opens its dialog from these same positions.
    // With no diamond position recorded, value_or leaves the Runner Out position as it was.
    if (answer.kind == RunnerBaseAnswer::Kind::Out) {
        // How he was out is asked where the scorer was just looking.
        m_positions.runnerOut = m_positions.runnerDiamond.value_or(m_positions.runnerOut);
    }
    return answer;
}

std::optional<OutCode> ScoringDialogPrompts::askRunnerOut(const std::string&) {
    return runRunnerOutDialog(owner(), m_positions);
}

// The result of exec() is not looked at: the list is whatever the dialog holds once it closes, and
// it can be empty.
std::vector<PositionCode> ScoringDialogPrompts::enterFielders() {
    TEditFieldersDialog dialog(owner(), TEditFieldersDialog::Form::EnterFielders, m_sound);
    dialog.exec();
    return dialog.positions();
}

std::optional<PositionCode> ScoringDialogPrompts::chargeError() {
    TEditFieldersDialog dialog(owner(), TEditFieldersDialog::Form::ChargeError, m_sound);
    dialog.exec();
    // No position entered means no error charged; of several, only the first counts.
    if (dialog.positions().empty()) {
        return std::nullopt;
    }
    return dialog.positions().front();
}

std::optional<HitLocation> ScoringDialogPrompts::askHitLocation() {
    return m_hitLocation ? m_hitLocation() : std::nullopt;
}

std::optional<std::vector<int>>
ScoringDialogPrompts::chooseOtherOuts(const std::string& caption,
                                      const std::vector<std::string>& rows, int most) {
    TOtherOutDialog dialog(owner(), caption, rows, most);
    // nullopt means the picker was not confirmed, which the caller can tell apart from an OK with
    // no rows picked.
    if (dialog.exec() != kResultOk) {
        return std::nullopt;
    }
    return dialog.picked();
}

int ScoringDialogPrompts::indicateFielder(const std::vector<std::string>& rows) {
    TIndicateFielderDialog dialog(owner(), rows);
    dialog.exec();
    return dialog.chosenRow();
}

std::optional<GameOverChoice>
ScoringDialogPrompts::chooseGameOver(const std::vector<std::string>& winningRows,
                                     const std::vector<std::string>& saveRows,
                                     const std::vector<std::string>& losingRows) {
    TGameOverDialog dialog(owner(), winningRows, saveRows, losingRows);
    if (dialog.exec() != kResultOk) {
        return std::nullopt;
    }
    return dialog.choice();
}
