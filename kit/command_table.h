#pragma once

#include "kit/commands.h"

#include <functional>
#include <map>

// Sends each menu command to the part of the program that carries it out.
// Each part connects its own handlers when it is built; a command nobody has
// connected yet does nothing at all.
class CommandTable {
public:
    using Handler = std::function<void()>;

    // Replaces any handler the command had.
    void connect(Command command, Handler handler);
    bool isConnected(Command command) const;
    // Runs the command's handler; false when it has none.
    bool run(Command command) const;
    // For the menu, which sends raw numbers.
    bool run(int command) const;

private:
    std::map<int, Handler> m_handlers;
};
