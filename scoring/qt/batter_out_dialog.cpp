/*
 * Offers the ways a batter can be put out as two columns of radio buttons and gives back the one
 * picked. Each button comes from addInstantChoice, which stores its code in m_choice and accepts
 * the dialog, so no OK button is needed. Cancel leaves m_choice empty, and that is how the caller
 * learns that nothing was chosen.
 */
#include "scoring/qt/batter_out_dialog.h"

#include "scoring/qt/instant_choice.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

struct OutChoice {
    const char* caption;
    OutCode code;
};

// Strikeouts, outs on balls in play and the batter's own faults.
constexpr OutChoice kLeftColumn[] = {
    {"&Strike Out - Swinging", OutCode::StrikeOutSwinging},
    {"Strike Out - &Looking", OutCode::StrikeOutLooking},
    {"&Ground Out", OutCode::GroundOut},
    {"&Fly Out", OutCode::FlyOut},
    {"Foul Fl&y Out", OutCode::FoulFlyOut},
    {"S&acrifice", OutCode::Sacrifice},
    {"Sacrifice Fly", OutCode::SacrificeFly},
    {"Sa&crifice Bunt", OutCode::SacrificeBunt},
    {"&Infield Fly", OutCode::InfieldFly},
    {"Interference / &Obstruction", OutCode::Interference},
    {"D&ropped 3rd Strike - Out at First", OutCode::DroppedThirdStrikeOut},
    {"&Bunt Foul with 2 Strikes", OutCode::BuntFoul},
    {"Touched By O&wn Batted Ball", OutCode::TouchedByOwnBattedBall},
    {"Grounded Into Double Play", OutCode::GroundedIntoDoublePlay},
};

constexpr OutChoice kRightColumn[] = {
    {"&Double Play", OutCode::DoublePlay},
    {"&Triple Play", OutCode::TriplePlay},
    {"Left Base &Path", OutCode::LeftBasePath},
    {"&Missed Base", OutCode::MissedBase},
    {"Ill&egally Batted Ball", OutCode::IllegallyBattedBall},
    {"Batted O&ut Of Turn", OutCode::BattedOutOfTurn},
    {"Line Dri&ve", OutCode::LineDrive},
    {"Thrown Bat", OutCode::ThrownBat},
    {"Bunt Out", OutCode::BuntOut},
};

} // namespace

TBatterOutDialog::TBatterOutDialog(QWidget* parent) : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("Batter Out"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const auto& choice : kLeftColumn) {
        // The button keeps a reference to m_choice and writes it when clicked, so the target must
        // live as long as the button; a local variable here would not.
        grid->addWidget(addInstantChoice(this, choice.caption, choice.code, m_choice), row++, 0);
    }
    row = 0;
    for (const auto& choice : kRightColumn) {
        grid->addWidget(addInstantChoice(this, choice.caption, choice.code, m_choice), row++, 1);
    }

    // Below the right column, as the ball and Cancel have always sat.
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &TBatterOutDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ballPicture(this));
    bottom->addStretch(1);
    bottom->addWidget(cancel);
    // After nine right-hand choices row is 9, so this cell starts at row 10 and spans four, ending
    // at row 13 beside the last of the fourteen left-hand choices. A change in either column's
    // length moves that fit.
    grid->addLayout(bottom, row + 1, 1, 4, 1, Qt::AlignBottom);
}

std::optional<OutCode> runBatterOutDialog(QWidget* owner) {
    TBatterOutDialog dialog(owner);
    // The result code can be ignored: m_choice is filled just before accept() and stays empty on
    // Cancel.
    dialog.exec();
    return dialog.choice();
}
