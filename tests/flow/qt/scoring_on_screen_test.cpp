/*
 * Scores games through the real windows and checks what the scorer would see and what the game
 * then holds. A test queues steps in a UiScript, each a condition that finds a window and an
 * action to do in it, and then calls scoreGameOnScreen, during which the steps are played in
 * order. The steps that stop the game and quit must be queued too, because the checks stand after
 * that call. Actions put what they see into locals declared before the script. The checks begin
 * with script.done(), since a step still waiting means that those locals were not all filled in.
 */
#include "app/qt/main_window.h"
#include "data/game_file.h"
#include "flow/qt/desktop_scoring.h"
#include "kit/qt/dialog_services.h"
#include "kit/sound.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "scoring/notation.h"
#include "scoring/qt/current_batter_dialog.h"
#include "support/sample_records.h"
#include "support/ui_script.h"

#include <fstream>
#include <sstream>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest>

namespace {

// The main window and scoreGameOnScreen both want a Sound; this one accepts a clip and plays
// nothing.
class SilentSound : public Sound {
public:
    void playClip(SoundClip) override {}
};

// Finds the button by object name, not by caption, and clicks it `times` times, so press(batter,
// "ball", 4) is a whole walk. QVERIFY2 returns from this function only: a missing button marks the
// test as failed, but the step that called goes on with its next line.
void press(QWidget* panel, const char* button, int times = 1) {
    auto* push = panel->findChild<QAbstractButton*>(QString::fromLatin1(button));
    QVERIFY2(push != nullptr, button);
    for (int i = 0; i < times; ++i) {
        push->click();
    }
}

// Clicks the control captioned `text` in the window shown.
void click(QWidget* window, const char* text) {
    // The caption must match in full, with the ampersand that marks the access key: "&Cancel", not
    // "Cancel". The search ends with the first match, since the click may close the window whose
    // buttons are being walked through.
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == QLatin1String(text)) {
            button->click();
            return;
        }
    }
    QFAIL(text);
}

// For buttons told apart by object name, such as "base3" on the runner diamond or "position6"
// among the fielders.
void clickNamed(QWidget* window, const char* name) {
    press(window, name);
}

// Where the ball was hit: a click on the panel's picture of the field.
void clickField(QWidget* panel, QPoint spot) {
    // The spot is in the picture's own coordinates, not the panel's. The at-bat stores it as it
    // is: a click at (150, 50) is checked later as hitX 150 and hitY 50.
    QWidget* view = panel->findChild<QWidget*>(QStringLiteral("atBatView"));
    QVERIFY(view != nullptr);
    QTest::mouseClick(view, Qt::LeftButton, {}, spot);
}

// Gives the at-bat inside the open panel's session, not a copy. A later press changes it, so a
// step that needs the values as they are now assigns them to an AtBat of its own, as is done
// before Clear Last in the double play test.
const AtBat& working(QWidget* panel) {
    return dynamic_cast<TCurrentBatterDialog*>(panel)->session().atBat();
}

// Ties a step to one caption. With it a step for "6 - Riv Batter 2" waits until that batter is up
// and is not played on the panel of the batter before him.
UiScript::Condition panel(const char* caption) {
    return UiScript::window("CurrentBatterDialog", QString::fromLatin1(caption));
}

// The panel once no box is up over it, whatever its caption.
QWidget* panelAlone() {
    // This works because the panel itself is not modal: with a message box or dialog up,
    // activeModalWidget() is that box and the condition gives nullptr, so the step goes on
    // waiting. The second pair of parentheses evaluates the window condition at once.
    return QApplication::activeModalWidget() == nullptr ? UiScript::window("CurrentBatterDialog")()
                                                        : nullptr;
}

// Steps that bring up one box over the panel and answer it.
using RaiseBox = std::function<void(UiScript&, MainWindow&)>;

} // namespace

// The test table keeps its cells by meta type, so addColumn and QFETCH need this before they can
// carry a std::function. The macro has to stand at global scope, which is why the unnamed
// namespace is closed above it.
Q_DECLARE_METATYPE(RaiseBox)

class ScoringOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the private slots through the meta object and runs them one by one. The slot
    // whose name ends in _data is not a test: it fills the table for its namesake, which then runs
    // once for each row.
    void walksNavigationAndTheScorecardJump();
    void hitsARunnerSentHomeAndADoublePlay();
    void thePopUpsStayAboveTheMainWindowAfterAMessageBox();
    void theRunnerDiamondOpensBesideThePanelThenWhereItWasLeft();
    void theScoreWindowsAreMinimisedNotClosedWhileTheGameIsScored();
    void thePanelShowsTheBattersWholeName();
    void aBoxOfAnotherWindowLeavesItTheKeyboard();
    void thePanelHasTheKeyboardAgainAfterEveryBox_data();
    void thePanelHasTheKeyboardAgainAfterEveryBox();
    void theLivePagesFollowEachStoredAtBat();
    void aLivePagesFolderThatCannotBeWrittenIsToldOnceAndScoringGoesOn();

