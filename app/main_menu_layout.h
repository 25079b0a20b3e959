#pragma once

#include "kit/commands.h"

#include <string>
#include <vector>

// The main menu as the program first shows it: every item with its text
// (an '&' before the access key, a tab before the shortcut text), its
// command and its first state. The window builds its menu bar from this.
struct MenuNode {
    enum class Kind { Popup, Item, Separator };
    Kind kind = Kind::Item;
    std::string text;
    Command command{};
    bool grayed = false;
    bool checked = false;
    std::vector<MenuNode> children; // a popup's items
};

const std::vector<MenuNode>& mainMenuLayout();
