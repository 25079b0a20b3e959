/*
 * Runs the roster window as a view over a RosterEditor: the widgets hold what is typed, the editor
 * holds the roster. A user action reads the entries with fields(), hands them to the editor, then
 * redraws from it, with showEditor() for the lists and marks and showFields() for the entries.
 * showEditor() raises m_showing so that the row changes it causes itself are not taken for the
 * user's. The team handed in is assigned to only in accept(), once the editor has returned no
 * refusals.
 */
#include "teams/qt/roster_dialog.h"

#include "data/qt/record_text.h"
#include "kit/qt/pictures.h"
#include "kit/sound.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Items are added in the order given, so an item's index is the row number that RosterFields
// carries to and from the editor.
QComboBox* dropDown(QWidget* parent, const std::vector<std::string>& rows, const char* name) {
    auto* box = new QComboBox(parent);
    for (const auto& row : rows) {
        box->addItem(QString::fromStdString(row));
    }
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxVisibleItems(14);
    return box;
}

// Qt reports -1 when nothing is chosen, which becomes nullopt here; row 0 is a real choice and
// comes back as 0. showFields() takes the opposite step with value_or(-1).
std::optional<int> chosenRow(const QComboBox* box) {
    return box->currentIndex() < 0 ? std::nullopt : std::optional(box->currentIndex());
}

// Title in grid row 0, list in row 1 of the same column. The buddy link lets the title's access
// key, such as the R of "&Roster", move the focus to the list.
QListWidget* listWithTitle(QWidget* parent, QGridLayout* grid, int column, const QString& title,
                           const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(title, parent);
    label->setBuddy(list);
    grid->addWidget(label, 0, column);
    grid->addWidget(list, 1, column);
    return list;
}

} // namespace

TRosterDialog::TRosterDialog(QWidget* parent, Team& team, Sound& sound)
    : ModalDialog(parent), m_team(team), m_sound(sound), m_editor(team) {
    auto* grid = new QGridLayout(this);
    m_roster = listWithTitle(this, grid, 0, QStringLiteral("Current &Roster"), "roster");
    m_lineup = listWithTitle(this, grid, 1, QStringLiteral("Current L&ineup"), "lineup");

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMaxLength(kMaxTypedNameLength);
    m_name->setValidator(new RecordTextValidator(m_name));
    m_position = dropDown(this, positionRowTexts(), "position");
    m_battingOrder = dropDown(this, battingOrderRowTexts(), "battingOrder");
    m_uniform = dropDown(this, uniformRowTexts(), "uniform");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("&Position:"), m_position);
    form->addRow(QStringLiteral("&Batting Order:"), m_battingOrder);
    form->addRow(QStringLiteral("Uniform &#:"), m_uniform);

    // The ten boxes sit on the field picture where each fielder plays.
    auto* positions = new QGroupBox(QStringLiteral("Positions Filled"), this);
    auto* field = new QLabel(positions);
    field->setObjectName(QStringLiteral("field"));
    const QPixmap picture = picturePixmap(Picture::Field);
    field->setPixmap(picture);
    // Without a picture the label still needs room for the boxes: their offsets reach 133 across
    // and 118 down, which fits in 167 by 164.
    field->setFixedSize(picture.isNull() ? QSize(167, 164) : picture.size());
    // Positions count from 1, the arrays from 0: position 10 gets the caption "&0" from 10 % 10
    // and takes entry 9 of the offsets, {51, 39}.
    for (int position = 1; position <= 10; ++position) {
        // The box alone stands on the field: its caption gives the access
        // key ("&1" .. "&9", "&0") but would cover the neighbouring boxes.
        auto* box = new QCheckBox(QStringLiteral("&%1").arg(position % 10), field);
        box->setObjectName(QStringLiteral("position%1").arg(position));
        box->setToolTip(
            QString::fromLatin1(positionLongName(static_cast<PositionCode>(position)).data()));
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        box->setFixedSize(indicator, indicator);
        const auto& offset = kPositionBoxOffsets[static_cast<std::size_t>(position - 1)];
        box->move(offset[0], offset[1]);
        box->setFocusPolicy(Qt::TabFocus);
        // clicked is not sent for setChecked(), so the marks that showEditor() and
        // selectPosition() set do not come back here as a choice of position.
        connect(box, &QCheckBox::clicked, this, [this, position] { selectPosition(position); });
        m_positionBoxes[static_cast<std::size_t>(position - 1)] = box;
    }
    auto* positionsLayout = new QVBoxLayout(positions);
    positionsLayout->addWidget(field, 0, Qt::AlignCenter);

    auto* fieldsColumn = new QVBoxLayout;
    fieldsColumn->addLayout(form);
    fieldsColumn->addWidget(positions);
    grid->addLayout(fieldsColumn, 0, 2, 2, 1);

    auto* clearAll = new QCheckBox(QStringLiteral("C&lear All"), this);
    clearAll->setObjectName(QStringLiteral("clearAll"));
    auto* add = new QPushButton(QStringLiteral("&Add Player"), this);
    auto* update = new QPushButton(QStringLiteral("&Update Player"), this);
    auto* remove = new QPushButton(QStringLiteral("&Delete"), this);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    add->setObjectName(QStringLiteral("addPlayer"));
    update->setObjectName(QStringLiteral("updatePlayer"));
    remove->setObjectName(QStringLiteral("deletePlayer"));
    ok->setObjectName(QStringLiteral("ok"));
    // No button is the default: Enter commits the fields (see keyPressEvent).
    for (QPushButton* button : {add, update, remove, ok, cancel}) {
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(clearAll), static_cast<QWidget*>(add),
                            static_cast<QWidget*>(update), static_cast<QWidget*>(remove),
                            static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)}) {
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(clearAll, &QCheckBox::clicked, this, [this, clearAll] {
        clearAll->setChecked(false); // a push button in a check box's clothes
        clearFields();
    });
    connect(add, &QPushButton::clicked, this, &TRosterDialog::addPlayer);
    connect(update, &QPushButton::clicked, this, &TRosterDialog::updatePlayer);
    connect(remove, &QPushButton::clicked, this, &TRosterDialog::deletePlayer);
    connect(ok, &QPushButton::clicked, this, &TRosterDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TRosterDialog::reject);
    // This signal also comes when the program moves the row, so rosterRowChosen() has to check
    // m_showing. The connection is already live when showEditor() first fills the list below.
    connect(m_roster, &QListWidget::currentRowChanged, this, &TRosterDialog::rosterRowChosen);
    // itemClicked comes from the mouse alone, so the selection that showEditor() sets in the
    // lineup does not reach lineupRowChosen(), which therefore needs no m_showing check.
    connect(m_lineup, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lineupRowChosen(m_lineup->row(item)); });

    showEditor();
    showFields(m_editor.shownFields());
}