private:
    // The main window with the scorecard and the lineup pane in it.
    MainWindow::Setup windowSetup(ProgramValues& values, const TemporaryFolder& folder) {
        // The .ini path lies in the test's own temporary folder, so no two tests share that file.
        MainWindow::Setup setup{values, m_sound, folder.path() / "kvbopt.ini", QString()};
        // The factories keep a reference to `values`, so the caller's ProgramValues must outlive
        // the window. The tests see to that by declaring `values` before `window`, as locals are
        // destroyed in reverse order.
        setup.makeScorecard = [&values](QWidget* client) {
            return new ScorecardWindow(client, values);
        };
        setup.makeSituationPane = [&values](QWidget* client) {
            return new SituationPane(client, values);
        };
        return setup;
    }

    // A member and not a local, so that it outlives the windows that are given it.
    SilentSound m_sound;
};

// Plays a walk and a second, forced walk, then leaves both halves of the first inning early and
// jumps back from the second inning to the first at-bat by a double click on the scorecard.
void ScoringOnScreenTest::walksNavigationAndTheScorecardJump() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();
    auto* scorecard = dynamic_cast<ScorecardWindow*>(window.scorecardWindow());
    QVERIFY(scorecard != nullptr);

    // The starting values differ from what the checks expect (2, 3, 0 and 0), so a step that did
    // not run cannot pass for one that found the right value.
    int forcedRunnerBase = 0;
    int ballsAfterClearLast = -1;
    int16_t onBaseAfterClearLast = -1;
    int16_t inningAfterJump = -1;
    bool homeBatting = false;
    QString caption;
    UiScript script;
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        caption = window.windowTitle();
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("6 - Riv Batter 2"), [&](QWidget* batter) {
        press(batter, "ball", 4); // ball four forces the runner on first
        // Read between ball four and Clear Last, while the walk stands: the runner who was on
        // first is on base 2.
        forcedRunnerBase = game.visitorAtBats[0].base;
        press(batter, "clearLast");
        // Clear Last takes back only the fourth ball: the count returns to 3 and onBase to 0. The
        // ball pressed after these reads makes it 4 again, so the at-bat is stored as a walk after
        // all.
        const AtBat& working = dynamic_cast<TCurrentBatterDialog*>(batter)->session().atBat();
        ballsAfterClearLast = working.balls;
        onBaseAfterClearLast = working.onBase;
        press(batter, "ball");
        press(batter, "nextInning");
    });
    script.then(UiScript::messageBox(QStringLiteral("Less than three outs!")),
                UiScript::answer(QMessageBox::Yes));
    // A half with nothing recorded yet is not left by Next Inning.
    script.then(panel("3 - Har Batter 1"), [&](QWidget* batter) {
        // topHalf is 1 while the visitors bat and 0 for the home side. The title is compared in
        // the same expression, so the state and the window must agree at the same moment.
        homeBatting = values.state.topHalf == 0 &&
                      window.windowTitle() == QStringLiteral("Harbor Cats (Home)");
        press(batter, "nextInning");
    });
    // Waits for the same caption as the step before: that is how the script shows that Next Inning
    // left the first home batter up. This time he walks, so the half has something recorded and
    // the next batter's Next Inning brings up the question about the outs.
    script.then(panel("3 - Har Batter 1"), [&](QWidget* batter) {
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("6 - Har Batter 2"), [&](QWidget* batter) { press(batter, "nextInning"); });
    script.then(UiScript::messageBox(QStringLiteral("Less than three outs!")),
                UiScript::answer(QMessageBox::Yes));
    // Two visitors batted in the first inning, so the top of the second begins with the third.
    script.then(panel("9 - Riv Batter 3"), [&](QWidget*) {
        const int header = scorecard->headerHeight();
        // The viewport takes in the header as well, so its height is added to get below it. 24
        // pixels further down and 25 from the left is the first batter's place in the first
        // inning, as the next step's caption and the inning read there confirm.
        QTest::mouseDClick(scorecard->viewport(), Qt::LeftButton, {}, QPoint(25, header + 24));
    });
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        // Innings count from 0, so the first inning reads 0 here although play had already reached
        // the second.
        inningAfterJump = values.state.currentInning;
        press(batter, "stopGame");
    });
    quitWithoutSaving(script);

    // Set just before the call in each test, after the window was built and the steps were queued.
    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    // Comes first so that a script that got stuck is reported as such, with the number of steps
    // left, and not as a wrong value in a local that was not filled in.
    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(caption, QStringLiteral("River Hawks (Visitors)"));
    QCOMPARE(forcedRunnerBase, 2);
    QCOMPARE(ballsAfterClearLast, 3);
    QCOMPARE(onBaseAfterClearLast, int16_t(0));
    QVERIFY(game.visitorAtBats.size() >= 2);
    QCOMPARE(game.visitorAtBats[1].reachCode, ReachCode::BaseOnBalls);
    QCOMPARE(game.visitorAtBats[1].balls, int16_t(4));
    QCOMPARE(inningAfterJump, int16_t(0));
    QVERIFY(homeBatting); // Next Inning turned the scorecard to the home side
    // With the game stopped the title no longer names a team.
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel Kestrova"));
}

