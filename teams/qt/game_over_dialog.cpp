/*
 * Shows three independent pitcher lists and turns each selection into an optional row number. Each
 * index refers to the rows handed in for that list, so the same number can mean different pitchers
 * in two lists. choice() reads the lists however the dialog was closed, so the caller must look at
 * the result of exec() before using it.
 */
#include "teams/qt/game_over_dialog.h"

#include "kit/qt/pictures.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* pitcherList(QWidget* parent, const std::vector<std::string>& rows, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (const auto& row : rows) {
        list->addItem(QString::fromStdString(row));
    }
    // Must follow the filling, because QComboBox selects the first row added to an empty list; a
    // pitcher would then be credited without being picked.
    list->setCurrentIndex(-1);
    list->setMinimumContentsLength(28);
    return list;
}

// Qt reports -1 for no selection; that becomes an empty optional, while 0 is a real pick of the
// first row.
std::optional<int> picked(const QComboBox* list) {
    return list->currentIndex() < 0 ? std::nullopt : std::optional(list->currentIndex());
}

} // namespace

TGameOverDialog::TGameOverDialog(QWidget* parent, const std::vector<std::string>& winningRows,
                                 const std::vector<std::string>& saveRows,
                                 const std::vector<std::string>& losingRows)
    : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("Game Over"));
    m_winning = pitcherList(this, winningRows, "winning");
    m_save = pitcherList(this, saveRows, "save");
    m_losing = pitcherList(this, losingRows, "losing");

    auto* decisions = new QGroupBox(this);
    auto* form = new QFormLayout(decisions);
    form->addRow(QStringLiteral("Winning Pitcher:"), m_winning);
    form->addRow(QStringLiteral("Credit Save To:"), m_save);
    form->addRow(QStringLiteral("Losing Pitcher:"), m_losing);

    auto* ball = new QLabel(this);
    ball->setPixmap(picturePixmap(Picture::Baseball));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TGameOverDialog::accept);
    auto* side = new QVBoxLayout;
    side->addWidget(ball, 0, Qt::AlignHCenter);
    side->addStretch(1);
    side->addWidget(ok);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(decisions, 1);
    layout->addLayout(side);
}

GameOverChoice TGameOverDialog::choice() const {
    // The values fill GameOverChoice by position, so win, save and loss must keep the order of its
    // members.
    return {picked(m_winning), picked(m_save), picked(m_losing)};
}
