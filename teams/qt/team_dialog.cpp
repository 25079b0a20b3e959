/*
 * Edits a team's name, coach and manager and opens the roster dialog on a copy of its players. The
 * two parts reach m_team at different times: the three texts only in accept(), the roster as soon
 * as the roster dialog closes with OK. Cancelling this dialog afterwards does not take the roster
 * back, so the caller has to pass a team it can throw away.
 */
#include "teams/qt/team_dialog.h"

#include "data/qt/record_text.h"
#include "kit/qt/pictures.h"
#include "teams/qt/roster_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Names, coach and manager: 24 characters and the NUL of a 25-byte field.
constexpr int kHeaderTextLength = 24;

// The length limit and the validator act while the user types; the validator belongs to the edit
// and is deleted with it.
QLineEdit* headerEdit(QWidget* parent, const PlayerName& field) {
    auto* edit = new QLineEdit(fromRecordText(field), parent);
    edit->setMaxLength(kHeaderTextLength);
    edit->setValidator(new RecordTextValidator(edit));
    return edit;
}

} // namespace

TTeamDialog::TTeamDialog(QWidget* parent, Team& team, bool rosterEditingAllowed, Sound& sound)
    : ModalDialog(parent), m_team(team), m_rosterEditingAllowed(rosterEditingAllowed),
      m_sound(sound) {
    setWindowTitle(QStringLiteral("Edit Team"));
    m_name = headerEdit(this, team.header.name);
    m_coach = headerEdit(this, team.header.coach);
    m_manager = headerEdit(this, team.header.manager);
    m_name->setObjectName(QStringLiteral("teamName"));
    m_coach->setObjectName(QStringLiteral("coach"));
    m_manager->setObjectName(QStringLiteral("manager"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Team &Name:"), m_name);
    form->addRow(QStringLiteral("Co&ach:"), m_coach);
    form->addRow(QStringLiteral("&Manager:"), m_manager);

    auto* ball = new QLabel(this);
    ball->setPixmap(picturePixmap(Picture::Baseball));
    auto* top = new QHBoxLayout;
    top->addWidget(ball, 0, Qt::AlignTop);
    top->addLayout(form, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* roster = buttons->addButton(QStringLiteral("&Edit Roster"), QDialogButtonBox::ActionRole);
    roster->setObjectName(QStringLiteral("editRoster"));
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(roster, &QPushButton::clicked, this, &TTeamDialog::editRoster);
    connect(buttons, &QDialogButtonBox::accepted, this, &TTeamDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TTeamDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Room for sixteen capital M's in the dialog's font, so the width follows the font size.
    m_name->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
}

// The roster dialog works on a second team holding just the players and the batter count. Both are
// copied back together, since the count describes that roster, and after Cancel neither is. Where
// roster editing is not allowed, a message is all that happens.
void TTeamDialog::editRoster() {
    if (!m_rosterEditingAllowed) {
        messageBox(this,
                   QStringLiteral("Can't edit rosters once a game has started.  Use lineup change "
                                  "from the main menu to modify rosters in an existing game."),
                   QStringLiteral("Can't edit roster."), kBoxOk | kIconExclamation);
        return;
    }
    Team working;
    m_team.appendRosterTo(working);
    working.header.batterCount = m_team.header.batterCount;
    TRosterDialog roster(this, working, m_sound);
    if (roster.exec() == kResultOk) {
        m_team.copyRosterFrom(working);
        m_team.header.batterCount = working.header.batterCount;
    }
}

// Writes the three texts into the caller's team before the base class closes the dialog, so they
// are in place when exec() returns. A text that cannot be converted is stored as empty.
void TTeamDialog::accept() {
    // The validators let through only texts a team file can store.
    setText(m_team.header.name, toRecordText(m_name->text()).value_or(""));
    setText(m_team.header.coach, toRecordText(m_coach->text()).value_or(""));
    setText(m_team.header.manager, toRecordText(m_manager->text()).value_or(""));
    ModalDialog::accept();
}
