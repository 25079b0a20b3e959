#pragma once

#include <QPoint>

// Where the runner dialogs open on the screen, kept for the whole run by
// whoever scores (the panel sets the runner-out place each time it opens);
// each dialog stores its place when it closes, so a scorer who moved it
// finds it there next time.
struct RunnerDialogPositions {
    QPoint runnerDiamond{0, 0}; // "%s Goes To ?"
    QPoint runnerOut{0, 0};     // "Runner Out"

    // The Runner Out dialog first opens a little below and right of the
    // panel that opened at `panel`.
    void panelOpenedAt(QPoint panel) { runnerOut = panel + QPoint(50, 40); }
};
