/*
 * Asks which of a game's two clubs to analyse and gives the answer as the dialog's result code.
 * The constructor offers one radio button per club, with the club at bat checked beforehand, and
 * OK turns the checked button into kHomeTeam or kVisitingTeam through done(). Cancel goes through
 * reject() instead, so a caller has three outcomes to tell apart.
 */
#include "stats/qt/pick_team_dialog.h"

#include "data/cp1252.h"
#include "kit/qt/pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPickTeamDialog::TPickTeamDialog(QWidget* parent, const std::string& home,
                                 const std::string& visitor, bool visitorsAtBat)
    : ModalDialog(parent) {
    setObjectName(QStringLiteral("PickTeam"));
    setWindowTitle(QStringLiteral("Pick Team"));
    m_home = new QRadioButton(nameCaption(QString::fromStdString(utf8FromCp1252(home))), this);
    m_home->setObjectName(QStringLiteral("home"));
    m_visitor =
        new QRadioButton(nameCaption(QString::fromStdString(utf8FromCp1252(visitor))), this);
    m_visitor->setObjectName(QStringLiteral("visitor"));
    (visitorsAtBat ? m_visitor : m_home)->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &TPickTeamDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TPickTeamDialog::reject);

    auto* teams = new QVBoxLayout;
    teams->addWidget(m_home);
    teams->addWidget(m_visitor);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    // Fills the row from left to right as ball, teams, buttons, ball: the second pass adds just
    // the closing ball.
    for (int i = 0; i < 2; ++i) {
        auto* ball = new QLabel(this);
        ball->setPixmap(picturePixmap(Picture::Baseball));
        layout->addWidget(ball);
        if (i == 0) {
            layout->addLayout(teams, 1);
            layout->addLayout(buttons);
        }
    }
}

void TPickTeamDialog::accept() {
    // Radio buttons under one parent exclude each other and the constructor checks one, so home
    // unchecked means the visitors are checked.
    done(m_home->isChecked() ? kHomeTeam : kVisitingTeam);
}