// The window manager keeps a tool window or a dialog above the window it
// belongs to; a plain top-level window drops behind the main window once
// the main window is active again after a message box.
QString keptAbove(QWidget* shown, const MainWindow& window) {
    // The answer is a phrase and not a bool, so that a failed comparison tells which condition
    // broke and for which window of the list. The null test must come first, as a window that is
    // not up arrives here as nullptr.
    if (shown == nullptr || !shown->isVisible() || shown->isMinimized()) {
        return QStringLiteral("not shown");
    }
    if (shown->windowType() != Qt::Tool && shown->windowType() != Qt::Dialog) {
        return QStringLiteral("neither a tool window nor a dialog");
    }
    // A QWidget has a window handle only once its native window has been made, so the handle is
    // tested before it is asked for its transient parent. That parent is what tells the window
    // manager which window this one belongs to.
    if (shown->windowHandle() == nullptr ||
        shown->windowHandle()->transientParent() != window.windowHandle()) {
        return QStringLiteral("not the main window's");
    }
    return QStringLiteral("above");
}

// Looks at the score window, the pitcher window and the panel twice, before and after a message
// box during which the main window was activated. All three must be kept above the main window
// both times.
void ScoringOnScreenTest::thePopUpsStayAboveTheMainWindowAfterAMessageBox() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();

    QStringList before;
    QStringList after;
    // Looks the two score windows up by name at each call and not once beforehand, as they are not
    // there until scoring has begun. It must therefore be called from within a step.
    const auto popUps = [&window](QWidget* batter) {
        return QStringList{
            keptAbove(UiScript::window("CurrentScoreWindow")(), window),
            keptAbove(UiScript::window("PitcherStatsWindow")(), window),
            keptAbove(batter, window),
        };
    };
    UiScript script;
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        before = popUps(batter);
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("6 - Riv Batter 2"), [&](QWidget* batter) { press(batter, "nextInning"); });
    script.then(UiScript::messageBox(QStringLiteral("Less than three outs!")),
                [&window](QWidget* box) {
                    window.activateWindow(); // the scorer clicks the main window meanwhile
                    // UiScript::answer only builds the action; the second call carries it out on
                    // the box that is up now, after the main window has been activated.
                    UiScript::answer(QMessageBox::Yes)(box);
                });
    script.then(panel("3 - Har Batter 1"), [&](QWidget* batter) {
        after = popUps(batter);
        // The panel's own access keys stay its own: Alt+O is On Base here,
        // not the main window's Options menu.
        batter->activateWindow();
        QTest::keyClick(batter, Qt::Key_O, Qt::AltModifier);
    });
    // That this dialog comes up is the proof that the panel took Alt+O. Had the key gone
    // elsewhere, this step would still be waiting at the end and done() would fail.
    script.then(UiScript::dialog(QStringLiteral("On Base")),
                [](QWidget* dialog) { click(dialog, "&Cancel"); });
    script.then(panel("3 - Har Batter 1"), [](QWidget* batter) { press(batter, "stopGame"); });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    const QStringList above(3, QStringLiteral("above"));
    QCOMPARE(before, above);
    QCOMPARE(after, above);
}

