/*
 * Corrects the names and uniform numbers of both teams' players, one player at a time. m_shownRow
 * ties the list to the edits: it is the row, within the team m_corrections reports as shown, whose
 * values the edits hold. Each way of leaving a player, be it another row, the other team or OK,
 * first runs storeShownPlayer and only then moves on. Cancel skips that step.
 */
#include "teams/qt/modify_player_dialog.h"

#include "data/qt/record_text.h"
#include "teams/roster_editor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TModifyPlayerDialog::TModifyPlayerDialog(QWidget* parent, PlayerCorrections& corrections)
    : ModalDialog(parent), m_corrections(corrections) {
    setWindowTitle(QStringLiteral("Edit Player"));
    m_roster = new QListWidget(this);
    m_roster->setObjectName(QStringLiteral("roster"));
    auto* rosterLabel = new QLabel(QStringLiteral("Current &Roster"), this);
    rosterLabel->setBuddy(m_roster);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMaxLength(kMaxTypedNameLength);
    m_name->setValidator(new RecordTextValidator(m_name));
    m_uniform = new QComboBox(this);
    m_uniform->setObjectName(QStringLiteral("uniform"));
    m_uniform->setMaxVisibleItems(14);
    for (const auto& row : uniformRowTexts()) {
        m_uniform->addItem(QString::fromStdString(row));
    }
    m_home = new QRadioButton(QStringLiteral("Home Team"), this);
    m_home->setObjectName(QStringLiteral("home"));
    m_visitor = new QRadioButton(QStringLiteral("Visiting Team"), this);
    m_visitor->setObjectName(QStringLiteral("visitor"));
    (corrections.shownTeam() == Side::Visitor ? m_visitor : m_home)->setChecked(true);
    // setChecked does not emit clicked, so marking the opening team above does not start a switch.
    connect(m_home, &QRadioButton::clicked, this, [this] { switchTo(Side::Home); });
    connect(m_visitor, &QRadioButton::clicked, this, [this] { switchTo(Side::Visitor); });
    connect(m_roster, &QListWidget::currentRowChanged, this,
            &TModifyPlayerDialog::selectionChanged);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("&Uniform #:"), m_uniform);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &TModifyPlayerDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TModifyPlayerDialog::reject);
    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(m_home);
    side->addWidget(m_visitor);
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    side->addLayout(buttons);
    auto* list = new QVBoxLayout;
    list->addWidget(rosterLabel);
    list->addWidget(m_roster);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list);
    layout->addLayout(side);

    fillRoster();
    showPlayer(0);
}

void TModifyPlayerDialog::fillRoster() {
    // clear() and setCurrentRow change the current row. Unblocked, they would call
    // selectionChanged, which would store the edits and show a player in the middle of the refill.
    const QSignalBlocker quiet(m_roster);
    m_roster->clear();
    for (const Player& player : m_corrections.team(m_corrections.shownTeam()).players) {
        m_roster->addItem(fromRecordText(player.name));
    }
    m_roster->setCurrentRow(m_shownRow);
}

// Makes `row` the player the edits hold. For a row outside the roster, such as -1 from a list with
// no current row or 0 in an empty team, the edits are blanked, and m_shownRow keeps that row so
// that storeShownPlayer does nothing.
void TModifyPlayerDialog::showPlayer(int row) {
    m_shownRow = row;
    const auto& roster = m_corrections.team(m_corrections.shownTeam()).players;
    if (row < 0 || row >= static_cast<int>(roster.size())) {
        m_name->clear();
        m_uniform->setCurrentIndex(-1);
        return;
    }
    const Player& player = roster[static_cast<std::size_t>(row)];
    m_name->setText(fromRecordText(player.name));
    // findText gives -1 for a number that is not in the list. The box then shows nothing, and
    // storeShownPlayer keeps the player's own number.
    m_uniform->setCurrentIndex(
        m_uniform->findText(QString::fromStdString(uniformText(player.uniformNumber))));
    // The row is set again because a store that changed the player has refilled the list and
    // selected the old row. It is set quietly, or selectionChanged would be entered a second time
    // from within itself.
    const QSignalBlocker quiet(m_roster);
    m_roster->setCurrentRow(row);
}

// The shown player takes the name and uniform number in the edits; the list
// shows the new name.
void TModifyPlayerDialog::storeShownPlayer() {
    const Side side = m_corrections.shownTeam();
    const auto& roster = m_corrections.team(side).players;
    if (m_shownRow < 0 || m_shownRow >= static_cast<int>(roster.size())) {
        return;
    }
    const Player& shown = roster[static_cast<std::size_t>(m_shownRow)];
    const std::string name = m_name->text().toStdString();
    // List rows run one ahead of the numbers: row 0 gives -1, row 1 gives 0 and row 22 gives 21.
    // An empty box would give -2, so both uses below also check for a negative index.
    const auto uniform = static_cast<int16_t>(m_uniform->currentIndex() - 1);
    // The stored name goes through the same conversion that filled the edit, so a player who was
    // only looked at compares equal and is not sent to edit().
    if (fromRecordText(shown.name).toStdString() == name &&
        (shown.uniformNumber == uniform || m_uniform->currentIndex() < 0)) {
        return;
    }
    if (m_corrections.edit(side, m_shownRow, name,
                           m_uniform->currentIndex() < 0 ? shown.uniformNumber : uniform)) {
        fillRoster();
    }
}

void TModifyPlayerDialog::selectionChanged(int row) {
    storeShownPlayer();
    showPlayer(row);
}

void TModifyPlayerDialog::switchTo(Side side) {
    if (m_corrections.shownTeam() == side) {
        return;
    }
    // Has to run before showTeam. It takes the team from shownTeam(), and afterwards would write
    // this player's fields to the same row of the other team.
    storeShownPlayer();
    m_corrections.showTeam(side);
    // Reset before the refill, because fillRoster selects m_shownRow and the old value belongs to
    // the other roster.
    m_shownRow = 0;
    fillRoster();
    showPlayer(0);
}

void TModifyPlayerDialog::accept() {
    // The player on show has had no change of row or team to store the latest typing, so it is
    // done here.
    storeShownPlayer();
    ModalDialog::accept();
}
