#pragma once

#include "app/main_menu_layout.h"
#include "kit/menu_marks.h"

#include <functional>
#include <map>

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar, built from the menu layout. Items are found by
// command number; choosing one hands its number to `onCommand`.
class MainMenu final : public MenuMarks {
public:
    // Fills `bar`; the Help menu goes to the bar's right end.
    MainMenu(QMenuBar& bar, std::function<void(int)> onCommand);

    void setEnabled(Command command, bool enabled) override;
    void setChecked(Command command, bool checked) override;
    bool isEnabled(Command command) const override;
    bool isChecked(Command command) const override;

    QAction* action(Command command) const;

private:
    void addItems(QMenu& menu, const std::vector<MenuNode>& items);

    std::function<void(int)> m_onCommand;
    std::map<int, QAction*> m_actions;
};
