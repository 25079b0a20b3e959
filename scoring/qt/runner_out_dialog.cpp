/*
 * Offers one button for each way a runner can be put out and hands back the one pressed. The
 * constructor turns the rows of a table into buttons that all share m_choice, then opens the
 * window at the stored runner-out place. Closing goes through done, which writes the place back,
 * and the runner function reads the choice once exec has returned.
 */
#include "scoring/qt/runner_out_dialog.h"

#include "scoring/qt/instant_choice.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct RunnerOutChoice {
    const char* caption;
    OutCode code;
};

// The buttons stand from top to bottom in the order of these rows.
constexpr RunnerOutChoice kChoices[] = {
    {"&Forced Out", OutCode::ForcedOut},
    {"&Tagged Out", OutCode::TaggedOut},
    {"&Caught Stealing", OutCode::CaughtStealing},
    {"Left Base &Early", OutCode::LeftBaseEarly},
    {"&Interference", OutCode::Interference},
    {"&Did Not Tag Up", OutCode::DidNotTagUp},
    {"&Picked Off", OutCode::PickedOff},
    {"Left &Base Path", OutCode::LeftBasePath},
    {"&Missed Base", OutCode::MissedBase},
    {"&Hit By Fair Ball", OutCode::HitByFairBall},
    {"Called &Out", OutCode::CalledOut},
    {"Circle &Violation", OutCode::CircleViolation},
    {"&Leading Off Violation", OutCode::LeadingOffViolation},
    {"Head First &Slide", OutCode::HeadFirstSlide},
};

} // namespace

TRunnerOutDialog::TRunnerOutDialog(QWidget* parent, RunnerDialogPositions& positions)
    : ModalDialog(parent), m_positions(positions) {
    setWindowTitle(QStringLiteral("Runner Out"));
    auto* choices = new QVBoxLayout;
    choices->setSpacing(2);
    for (const auto& choice : kChoices) {
        choices->addWidget(addInstantChoice(this, choice.caption, choice.code, m_choice));
    }
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &TRunnerOutDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices);
    layout->addSpacing(8);
    layout->addWidget(cancel, 0, Qt::AlignVCenter);
    adjustSize();
    // adjustSize has to come first, so that size() is already that of the finished layout. The
    // stored corner is one of geometry(), which is what setGeometry expects.
    setGeometry(QRect(m_positions.runnerOut, size()));
}

// QDialog's accept and reject both end in done, so the place is kept after a choice and after
// Cancel alike.
void TRunnerOutDialog::done(int result) {
    m_positions.runnerOut = geometry().topLeft();
    ModalDialog::done(result);
}

std::optional<OutCode> runRunnerOutDialog(QWidget* owner, RunnerDialogPositions& positions) {
    TRunnerOutDialog dialog(owner, positions);
    dialog.exec();
    return dialog.choice();
}