// Brings up the runner diamond for two at-bats. The first time it must open beside the panel; it
// is then moved, and the second time it must open where it was left.
void ScoringOnScreenTest::theRunnerDiamondOpensBesideThePanelThenWhereItWasLeft() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();

    QRect panelPlace;
    QRect firstDiamond;
    QPoint leftAt;
    QPoint keptPlace;
    QPoint secondDiamond;
    UiScript script;
    // Once the spot is clicked the panel is titled with the runner's name.
    const auto hitTo = [&script](QPoint spot) {
        // The inner lambda holds the spot by value because it runs later, during
        // scoreGameOnScreen, when hitTo has long returned.
        script.then(panel("Where was ball hit?"),
                    [spot](QWidget* batter) { clickField(batter, spot); });
    };
    const auto single = [&script](const char* caption) {
        script.then(panel(caption), [](QWidget* batter) { press(batter, "onBase"); });
        script.then(UiScript::dialog(QStringLiteral("On Base")),
                    [](QWidget* dialog) { click(dialog, "&Single"); });
    };
    script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "onBase"); });
    script.then(UiScript::dialog(QStringLiteral("On Base")),
                [](QWidget* dialog) { click(dialog, "&Double"); });
    hitTo(QPoint(150, 50));
    script.then(panel("Riv Batter 1"), [](QWidget* batter) { press(batter, "nextAtBat"); });
    single("6 - Riv Batter 2");
    // The panel and the diamond are measured while both are up, and the diamond before it is
    // moved, so the first place is the program's own choice.
    script.then(UiScript::dialog(QStringLiteral("Riv Batter 1 Goes To ?")), [&](QWidget* diamond) {
        panelPlace = UiScript::window("CurrentBatterDialog")()->geometry();
        firstDiamond = diamond->geometry();
        diamond->move(120, 200); // the scorer drags it away
        // move() places the frame while geometry() tells the inside, so under a window manager
        // that draws frames the corner need not be (120, 200). It is therefore read back instead
        // of being taken from the call above.
        leftAt = diamond->geometry().topLeft();
        clickNamed(diamond, "base3");
    });
    hitTo(QPoint(60, 80));
    script.then(panel("Riv Batter 2"), [](QWidget* batter) { press(batter, "nextAtBat"); });
    single("9 - Riv Batter 3");
    script.then(UiScript::dialog(QStringLiteral("Riv Batter 1 Goes To ?")), [&](QWidget* diamond) {
        secondDiamond = diamond->geometry().topLeft();
        // If no place was kept, value_or gives (0, 0), which the comparison with the place it was
        // left at then reports. The runner who went to third on the last hit is asked about first,
        // and base4 sends him home.
        keptPlace = desk.runnerDialogs.runnerDiamond.value_or(QPoint());
        clickNamed(diamond, "base4");
    });
    script.then(UiScript::dialog(QStringLiteral("Riv Batter 2 Goes To ?")),
                [](QWidget* diamond) { clickNamed(diamond, "base2"); });
    hitTo(QPoint(120, 60));
    script.then(panel("Riv Batter 3"), [](QWidget* batter) { press(batter, "stopGame"); });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    // Level with the panel and just clear of its side, not at the corner.
    QVERIFY(!firstDiamond.intersects(panelPlace));
    QCOMPARE(firstDiamond.top(), panelPlace.top());
    // Either side of the panel will do, so the gap is taken on the side where the diamond lies.
    // QRect::right() is the last column inside the rectangle: a panel whose left is 500 and a
    // diamond whose right is 489 give 11, and two that just touch give 1.
    const int gap = firstDiamond.right() < panelPlace.left()
                        ? panelPlace.left() - firstDiamond.right()
                        : firstDiamond.left() - panelPlace.right();
    QVERIFY2(gap > 0 && gap <= 20, qPrintable(QString::number(gap)));
    QCOMPARE(secondDiamond, leftAt);
    // The place kept is the inside's, as the dialog is opened there: a
    // frame's corner kept instead moves the diamond by the frame each time
    // where the window manager first places a window by its inside.
    QCOMPARE(keptPlace, leftAt);
}