// The values go in by place: position, uniform, batting order, which is not their order on the
// form. All three are optional row numbers, so a swap would still compile. A name that
// toRecordText() cannot convert is passed as empty.
RosterFields TRosterDialog::fields() const {
    return {toRecordText(m_name->text()).value_or(""), chosenRow(m_position), chosenRow(m_uniform),
            chosenRow(m_battingOrder)};
}

void TRosterDialog::showFields(const RosterFields& shown) {
    m_name->setText(fromRecordText(shown.name));
    m_position->setCurrentIndex(shown.positionRow.value_or(-1));
    m_uniform->setCurrentIndex(shown.uniformRow.value_or(-1));
    m_battingOrder->setCurrentIndex(shown.battingOrderRow.value_or(-1));
}

// Refills both lists and the marks from the editor and selects the shown
// player in them.
void TRosterDialog::showEditor() {
    // Has to come before clear(): emptying the list and setting its row can send
    // currentRowChanged, and rosterRowChosen() would then call the editor and this method again in
    // the middle of the refill.
    m_showing = true;
    m_roster->clear();
    for (const auto& row : m_editor.rosterRows()) {
        m_roster->addItem(fromRecordText(row));
    }
    m_lineup->clear();
    for (const auto& row : m_editor.lineupRows()) {
        m_lineup->addItem(fromRecordText(row));
    }
    m_roster->setCurrentRow(m_editor.shownIndex());
    if (m_editor.shownIndex() < 0) {
        m_roster->clearSelection();
    }
    if (const auto row = m_editor.shownLineupRow()) {
        // The editor names the shown player's lineup row by its text, not its number, so the row
        // is looked up by exact match and the first hit is selected.
        const auto matches = m_lineup->findItems(fromRecordText(*row), Qt::MatchExactly);
        if (!matches.isEmpty()) {
            m_lineup->setCurrentItem(matches.first());
        }
    } else {
        m_lineup->setCurrentRow(-1);
        m_lineup->clearSelection();
    }
    // Entry i belongs to position i + 1. The loop runs to the editor's size, which must not exceed
    // the ten boxes.
    const auto filled = m_editor.positionsFilled();
    for (std::size_t i = 0; i < filled.size(); ++i) {
        m_positionBoxes[i]->setChecked(filled[i]);
    }
    setWindowTitle(QString::fromStdString(m_editor.caption()));
    m_showing = false;
}

