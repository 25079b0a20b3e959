/*
 * One flag drives both command lists in opposite directions; commands in neither keep their state.
 */
#include "kit/menu_marks.h"

void setScoringMenuState(MenuMarks& menu, bool scoring) {
    for (const Command command : kScoringCommands) {
        menu.setEnabled(command, scoring);
    }
    for (const Command command : kIdleOnlyCommands) {
        menu.setEnabled(command, !scoring);
    }
}