// Plays a double, a run-scoring single, a walk and a double play, with Clear Last and a save at
// the end. It follows each runner from base to base and then reads the saved file back.
void ScoringOnScreenTest::hitsARunnerSentHomeAndADoublePlay() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();

    // Copies, because the panel goes on to other batters and Clear Last changes the at-bat on
    // show.
    AtBat doubled;
    AtBat singled;
    AtBat doublePlay;
    int16_t outAfterClearLast = -1;
    QString savedSays;
    // The save in the last step needs a name to write to; with it the file lands in the temporary
    // folder.
    game.fileName = folder.file("opener.gam");
    UiScript script;
    // Once the spot is clicked the panel is titled with the runner's name.
    const auto hitTo = [&script](QPoint spot) {
        script.then(panel("Where was ball hit?"),
                    [spot](QWidget* batter) { clickField(batter, spot); });
    };
    script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "onBase"); });
    script.then(UiScript::dialog(QStringLiteral("On Base")),
                [](QWidget* dialog) { click(dialog, "&Double"); });
    hitTo(QPoint(150, 50));
    script.then(panel("Riv Batter 1"), [&](QWidget* batter) {
        doubled = working(batter);
        press(batter, "nextAtBat");
    });
    // A single, and the runner on second is sent home on the runner diamond.
    script.then(panel("6 - Riv Batter 2"), [](QWidget* batter) { press(batter, "onBase"); });
    script.then(UiScript::dialog(QStringLiteral("On Base")),
                [](QWidget* dialog) { click(dialog, "&Single"); });
    script.then(UiScript::dialog(QStringLiteral("Riv Batter 1 Goes To ?")),
                [](QWidget* diamond) { clickNamed(diamond, "base4"); });
    hitTo(QPoint(60, 80));
    script.then(panel("Riv Batter 2"), [&](QWidget* batter) {
        singled = working(batter);
        press(batter, "nextAtBat");
    });
    // The runner from second has scored and the batter who singled is on first, so this walk puts
    // runners on first and second, which the double play needs.
    script.then(panel("9 - Riv Batter 3"), [](QWidget* batter) {
        press(batter, "ball", 4); // forces the runner on first to second
        press(batter, "nextAtBat");
    });
    // A 6-4-3 double play: the runner on first is the other out.
    script.then(panel("12 - Riv Batter 4"), [](QWidget* batter) { press(batter, "out"); });
    script.then(UiScript::dialog(QStringLiteral("Batter Out")),
                [](QWidget* dialog) { click(dialog, "&Double Play"); });
    // The order of the clicks is the order of the play: 6, 4, 3 is read back below as "6-4-3" with
    // a fielder count of 3.
    script.then(UiScript::dialog(QStringLiteral("Enter Fielders")), [](QWidget* dialog) {
        clickNamed(dialog, "position6");
        clickNamed(dialog, "position4");
        clickNamed(dialog, "position3");
        click(dialog, "&OK");
    });
    script.then(UiScript::dialog(QStringLiteral("Indicate other player that was out")),
                [](QWidget* picker) {
                    auto* list = picker->findChild<QListWidget*>(QStringLiteral("runners"));
                    QVERIFY(list != nullptr);
                    // Matches on part of the row, so the row may say more than the name. Exactly
                    // one must match, or the pick would not be certain.
                    const auto rows =
                        list->findItems(QStringLiteral("Riv Batter 3"), Qt::MatchContains);
                    QCOMPARE(rows.size(), 1);
                    list->setCurrentItem(rows.first());
                    // Whether making a row current also selects it depends on the list's selection
                    // mode, so the row is selected explicitly as well.
                    rows.first()->setSelected(true);
                    click(picker, "&OK");
                });
    // With the batter and the runner from first both out, only the runner on second is left to be
    // asked about; base3 moves him up one.
    script.then(UiScript::dialog(QStringLiteral("Riv Batter 2 Goes To ?")),
                [](QWidget* diamond) { clickNamed(diamond, "base3"); });
    hitTo(QPoint(80, 100));
    script.then(panel("Riv Batter 4"), [&](QWidget* batter) {
        // Copied before Clear Last, which takes away the out that the checks look at.
        doublePlay = working(batter);
        // Clear Last takes the out back; the runners' moves stay theirs.
        press(batter, "clearLast");
        outAfterClearLast = working(batter).isOut;
        // Save from the menu while the panel is open: the stored at-bats go
        // to the file, the one on show is not stored yet.
        window.runCommand(Command::SaveGame);
        // Read at once, before the game is stopped and other messages can take its place.
        savedSays = window.statusBar()->currentMessage();
        press(batter, "stopGame");
    });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(doubled.reachCode, ReachCode::Double);
    QCOMPARE(doubled.hitX, int16_t(150));
    QCOMPARE(doubled.hitY, int16_t(50));
    QCOMPARE(singled.reachCode, ReachCode::Single);
    QCOMPARE(singled.rbi, int16_t(1));
    // He doubled, then scored on the single: base says home plate, the run counts as earned, and
    // the single above has the one run batted in.
    const AtBat& runner = game.visitorAtBats[0];
    QCOMPARE(runner.base, kHomePlate);
    QCOMPARE(runner.scored, int16_t(1));
    QCOMPARE(runner.earned, int16_t(1));
    QCOMPARE(doublePlay.outCode, OutCode::DoublePlay);
    QCOMPARE(doublePlay.fielderCount, int16_t(3));
    QCOMPARE(QString::fromStdString(fielderSequenceText(doublePlay)), QStringLiteral("6-4-3"));
    // Clear Last was pressed after the double play, yet both runners keep what it did to them: the
    // one from first is still out and the one from second still on third. Only the batter's own
    // out is back to 0.
    QCOMPARE(game.visitorAtBats[2].isOut, int16_t(1)); // the runner from first
    QCOMPARE(game.visitorAtBats[2].outCode, OutCode::ForcedOut);
    QCOMPARE(game.visitorAtBats[1].base, int16_t(3)); // the runner from second
    QCOMPARE(outAfterClearLast, int16_t(0));
    // The time of day changes from run to run, so its form is checked and not its value. The
    // anchors keep out anything before or after it.
    QVERIFY2(QRegularExpression(QStringLiteral("^Saved opener\\.gam at \\d\\d:\\d\\d$"))
                 .match(savedSays)
                 .hasMatch(),
             qPrintable(savedSays));

    // Read into a fresh document and fresh values, so that what is checked comes from the file and
    // not from the session. Four batters came up, but the fourth was still on show when the save
    // ran, which leaves three at-bats.
    GameDocument saved;
    ProgramValues readValues;
    QVERIFY(readGameFile(saved, game.fileName, true, readValues).ok());
    QCOMPARE(saved.visitorAtBats.size(), std::size_t(3));
    QCOMPARE(saved.visitorAtBats[0].scored, int16_t(1));
    QCOMPARE(readValues.state.topHalf, int16_t(1));
}

// Closes the two score windows while a game is being scored. The close must be refused and turn
// into minimising, the windows must come back when restored, and they must be gone once the game
// has been stopped.
void ScoringOnScreenTest::theScoreWindowsAreMinimisedNotClosedWhileTheGameIsScored() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();
    game.fileName = folder.file("opener.gam");

    QStringList closing;
    QStringList restored;
    UiScript script;
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        for (const char* name : {"CurrentScoreWindow", "PitcherStatsWindow"}) {
            QWidget* shown = UiScript::window(name)();
            if (shown == nullptr) {
                // Noted in the list instead of failing here, so that the loop still gets to the
                // other window and the comparison shows both.
                closing << QStringLiteral("%1 not shown").arg(QLatin1String(name));
                continue;
            }
            // Its close box, or Alt+F4 from the window manager.
            const bool closed = shown->close();
            // close() returns false when the window turns the close event down. The bool is
            // printed as a number, so a refused close that minimised the window reads "closed 0,
            // minimised 1".
            closing << QStringLiteral("%1 closed %2, minimised %3")
                           .arg(QLatin1String(name))
                           .arg(closed)
                           .arg(shown->isMinimized());
            shown->showNormal();
            // The lookup by name must give the very same object: a new window under the old name
            // would not count as back.
            restored << (UiScript::window(name)() == shown && !shown->isMinimized()
                             ? QStringLiteral("back")
                             : QStringLiteral("gone"));
        }
        press(batter, "stopGame");
    });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(closing, (QStringList{QStringLiteral("CurrentScoreWindow closed 0, minimised 1"),
                                   QStringLiteral("PitcherStatsWindow closed 0, minimised 1")}));
    QCOMPARE(restored, QStringList(2, QStringLiteral("back")));
    // Once the game is stopped they are gone with it.
    QVERIFY(UiScript::window("CurrentScoreWindow")() == nullptr);
    QVERIFY(UiScript::window("PitcherStatsWindow")() == nullptr);
}

