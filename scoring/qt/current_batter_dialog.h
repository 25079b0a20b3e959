#pragma once

#include "scoring/current_batter_session.h"
#include "scoring/qt/at_bat_view.h"

#include <functional>
#include <optional>

#include <QDialog>
#include <QFont>
#include <QPoint>

class QCheckBox;
class QLabel;

// The dialogs the panel's On Base, Out and Advance buttons open; each gives
// the scorer's choice, or nothing when it was cancelled.
struct PanelDialogs {
    std::function<std::optional<ReachCode>(QWidget* parent, const AtBat&)> onBase;
    std::function<std::optional<OutCode>(QWidget* parent, const AtBat&)> batterOut;
    std::function<std::optional<OutCode>(QWidget* parent, const AtBat&)> runnerOut;
    std::function<std::optional<AdvanceChoice>(QWidget* parent, const AtBat&)> runnerAdvance;
};

// "Current Batter": the scorer's panel for one at-bat. It shows the session's
// working copy in its picture and hands every button to the session; the
// rules are all there. It runs beside the main window, whose menu stays in
// use, until a navigation button, Stop Game, Escape or the scorecard closes
// it with a result.
class TCurrentBatterDialog : public QDialog {
public:
    TCurrentBatterDialog(QWidget* parent, CurrentBatterSession& session, PanelDialogs dialogs,
                         TAtBatView::NamesSource names);

    // Shows the panel at `position` and waits, with the program running,
    // until it closes; `position` then holds where the scorer left it.
    CurrentBatterResult run(QPoint& position);
    // Closes the panel with `result`, as the scorecard's double click does.
    void finish(CurrentBatterResult result);

    TAtBatView& view() { return *m_view; }
    const CurrentBatterSession& session() const { return m_session; }
    // Caption, picture and check boxes from the session.
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // While the panel runs it watches every box of the program go.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onBase();
    void out();
    void advance();
    void stopGame();
    void act(const std::function<void()>& rule);
    // Gives the keyboard to `owner` (the panel or the window a box came
    // from) unless another box is up or the panel is closing.
    void takeKeyboardBack(QWidget* owner);

    CurrentBatterSession& m_session;
    PanelDialogs m_dialogs;
    QFont m_captionFont;
    QLabel* m_caption;
    TAtBatView* m_view;
    QCheckBox* m_viewFielders;
    QCheckBox* m_viewRunners;
    std::optional<CurrentBatterResult> m_result;
    std::function<void()> m_stopWaiting;
};
