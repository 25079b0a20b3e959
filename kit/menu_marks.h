#pragma once

#include "kit/commands.h"

// Grays, enables and checks menu items by command number. The main window's
// menu implements it; other parts change item states only through it.
class MenuMarks {
public:
    virtual ~MenuMarks() = default;
    virtual void setEnabled(Command command, bool enabled) = 0;
    virtual void setChecked(Command command, bool checked) = 0;
    virtual bool isEnabled(Command command) const = 0;
    virtual bool isChecked(Command command) const = 0;
};

// While a game is being scored the in-game commands are enabled and New and
// Edit Game are grayed; afterwards the other way round.
void setScoringMenuState(MenuMarks& menu, bool scoring);
