/*
 * Builds the form for a new player and reads the answers back from its widgets. The constructor
 * fills the lists and checks the batting team; choice() turns list rows into record values.
 * Nothing is written to the game here, which serves just for the two team names on the radio
 * buttons. The row order of both lists is part of the contract, because choice() computes its
 * values from row numbers.
 */
#include "teams/qt/add_player_dialog.h"

#include "data/qt/record_text.h"
#include "teams/roster_editor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Rows keep the order given, so the current index can stand for the value. The object name lets
// the widget be found by name.
QComboBox* dropDown(QWidget* parent, const std::vector<std::string>& rows, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setMaxVisibleItems(14);
    for (const auto& row : rows) {
        list->addItem(QString::fromStdString(row));
    }
    return list;
}

} // namespace

TAddPlayerDialog::TAddPlayerDialog(QWidget* parent, const GameDocument& game, Side battingSide)
    : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("Add Player"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMaxLength(kMaxTypedNameLength);
    // The line edit is the validator's parent and deletes it along with itself.
    m_name->setValidator(new RecordTextValidator(m_name));
    m_position = dropDown(this, positionRowTexts(), "position");
    m_uniform = dropDown(this, uniformRowTexts(), "uniform");
    // The position's number serves directly as the row to select, and choice() casts the row back
    // to a PositionCode. The position rows must therefore stay in the numeric order of the codes.
    m_position->setCurrentIndex(positionNumber(PositionCode::Bench));
    m_uniform->setCurrentIndex(0);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("&Position:"), m_position);
    form->addRow(QStringLiteral("&Uniform #:"), m_uniform);

    m_home = new QRadioButton(nameCaption(fromRecordText(game.home.header.name)), this);
    m_home->setObjectName(QStringLiteral("home"));
    m_visitor = new QRadioButton(nameCaption(fromRecordText(game.visitor.header.name)), this);
    m_visitor->setObjectName(QStringLiteral("visitor"));
    (battingSide == Side::Visitor ? m_visitor : m_home)->setChecked(true);
    auto* team = new QGroupBox(QStringLiteral("Add Player To :"), this);
    // Adding the buttons to this layout makes the group box their parent. Radio buttons with the
    // same parent exclude each other, so checking one team clears the other.
    auto* teamRows = new QVBoxLayout(team);
    teamRows->addWidget(m_home);
    teamRows->addWidget(m_visitor);

    auto* add = new QPushButton(QStringLiteral("&Add Player"), this);
    add->setObjectName(QStringLiteral("add"));
    add->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(add, &QPushButton::clicked, this, &TAddPlayerDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TAddPlayerDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(team);
    layout->addLayout(buttons);
}

NewPlayerChoice TAddPlayerDialog::choice() const {
    NewPlayerChoice chosen;
    chosen.name = m_name->text().toStdString();
    // An index of -1 means no row is selected; it is raised to 0 so that the cast starts from a
    // real row.
    chosen.position = static_cast<PositionCode>(std::max(m_position->currentIndex(), 0));
    // The list runs one ahead of the stored number: row 0 gives -1, the value for "00", row 1
    // gives 0 and row 22 gives 21.
    chosen.uniformNumber = static_cast<int16_t>(std::max(m_uniform->currentIndex(), 0) - 1);
    chosen.side = m_visitor->isChecked() ? Side::Visitor : Side::Home;
    return chosen;
}
