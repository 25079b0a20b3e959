/*
 * Shows the given rows in a list and reports the index of the one picked, by OK or by a double
 * click.
 */
#include "scoring/qt/indicate_fielder_dialog.h"

#include <algorithm>

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TIndicateFielderDialog::TIndicateFielderDialog(QWidget* parent,
                                               const std::vector<std::string>& rows)
    : ModalDialog(parent) {
    setWindowTitle(QStringLiteral("Indicate Fielder"));
    m_players = new QListWidget(this);
    m_players->setObjectName(QStringLiteral("players"));
    for (const auto& row : rows) {
        m_players->addItem(QString::fromStdString(row));
    }
    m_players->setCurrentRow(0);
    // Leaves room for three rows and scrolls for more: rows of 17 pixels with a 1 pixel frame give
    // 51 + 2 + 4 = 57.
    m_players->setFixedHeight(m_players->sizeHintForRow(0) * 3 + 2 * m_players->frameWidth() + 4);
    connect(m_players, &QListWidget::itemDoubleClicked, this, &TIndicateFielderDialog::accept);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TIndicateFielderDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_players);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

// Qt gives -1 when no row is current, which becomes 0 here. An empty list therefore also answers
// 0, a row that does not exist.
int TIndicateFielderDialog::chosenRow() const {
    return std::max(m_players->currentRow(), 0);
}
