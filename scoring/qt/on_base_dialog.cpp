/*
 * Shows the ways to reach base as choices built from constant tables, and returns the code of the
 * one picked. Each table row goes through addInstantChoice, and all rows share the single result
 * m_choice. runOnBaseDialog runs the window modally and then reads that member back; Cancel goes
 * through reject and stores nothing.
 */
#include "scoring/qt/on_base_dialog.h"

#include "scoring/qt/instant_choice.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The & in a caption marks its access key.
struct ReachChoice {
    const char* caption;
    ReachCode code;
};

// The hits, left.
constexpr ReachChoice kHits[] = {
    {"&Single", ReachCode::Single},    {"B&unt", ReachCode::Bunt},
    {"&Double", ReachCode::Double},    {"&Triple", ReachCode::Triple},
    {"&Home Run", ReachCode::HomeRun},
};

// Awards and plays in the field, right, above the dropped third strikes.
constexpr ReachChoice kAwards[] = {
    {"&Base on Balls", ReachCode::BaseOnBalls},
    {"I&ntentional Walk", ReachCode::IntentionalWalk},
    {"Hit By &Pitch", ReachCode::HitByPitch},
    {"&Awarded Base", ReachCode::AwardedBase},
    {"&Interference", ReachCode::Interference},
    {"&Fielder's Choice", ReachCode::FieldersChoice},
    {"&Error", ReachCode::Error},
};

// These rows have no access key: W and P already serve Assist With Error and Hit By Pitch.
constexpr ReachChoice kDroppedThirdStrike[] = {
    {"Wild Pitch", ReachCode::DroppedThirdStrikeWildPitch},
    {"Passed Ball", ReachCode::DroppedThirdStrikePassedBall},
};

constexpr ReachChoice kWithError[] = {
    {"Assist &With Error", ReachCode::AssistWithError},
    {"Sa&crifice With Error", ReachCode::SacrificeWithError},
};

} // namespace

TOnBaseDialog::TOnBaseDialog(QWidget* parent) : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("On Base"));

    auto* left = new QVBoxLayout;
    for (const auto& choice : kHits) {
        left->addWidget(addInstantChoice(this, choice.caption, choice.code, m_choice));
    }
    // This stretch and the one under Cancel share the spare height 1 to 2: of 30 spare pixels, 10
    // go above the picture and 20 below the button.
    left->addStretch(1);
    left->addWidget(ballPicture(this), 0, Qt::AlignHCenter);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &TOnBaseDialog::reject);
    left->addWidget(cancel);
    left->addStretch(2);

    auto* right = new QVBoxLayout;
    for (const auto& choice : kAwards) {
        right->addWidget(addInstantChoice(this, choice.caption, choice.code, m_choice));
    }
    auto* dropped = new QGroupBox(QStringLiteral("Dropped Third Strike"), this);
    // Built on the box, this layout makes the choices added to it children of the box, although
    // addInstantChoice is given the dialog.
    auto* droppedColumn = new QVBoxLayout(dropped);
    for (const auto& choice : kDroppedThirdStrike) {
        droppedColumn->addWidget(addInstantChoice(this, choice.caption, choice.code, m_choice));
    }
    right->addWidget(dropped);
    for (const auto& choice : kWithError) {
        right->addWidget(addInstantChoice(this, choice.caption, choice.code, m_choice));
    }

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addLayout(right);
}

std::optional<ReachCode> runOnBaseDialog(QWidget* owner) {
    TOnBaseDialog dialog(owner);
    // The result of exec is not needed, since an empty m_choice already tells that nothing was
    // picked.
    dialog.exec();
    return dialog.choice();
}
