/*
 * Handlers live in a map keyed by command number, so both run overloads end in one lookup.
 */
#include "kit/command_table.h"

void CommandTable::connect(Command command, Handler handler) {
    m_handlers[commandNumber(command)] = std::move(handler);
}

bool CommandTable::isConnected(Command command) const {
    return m_handlers.contains(commandNumber(command));
}

bool CommandTable::run(Command command) const {
    return run(commandNumber(command));
}

bool CommandTable::run(int command) const {
    const auto found = m_handlers.find(command);
    // A connected handler may be an empty std::function, and calling that would throw.
    if (found == m_handlers.end() || !found->second) {
        return false;
    }
    found->second();
    return true;
}
