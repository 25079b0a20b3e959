#pragma once

#include "kit/menu_marks.h"

#include <map>

// A menu that keeps the marks it was given; an item never touched is enabled
// and unchecked.
class FakeMenu final : public MenuMarks {
public:
    void setEnabled(Command command, bool on) override { enabled[command] = on; }
    void setChecked(Command command, bool on) override { checked[command] = on; }
    bool isEnabled(Command command) const override {
        return !enabled.contains(command) || enabled.at(command);
    }
    bool isChecked(Command command) const override {
        return checked.contains(command) && checked.at(command);
    }
    std::map<Command, bool> enabled;
    std::map<Command, bool> checked;
};