// The window manager cuts the caption of a window as narrow as the panel;
// the panel shows it whole where the scorer looks.
void ScoringOnScreenTest::thePanelShowsTheBattersWholeName() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();
    setText(game.visitor.players[0].name, "Bartholomew Fitzwilliams");
    // Called after the renaming so that the histories are built with the new name in place.
    game.buildLineupHistories();
    game.fileName = folder.file("opener.gam");

    QString shown;
    bool whole = false;
    UiScript script;
    script.then(panel("3 - Bartholomew Fitzwilliams"), [&](QWidget* batter) {
        for (const QLabel* label : batter->findChildren<QLabel*>()) {
            // Any visible label that repeats the window title will do; without one `shown` stays
            // empty and the comparison fails.
            if (label->isVisible() && label->text() == batter->windowTitle()) {
                shown = label->text();
                // Text can be cut in two ways, and both are ruled out: by a label narrower than
                // its text, and by a label that runs past the panel's right edge.
                whole = label->fontMetrics().horizontalAdvance(shown) <= label->width() &&
                        label->geometry().right() < batter->width();
            }
        }
        press(batter, "stopGame");
    });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(shown, QStringLiteral("3 - Bartholomew Fitzwilliams"));
    QVERIFY(whole);
}

// A window the scorer opened beside the game (the help, the statistics)
// keeps the keyboard after a box of its own: the panel takes it back only
// from boxes over itself or the main window.
void ScoringOnScreenTest::aBoxOfAnotherWindowLeavesItTheKeyboard() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();
    game.fileName = folder.file("opener.gam");

    // Qt::Window makes it a window of its own although it has a parent. Being a child on the
    // stack, it must be declared after `window`: it is then destroyed first and leaves its parent,
    // which would otherwise delete it a second time.
    QWidget beside(&window, Qt::Window);
    beside.setObjectName(QStringLiteral("beside"));
    QString keyboardWith;
    UiScript script;
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        beside.show();
        beside.activateWindow();
        QTest::qWait(50);
        // Does not return until the box is answered, and the step that answers it is the next one
        // in the script. That step is thus played while this one is still in progress.
        messageBox(&beside, QStringLiteral("The statistics could not be written."),
                   QStringLiteral("Export"), kBoxOk | kIconExclamation);
        // Activation goes through the window system and arrives as an event, so the test waits
        // here before asking who is active.
        QTest::qWait(50);
        keyboardWith = QApplication::activeWindow() != nullptr
                           ? QApplication::activeWindow()->objectName()
                           : QStringLiteral("no window");
        // Hidden before the game is stopped, so that it takes no part in the boxes that follow.
        beside.hide();
        press(batter, "stopGame");
    });
    script.then(UiScript::messageBox(QStringLiteral("Export")), UiScript::answer(QMessageBox::Ok));
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(keyboardWith, QStringLiteral("beside"));
}

