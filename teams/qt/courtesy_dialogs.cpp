/*
 * Builds the one window both courtesy dialogs share: a labelled drop-down list of players beside a
 * picture, with OK and Cancel. The rows enter the list in the order given, so an index in the list
 * is also an index in the caller's rows. The caller runs the dialog and, after OK, asks
 * chosenRow() for that index, which is empty when nothing was picked.
 */
#include "teams/qt/courtesy_dialogs.h"

#include "kit/qt/pictures.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCourtesyDialog::TCourtesyDialog(QWidget* parent, const std::string& caption, const QString& label,
                                 const std::vector<std::string>& rows)
    : ModalDialog(parent) {
    setWindowTitle(QString::fromStdString(caption));
    m_players = new QComboBox(this);
    m_players->setObjectName(QStringLiteral("players"));
    m_players->setMinimumContentsLength(24);
    m_players->setMaxVisibleItems(20);
    for (const auto& row : rows) {
        m_players->addItem(QString::fromStdString(row));
    }
    // QComboBox makes the first row added to an empty list current, so the choice is cleared after
    // the filling; without this, OK would hand over row 0 unpicked.
    m_players->setCurrentIndex(-1);
    auto* title = new QLabel(label, this);
    title->setBuddy(m_players);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &TCourtesyDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TCourtesyDialog::reject);

    auto* ball = new QLabel(this);
    ball->setPixmap(picturePixmap(Picture::Baseball));
    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(m_players);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ball, 0, Qt::AlignTop);
    layout->addLayout(column);
}

std::optional<int> TCourtesyDialog::chosenRow() const {
    return m_players->currentIndex() < 0 ? std::nullopt : std::optional(m_players->currentIndex());
}
