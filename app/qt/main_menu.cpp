#include "app/qt/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QString textOf(const MenuNode& node) {
    return QString::fromStdString(node.text);
}

} // namespace

MainMenu::MainMenu(QMenuBar& bar, std::function<void(int)> onCommand)
    : m_onCommand(std::move(onCommand)) {
    const std::vector<MenuNode>& layout = mainMenuLayout();
    for (const MenuNode& top : layout) {
        QMenu* menu = nullptr;
        // Finds the last popup by its address, which works because top refers to an element of
        // layout itself and not to a copy.
        if (&top == &layout.back()) {
            // Help sits at the right end of the bar, in a small bar of its own.
            auto* helpBar = new QMenuBar(&bar);
            helpBar->setObjectName(QStringLiteral("helpBar"));
            menu = helpBar->addMenu(textOf(top));
            bar.setCornerWidget(helpBar, Qt::TopRightCorner);
        } else {
            menu = bar.addMenu(textOf(top));
        }
        addItems(*menu, top.children);
    }
}

void MainMenu::addItems(QMenu& menu, const std::vector<MenuNode>& items) {
    for (const MenuNode& node : items) {
        switch (node.kind) {
        case MenuNode::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuNode::Kind::Popup:
            addItems(*menu.addMenu(textOf(node)), node.children);
            break;
        case MenuNode::Kind::Item: {
            QAction* item = menu.addAction(textOf(node));
            const int number = commandNumber(node.command);
            item->setData(number);
            item->setEnabled(!node.grayed);
            item->setCheckable(node.checked || node.command == Command::SoundOff ||
                               node.command == Command::HitToOff ||
                               node.command == Command::LivePagesFolder);
            item->setChecked(node.checked);
            // The key after the tab works from every window of the program,
            // the Current Batter panel too, which has the keyboard while a
            // game is scored.
            if (const QString key = textOf(node).section(QLatin1Char('\t'), 1); !key.isEmpty()) {
                item->setShortcut(QKeySequence(key));
                item->setShortcutContext(Qt::ApplicationShortcut);
            }
            QObject::connect(item, &QAction::triggered, item, [this, item, number](bool checked) {
                // Qt flips a checkable item's mark when it is chosen; marks
                // here move only when the command says so.
                if (item->isCheckable()) {
                    item->setChecked(!checked);
                }
                m_onCommand(number);
            });
            m_actions[number] = item;
            break;
        }
        }
    }
}

// Null for a command without a menu item; the setters below then do nothing and the queries answer
// false.
QAction* MainMenu::action(Command command) const {
    const auto found = m_actions.find(commandNumber(command));
    return found == m_actions.end() ? nullptr : found->second;
}

void MainMenu::setEnabled(Command command, bool enabled) {
    if (QAction* item = action(command)) {
        item->setEnabled(enabled);
    }
}

void MainMenu::setChecked(Command command, bool checked) {
    if (QAction* item = action(command)) {
        // Qt ignores setChecked(true) on an action that is not checkable, so this has to come
        // first.
        item->setCheckable(true);
        item->setChecked(checked);
    }
}

bool MainMenu::isEnabled(Command command) const {
    const QAction* item = action(command);
    return item != nullptr && item->isEnabled();
}

bool MainMenu::isChecked(Command command) const {
    const QAction* item = action(command);
    return item != nullptr && item->isChecked();
}