// Each row queues the steps that bring up one box and answer it, starting from the first batter's
// panel. A row must end with the box gone and the panel still open, as the test goes on from
// there.
void ScoringOnScreenTest::thePanelHasTheKeyboardAgainAfterEveryBox_data() {
    // The column name must be the name of the variable in QFETCH, and its type the same.
    QTest::addColumn<RaiseBox>("raise");
    // Gives a row a runner on first and the second batter at the plate. The rows capture it by
    // value because they are called after this function has returned.
    const auto walkTheLeadOff = [](UiScript& script) {
        script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) {
            press(batter, "ball", 4);
            press(batter, "nextAtBat");
        });
    };
    // The lambda is wrapped because the value streamed into a row must have exactly the column's
    // type; a bare lambda has a type of its own.
    QTest::newRow("Strike Out Looking?") << RaiseBox([](UiScript& script, MainWindow&) {
        script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "strike", 3); });
        script.then(UiScript::messageBox(QStringLiteral("Strike Out Looking?")),
                    UiScript::answer(QMessageBox::Yes));
    });
    QTest::newRow("Player Scored") << RaiseBox([](UiScript& script, MainWindow&) {
        script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "onBase"); });
        script.then(UiScript::dialog(QStringLiteral("On Base")),
                    [](QWidget* dialog) { click(dialog, "&Home Run"); });
        // After the home run the batter has already been round the bases, so a second press on On
        // Base brings up the box instead of the dialog. The panel is awaited without a caption
        // here.
        script.then(panelAlone, [](QWidget* batter) { press(batter, "onBase"); });
        script.then(UiScript::messageBox(QStringLiteral("Player Scored")),
                    UiScript::answer(QMessageBox::Ok));
    });
    // Closing the main window during a game does not end it: the box comes up, and the panel must
    // still be there afterwards.
    QTest::newRow("Stop the Game First") << RaiseBox([](UiScript& script, MainWindow& window) {
        script.then(panel("3 - Riv Batter 1"), [&window](QWidget*) { window.close(); });
        script.then(UiScript::messageBox(QStringLiteral("Stop the Game First")),
                    UiScript::answer(QMessageBox::Ok));
    });
    // The answer No keeps the game going, so the panel comes back; the Yes path would leave
    // nothing to test the keyboard on.
    QTest::newRow("Quit Now? no") << RaiseBox([](UiScript& script, MainWindow&) {
        script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "stopGame"); });
        script.then(UiScript::messageBox(QStringLiteral("Quit Now?")),
                    UiScript::answer(QMessageBox::No));
    });
    QTest::newRow("Batter Out cancelled") << RaiseBox([](UiScript& script, MainWindow&) {
        script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "out"); });
        script.then(UiScript::dialog(QStringLiteral("Batter Out")),
                    [](QWidget* dialog) { click(dialog, "&Cancel"); });
    });
    QTest::newRow("On Base cancelled") << RaiseBox([](UiScript& script, MainWindow&) {
        script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "onBase"); });
        script.then(UiScript::dialog(QStringLiteral("On Base")),
                    [](QWidget* dialog) { click(dialog, "&Cancel"); });
    });
    QTest::newRow("Enter Fielders") << RaiseBox([](UiScript& script, MainWindow&) {
        script.then(panel("3 - Riv Batter 1"), [](QWidget* batter) { press(batter, "out"); });
        script.then(UiScript::dialog(QStringLiteral("Batter Out")),
                    [](QWidget* dialog) { click(dialog, "&Ground Out"); });
        script.then(UiScript::dialog(QStringLiteral("Enter Fielders")), [](QWidget* dialog) {
            clickNamed(dialog, "position6");
            clickNamed(dialog, "position3");
            click(dialog, "&OK");
        });
    });
    // The walk comes first because a half with nothing recorded does not bring up this question.
    // No leaves the second batter up.
    QTest::newRow("Less than three outs!")
        << RaiseBox([walkTheLeadOff](UiScript& script, MainWindow&) {
               walkTheLeadOff(script);
               script.then(panel("6 - Riv Batter 2"),
                           [](QWidget* batter) { press(batter, "nextInning"); });
               script.then(UiScript::messageBox(QStringLiteral("Less than three outs!")),
                           UiScript::answer(QMessageBox::No));
           });
    QTest::newRow("runner diamond") << RaiseBox([walkTheLeadOff](UiScript& script, MainWindow&) {
        walkTheLeadOff(script);
        script.then(panel("6 - Riv Batter 2"), [](QWidget* batter) { press(batter, "onBase"); });
        script.then(UiScript::dialog(QStringLiteral("On Base")),
                    [](QWidget* dialog) { click(dialog, "&Single"); });
        // The single puts the batter on first, so the runner there is asked about and goes one
        // base on, to second.
        script.then(UiScript::dialog(QStringLiteral("Riv Batter 1 Goes To ?")),
                    [](QWidget* diamond) { clickNamed(diamond, "base2"); });
    });
}

// A scorer who keys his pitches goes on keying them after a box: Alt+B goes
// to the window that has the keyboard, and there it must add a ball.
void ScoringOnScreenTest::thePanelHasTheKeyboardAgainAfterEveryBox() {
    QFETCH(RaiseBox, raise);
    TemporaryFolder folder;
    ProgramValues values;
    // With this off a hit does not ask where the ball went, so the rows with a single or a home
    // run need no click on the field.
    values.settings.hitToOn = 0;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();
    game.fileName = folder.file("opener.gam");

    QString keyboardWith;
    int ballsBefore = -1;
    int ballsAfter = -1;
    UiScript script;
    // The row's steps go in first, then the common ones, so the next step cannot be played before
    // the box has come and gone.
    raise(script, window);
    script.then(panelAlone, [&](QWidget* batter) {
        QTest::qWait(50); // the window system's word on who is active
        keyboardWith = QApplication::activeWindow() != nullptr
                           ? QApplication::activeWindow()->objectName()
                           : QStringLiteral("no window");
        // Compared by difference, so the test does not depend on the count a row leaves behind: 0
        // before must give 1 after.
        ballsBefore = working(batter).balls;
        // The key goes to whichever window has the focus, as a real key would. Sent straight to
        // the panel it would add a ball even with the keyboard elsewhere. With no focus window
        // nothing is sent, the count stays the same and the last check fails.
        if (QWindow* keyed = QGuiApplication::focusWindow()) {
            QTest::keyClick(keyed, Qt::Key_B, Qt::AltModifier);
        }
        QTest::qWait(300); // an access key presses its button as a click seen
        ballsAfter = working(batter).balls;
        press(batter, "stopGame");
    });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(keyboardWith, QStringLiteral("CurrentBatterDialog"));
    QCOMPARE(ballsAfter, ballsBefore + 1);
}

