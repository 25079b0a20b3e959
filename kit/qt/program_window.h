#pragma once

#include "data/program_state.h"
#include "kit/command_table.h"
#include "kit/menu_marks.h"

#include <QMainWindow>

class QWidget;

// The program's main window as each subsystem's commands see it: the window
// that owns their dialogs and shows their status line and caption, the
// command table they connect to, the menu's marks, the program-wide values
// and the two panes inside it. The shell's main window is the one that
// implements it. The printer is not here: the commands that print are handed
// the print service beside the window.
class ProgramWindow : public QMainWindow {
public:
    virtual CommandTable& commands() = 0;
    virtual MenuMarks& menu() = 0;
    virtual ProgramValues& values() = 0;
    // The scorecard and the lineup pane inside the client area.
    virtual QWidget* scorecardWindow() const = 0;
    virtual QWidget* situationPane() const = 0;
};
