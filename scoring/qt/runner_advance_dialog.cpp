/*
 * Shows the reasons for a batter's advance in two groups and returns the one picked. Rows of both
 * tables go through addInstantChoice and share m_choice, so one answer comes out whichever group
 * it was picked in. runRunnerAdvanceDialog reads it after the modal run, and it is empty after
 * Cancel.
 */
#include "scoring/qt/runner_advance_dialog.h"

#include "scoring/qt/instant_choice.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct AdvanceReason {
    const char* caption;
    AdvanceChoice choice;
};

// Access keys must differ across both tables because they share one window: Error is E here and R
// below, Balk is L here and K below.
constexpr AdvanceReason kReasons[] = {
    {"&Batted Forward", AdvanceChoice::BattedForward},
    {"St&olen Base", AdvanceChoice::StolenBase},
    {"&Passed Ball", AdvanceChoice::PassedBall},
    {"&Wild Pitch", AdvanceChoice::WildPitch},
    {"&Error", AdvanceChoice::Error},
    {"Ba&lk", AdvanceChoice::Balk},
    {"&Awarded Base", AdvanceChoice::AwardedBase},
    {"A&dditional Base", AdvanceChoice::AdditionalBase},
};

// A misplay already charged on this play carried him on.
constexpr AdvanceReason kPreviouslyAssigned[] = {
    {"E&rror", AdvanceChoice::PreviousError},
    {"W&ild Pitch", AdvanceChoice::PreviousWildPitch},
    {"Pa&ssed Ball", AdvanceChoice::PreviousPassedBall},
    {"Bal&k", AdvanceChoice::PreviousBalk},
};

} // namespace

TRunnerAdvanceDialog::TRunnerAdvanceDialog(QWidget* parent) : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("Runner Advance"));
    auto* reasons = new QVBoxLayout;
    for (const auto& reason : kReasons) {
        reasons->addWidget(addInstantChoice(this, reason.caption, reason.choice, m_choice));
    }
    auto* previous = new QGroupBox(QStringLiteral("Previously Assigned"), this);
    auto* previousColumn = new QVBoxLayout(previous);
    // The captions repeat those above, so only the enumerator tells a new misplay from one already
    // charged.
    for (const auto& reason : kPreviouslyAssigned) {
        previousColumn->addWidget(addInstantChoice(this, reason.caption, reason.choice, m_choice));
    }
    reasons->addWidget(previous);

    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &TRunnerAdvanceDialog::reject);
    auto* side = new QVBoxLayout;
    // Stretches of 2 above and 3 below hold the picture and Cancel a little over the middle: 50
    // spare pixels split into 20 and 30.
    side->addStretch(2);
    side->addWidget(ballPicture(this), 0, Qt::AlignHCenter);
    side->addWidget(cancel);
    side->addStretch(3);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(reasons);
    layout->addSpacing(8);
    layout->addLayout(side);
}

std::optional<AdvanceChoice> runRunnerAdvanceDialog(QWidget* owner) {
    TRunnerAdvanceDialog dialog(owner);
    dialog.exec();
    return dialog.choice();
}