namespace {

// The live index and the one game page beside it, "" when missing.
struct LivePages {
    std::string index;
    std::string game;
};

// Takes any file other than index.html and style.css for the game page, which holds only while the
// folder has a single game in it; with more, the last one visited would be returned.
LivePages livePagesIn(const std::filesystem::path& folder) {
    LivePages pages;
    const auto text = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    // With the error code the iterator reports a missing folder instead of throwing. The loop is
    // then not entered and both texts stay empty, which the caller's checks report as a page
    // without the expected words.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name == "index.html") {
            pages.index = text(entry->path());
        } else if (name != "style.css") {
            pages.game = text(entry->path());
        }
    }
    return pages;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Goes on one character after each match, so overlapping matches count as well: "aa" is found
    // twice in "aaa". " walks" cannot overlap itself, so there the count is simply the number of
    // walks told.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

// Walks two batters and reads the live pages from disk after each, while the game is still being
// scored.
void ScoringOnScreenTest::theLivePagesFollowEachStoredAtBat() {
    TemporaryFolder folder;
    ProgramValues values;
    // The test only names this folder and does not create it; writing the pages has to.
    const std::filesystem::path live = folder.path() / "live";
    values.settings.livePagesFolder = live.string();
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();
    game.fileName = folder.file("opener.gam");

    LivePages afterWalk;
    LivePages afterSecondWalk;
    UiScript script;
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("6 - Riv Batter 2"), [&](QWidget* batter) {
        // Read when the second batter's panel is up, that is, after the first walk was stored and
        // before the second one begins. The texts are copies, so pages written later do not alter
        // them.
        afterWalk = livePagesIn(live);
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("9 - Riv Batter 3"), [&](QWidget* batter) {
        afterSecondWalk = livePagesIn(live);
        press(batter, "stopGame");
    });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    // The game was never saved, yet its page told each walk as it was stored,
    // and the index links to it.
    QCOMPARE(occurrences(afterWalk.game, " walks"), std::size_t(1));
    QVERIFY(afterWalk.game.find("Riv Batter 1") != std::string::npos);
    // Two on the second reading against one on the first: the page holds the whole game so far,
    // and no walk is told twice.
    QCOMPARE(occurrences(afterSecondWalk.game, " walks"), std::size_t(2));
    QVERIFY(afterSecondWalk.game.find("Riv Batter 2") != std::string::npos);
    QVERIFY(afterWalk.index.find("River Hawks") != std::string::npos);
    // The page says the game goes on, and the browser reads it again.
    QVERIFY(afterWalk.game.find("In progress, top of the 1st") != std::string::npos);
    QVERIFY(afterWalk.game.find("http-equiv=\"refresh\"") != std::string::npos);
    // A failed write would have left a message here, as the test below shows.
    QVERIFY(window.statusBar()->currentMessage().isEmpty());
    QVERIFY(!std::filesystem::exists(game.fileName));
}

// Points the live pages at a place that cannot be written. The scorer is to be told in the status
// bar once, with no box, and the scoring is to go on.
void ScoringOnScreenTest::aLivePagesFolderThatCannotBeWrittenIsToldOnceAndScoringGoesOn() {
    TemporaryFolder folder;
    ProgramValues values;
    // A file where the folder should be: nothing can be written under it.
    const std::string live = folder.file("live");
    // The temporary stream is closed at the end of this statement, so the file is there before the
    // window is built.
    std::ofstream(live) << "not a folder";
    values.settings.livePagesFolder = live;
    MainWindow window(windowSetup(values, folder));
    window.show();
    ScoringDesk desk;
    GameDocument game = gameReadyToStart();
    game.fileName = folder.file("opener.gam");

    QString toldFirst;
    UiScript script;
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    // No box came up over the panel: the next batter is up at once.
    script.then(panel("6 - Riv Batter 2"), [&](QWidget* batter) {
        toldFirst = window.statusBar()->currentMessage();
        // Cleared so that the check at the end can tell a second message from the first: the next
        // batter's walk is stored after this, and the bar must still be empty then.
        window.statusBar()->clearMessage();
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("9 - Riv Batter 3"), [&](QWidget* batter) { press(batter, "stopGame"); });
    quitWithoutSaving(script);

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    // Only the beginning is compared; whatever follows the path is left open, and the whole
    // message is printed if this fails.
    QVERIFY2(toldFirst.startsWith(QStringLiteral("Live pages not written to ") +
                                  QString::fromStdString(live)),
             qPrintable(toldFirst));
    QVERIFY(window.statusBar()->currentMessage().isEmpty()); // told once only
    // Two walks were stored by Next At Bat, and the third batter's at-bat, on show when the game
    // was stopped, makes three.
    QCOMPARE(game.visitorAtBats.size(), std::size_t(3));
}

// Supplies main() with the QApplication that the windows need. The .moc file has to be included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(ScoringOnScreenTest)
#include "scoring_on_screen_test.moc"
