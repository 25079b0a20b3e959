/*
 * Shows each side's substitutions in a drop-down list and passes a removal to the SubstitutionUndo
 * as a side and a row index. The lists are copies of its rows, so they are refilled after every
 * successful removal; otherwise the indexes would no longer fit. OK and Cancel just close the
 * dialog, and the caller settles what becomes of the removals.
 */
#include "teams/qt/undo_sub_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* subsList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // The minimum width is given in characters, so a list without any substitutions does not
    // shrink to almost nothing.
    list->setMinimumContentsLength(30);
    list->setMaxVisibleItems(20);
    return list;
}

} // namespace

TUndoSubDialog::TUndoSubDialog(QWidget* parent, SubstitutionUndo& undo, ScorerPrompts& prompts)
    : ModalDialog(parent), m_undo(undo), m_prompts(prompts) {
    setWindowTitle(QStringLiteral("Undo Substitution"));
    m_visitorSubs = subsList(this, "visitorSubs");
    m_homeSubs = subsList(this, "homeSubs");
    auto* removeVisitor = new QPushButton(QStringLiteral("&Remove"), this);
    removeVisitor->setObjectName(QStringLiteral("removeVisitor"));
    auto* removeHome = new QPushButton(QStringLiteral("R&emove"), this);
    removeHome->setObjectName(QStringLiteral("removeHome"));
    // Both buttons lead to removeFrom() and differ only in the side they pass.
    connect(removeVisitor, &QPushButton::clicked, this, [this] { removeFrom(Side::Visitor); });
    connect(removeHome, &QPushButton::clicked, this, [this] { removeFrom(Side::Home); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromStdString(undo.label(Side::Visitor)), this), 0, 0);
    grid->addWidget(m_visitorSubs, 1, 0);
    grid->addWidget(removeVisitor, 1, 1);
    grid->addWidget(new QLabel(QString::fromStdString(undo.label(Side::Home)), this), 2, 0);
    grid->addWidget(m_homeSubs, 3, 0);
    grid->addWidget(removeHome, 3, 1);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &TUndoSubDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TUndoSubDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    fillLists();
}

void TUndoSubDialog::fillLists() {
    for (const Side side : {Side::Visitor, Side::Home}) {
        QComboBox* list = side == Side::Home ? m_homeSubs : m_visitorSubs;
        list->clear();
        for (const auto& row : m_undo.rows(side)) {
            list->addItem(QString::fromStdString(row));
        }
        // QComboBox makes the first item added to an empty list current by itself. Resetting the
        // index leaves nothing selected, so a row counts as chosen only when the user picks it.
        list->setCurrentIndex(-1);
    }
}

void TUndoSubDialog::removeFrom(Side side) {
    const QComboBox* list = side == Side::Home ? m_homeSubs : m_visitorSubs;
    // With no row picked currentIndex() is -1, and it is passed on as it is. When remove() returns
    // false the lists keep their rows and the current selection.
    if (m_undo.remove(side, list->currentIndex(), m_prompts)) {
        fillLists();
    }
}
