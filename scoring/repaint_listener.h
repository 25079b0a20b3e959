#pragma once

// What the scoring rules changed, so that the views can redraw from the
// document. The engine says what changed; the views decide how to paint.
enum class RepaintArea {
    AtBatView,     // the panel's picture of the working at-bat
    PanelCaption,  // the panel's caption (the runner, or the hit prompt)
    Scorecard,     // the scorecard grid
    Situation,     // the lineup pane beside the scorecard
    ScoreWindow,   // "Current Score"
    PitcherWindow, // "Current Pitcher/Inning Stats"
    MainCaption,   // the main window's caption
    MainWindow,    // everything in the main window
};

class RepaintListener {
public:
    virtual ~RepaintListener() = default;
    virtual void repaint(RepaintArea area) = 0;
};

// For callers that show nothing.
class NoRepaint : public RepaintListener {
public:
    void repaint(RepaintArea) override {}
};
