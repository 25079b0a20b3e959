#pragma once

#include <optional>

#include <QPoint>
#include <QRect>

// Where the runner dialogs open on the screen, kept for the whole run by
// whoever scores (the panel tells where it opened each time); each dialog
// stores its place when it closes, so a scorer who moved it finds it there
// next time. Places are those of the windows' insides (QWidget::geometry),
// never of the window manager's frames around them: a frame's corner stored
// and set again as an inside's would move the window by the frame each time.
struct RunnerDialogPositions {
    // "%s Goes To ?": where the scorer left it; until then it opens beside
    // the panel.
    std::optional<QPoint> runnerDiamond;
    QPoint runnerOut{0, 0}; // "Runner Out"
    QRect panel;            // the panel that opened last

    // The Runner Out dialog first opens a little below and right of the
    // panel, which now stands at `panelPlace`.
    void panelOpenedAt(const QRect& panelPlace) {
        panel = panelPlace;
        runnerOut = panelPlace.topLeft() + QPoint(50, 40);
    }
};
