/*
 * Lets the scorer pick a set number of rows and remembers the order of picking. The list widget
 * knows only which rows are selected, so selectionChanged compares them with m_picked after each
 * change, drops what was deselected and appends what is new while there is room. accept closes the
 * dialog only when m_picked is full; Cancel goes through reject, which makes no such check.
 */
#include "scoring/qt/other_out_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The smaller number counts: with most 2 and one row listed, m_needed is 1, so OK can still be
// reached.
TOtherOutDialog::TOtherOutDialog(QWidget* parent, const std::string& caption,
                                 const std::vector<std::string>& rows, int most)
    : ModalDialog(parent), m_needed(std::min(most, static_cast<int>(rows.size()))) {
    setWindowTitle(QString::fromStdString(caption));
    m_runners = new QListWidget(this);
    m_runners->setObjectName(QStringLiteral("runners"));
    m_runners->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const auto& row : rows) {
        m_runners->addItem(QString::fromStdString(row));
    }
    // Three runners show without scrolling.
    m_runners->setFixedHeight(m_runners->sizeHintForRow(0) * 3 + 2 * m_runners->frameWidth() + 4);
    connect(m_runners, &QListWidget::itemSelectionChanged, this,
            &TOtherOutDialog::selectionChanged);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &TOtherOutDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TOtherOutDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_runners);
    layout->addLayout(buttons);
    // The caption asks the question: keep it readable in the title bar.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);
}

void TOtherOutDialog::selectionChanged() {
    std::vector<int> selected;
    for (int row = 0; row < m_runners->count(); ++row) {
        if (m_runners->item(row)->isSelected()) {
            selected.push_back(row);
        }
    }
    // Deselected rows go first, so the place they free can be taken in the same pass.
    std::erase_if(m_picked, [&](int row) {
        return std::find(selected.begin(), selected.end(), row) == selected.end();
    });
    // Without the blocker, the setSelected(false) below would emit itemSelectionChanged and enter
    // this slot again in the middle of the loop.
    const QSignalBlocker blocker(m_runners);
    for (const int row : selected) {
        if (std::find(m_picked.begin(), m_picked.end(), row) != m_picked.end()) {
            continue;
        }
        if (static_cast<int>(m_picked.size()) < m_needed) {
            m_picked.push_back(row);
        } else {
            // The play put out no more runners than that.
            m_runners->item(row)->setSelected(false);
        }
    }
}

void TOtherOutDialog::accept() {
    // An empty list gives m_needed 0, where zero picks would pass as complete, so that case is
    // refused separately and OK leaves the dialog open.
    if (m_needed == 0 || static_cast<int>(m_picked.size()) < m_needed) {
        return;
    }
    ModalDialog::accept();
}
