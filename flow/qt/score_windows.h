#pragma once

#include "data/game_document.h"
#include "data/program_state.h"

#include <QMargins>
#include <QWidget>

// The two small windows at the bottom right of the desktop while a game is
// being scored. Both draw from the game, the scoring position and the
// at-bat on show, and keep nothing of their own. They can be minimized but
// not closed: the scoring loop closes them when it ends.
class ScoreWindow : public QWidget {
public:
    static constexpr int kWidth = 268;
    static constexpr int kHeight = 177;

    ScoreWindow(QWidget* parent, GameDocument& game, const ProgramValues& values,
                const AtBat& working, const QString& caption);

    // Places the window `fromRight` windows in from the desktop's right edge,
    // 3 pixels above its bottom.
    void placeOnDesktop(int fromRight);

protected:
    void moveEvent(QMoveEvent* event) override;
    // A close box the window manager draws anyway, or Alt+F4, minimizes.
    void closeEvent(QCloseEvent* event) override;

    GameDocument& m_game;
    const ProgramValues& m_values;
    const AtBat& m_working;

private:
    void place();

    int m_fromRight = 0; // 0 until placed on the desktop
    QMargins m_placedWithin;
};

// "Current Score": the half, the outs and the batter's state in words, and
// the line score of the last nine innings with the totals. Painting also
// recounts the runs of every half-inning into the inning table.
class CurrentScoreWindow : public ScoreWindow {
public:
    CurrentScoreWindow(QWidget* parent, GameDocument& game, const ProgramValues& values,
                       const AtBat& working);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "Current Pitcher/Inning Stats": the pitching line of the pitcher facing
// the batter, and runs, hits, errors and runners left of the side at bat for
// the inning and the game.
class PitcherStatsWindow : public ScoreWindow {
public:
    PitcherStatsWindow(QWidget* parent, GameDocument& game, const ProgramValues& values,
                       const AtBat& working);

protected:
    void paintEvent(QPaintEvent* event) override;
};