// When the row changes, the entries still hold the player shown before. They go to the editor
// together with the new row, and only then does showFields() overwrite them; redrawing first would
// lose what was typed.
void TRosterDialog::rosterRowChosen(int row) {
    if (m_showing || row < 0) {
        return;
    }
    m_editor.selectRosterRow(fields(), row);
    showEditor();
    showFields(m_editor.shownFields());
}

// Selects the roster's current row again, because selectRosterRow() is the call that takes the
// entries along. With no player on show and no current row there is nothing to update.
void TRosterDialog::updatePlayer() {
    if (m_editor.shownIndex() < 0 && m_roster->currentRow() < 0) {
        return;
    }
    m_editor.selectRosterRow(fields(), m_roster->currentRow());
    showEditor();
    showFields(m_editor.shownFields());
}

void TRosterDialog::lineupRowChosen(int row) {
    if (row < 0) {
        return;
    }
    // The text is copied out before showEditor() clears the list and deletes its items.
    const auto text = toRecordText(m_lineup->item(row)->text()).value_or("");
    m_editor.selectLineupRow(fields(), text);
    showEditor();
    showFields(m_editor.shownFields());
}

// Enter commits what the fields show: the changes of the shown player, as
// Update Player does, or the new player typed into empty fields. It never
// adds a second copy of the player on show.
void TRosterDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        ModalDialog::keyPressEvent(event);
        return;
    }
    if (m_editor.shownIndex() >= 0) {
        updatePlayer();
    } else {
        addPlayer();
    }
}

void TRosterDialog::addPlayer() {
    if (!m_editor.addPlayer(fields())) {
        messageBox(this, QString::fromStdString(rosterFullText()),
                   QString::fromLatin1(kRosterFullCaption), kBoxOk | kIconExclamation);
    }
    clearFields();
}

// Does nothing, not even the click sound, while no player is on show. Afterwards the entries are
// emptied and no neighbouring player is picked.
void TRosterDialog::deletePlayer() {
    if (m_editor.shownIndex() < 0) {
        return;
    }
    m_editor.deleteShown();
    clearFields();
}

// The editor is cleared before showEditor() asks it which player is on show. The empty
// RosterFields has no rows chosen, so each drop-down list goes to -1.
void TRosterDialog::clearFields() {
    m_sound.playClip(SoundClip::Click);
    m_editor.clearFields();
    showEditor();
    showFields({});
}

void TRosterDialog::selectPosition(int code) {
    m_sound.playClip(SoundClip::Click);
    // The position code serves directly as the list row: box 3 chooses row 3. Row 0 cannot be
    // reached from the boxes, which start at 1.
    m_position->setCurrentIndex(code);
    // The marks show the lineup, not the clicks.
    const auto filled = m_editor.positionsFilled();
    m_positionBoxes[static_cast<std::size_t>(code - 1)]->setChecked(
        filled[static_cast<std::size_t>(code - 1)]);
}

void TRosterDialog::accept() {
    // The entries go along, so edits to the shown player that were not yet committed count as
    // well. Each refusal gets its own message, and a single one keeps the dialog open.
    const auto refusals = m_editor.acceptRoster(fields());
    showEditor();
    for (const auto& refusal : refusals) {
        messageBox(this, QString::fromStdString(refusal),
                   QStringLiteral("Duplicate Batting Orders Assigned"), kBoxOk | kIconExclamation);
    }
    if (!refusals.empty()) {
        return;
    }
    // Only the players and the batter count go back; the team's name, coach, manager and file name
    // stay as the caller has them.
    m_team.players = m_editor.team().players;
    m_team.header.batterCount = m_editor.team().header.batterCount;
    ModalDialog::accept();
}
