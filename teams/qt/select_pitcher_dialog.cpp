/*
 * Lets the user pick one row from a list of pitchers and refuses to close with OK until one is
 * selected. The OK button and a double-click both end in accept(), which asks chosenRow(); the
 * caller reads the same method after the dialog closes to get the index into the rows it passed.
 */
#include "teams/qt/select_pitcher_dialog.h"

#include "kit/qt/pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSelectPitcherDialog::TSelectPitcherDialog(QWidget* parent, const std::vector<std::string>& rows)
    : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("Select Pitcher"));
    m_pitchers = new QListWidget(this);
    m_pitchers->setObjectName(QStringLiteral("pitchers"));
    for (const auto& row : rows) {
        m_pitchers->addItem(QString::fromStdString(row));
    }
    auto* label = new QLabel(QStringLiteral("&Pitchers in Roster"), this);
    label->setBuddy(m_pitchers);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TSelectPitcherDialog::accept);
    connect(m_pitchers, &QListWidget::itemDoubleClicked, this, &TSelectPitcherDialog::accept);

    auto* ball = new QLabel(this);
    ball->setPixmap(picturePixmap(Picture::Baseball));
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(m_pitchers);
    column->addWidget(ok, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ball, 0, Qt::AlignTop);
    layout->addLayout(column);
}

// A list can have a current row that is not selected, for example after it gains the focus, so the
// selection decides and currentRow() only supplies the number. Returns -1 when nothing is
// selected.
int TSelectPitcherDialog::chosenRow() const {
    return m_pitchers->selectedItems().isEmpty() ? -1 : m_pitchers->currentRow();
}

void TSelectPitcherDialog::accept() {
    if (chosenRow() < 0) {
        messageBox(this, QStringLiteral("Can't start until you choose a pitcher."),
                   QStringLiteral("Pitcher not selected"), kBoxOk | kIconExclamation);
        return;
    }
    ModalDialog::accept();
}
