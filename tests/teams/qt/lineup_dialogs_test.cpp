/*
 * Exercises the dialogs that change teams during a game: lineup changes, courtesy players, undoing
 * a substitution, adding a player and correcting one. `init` rebuilds a game in the top of the 3rd
 * before each test, and the shared context lets the dialogs work on that game, the working at-bat
 * and recorders for messages and repaints. The tests drive widgets by object name and then look at
 * both the dialog and the data behind it. The last two tests open the main window instead and let
 * a timed script press the buttons while scoring runs.
 */
#include "app/qt/main_window.h"
#include "flow/qt/desktop_scoring.h"
#include "kit/sound.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "scoring/qt/current_batter_dialog.h"
#include "support/modal_driver.h"
#include "support/recording_prompts.h"
#include "support/recording_repaint.h"
#include "support/sample_records.h"
#include "support/ui_script.h"
#include "teams/qt/add_player_dialog.h"
#include "teams/qt/courtesy_dialogs.h"
#include "teams/qt/modify_player_dialog.h"
#include "teams/qt/positions_dialog.h"
#include "teams/qt/undo_sub_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

class SilentSound : public Sound {
public:
    void playClip(SoundClip) override {}
};

// `QVERIFY2` returns from this helper only, so after a missing button the test is marked as failed
// but the caller carries on. `click()` runs the connected slots before it returns, and does
// nothing on a disabled button.
void clickNamed(QWidget* dialog, const char* name) {
    auto* button = child<QAbstractButton>(dialog, name);
    QVERIFY2(button != nullptr, name);
    button->click();
}

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
    }
    return texts;
}

// Builds the object name from its parts: "player" with 1 gives "player1", "position" with 10 gives
// "position10". Places count from 1, unlike the players in the roster.
QComboBox* rowList(QWidget* dialog, const char* kind, int place) {
    return dialog->findChild<QComboBox*>(QString::fromLatin1(kind) + QString::number(place));
}

QString placeText(QWidget* dialog, int place) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("place") + QString::number(place))->text();
}

// Picks `text` in the drop-down list as the scorer does: by keyboard, one
// row at a time, so the list's own selection signals run.
void pick(QComboBox* list, const QString& text) {
    // `findText` gives -1 for a text that is not in the list. The helper then fails and returns
    // before the loops below, which need a row that exists.
    const int row = list->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    list->setFocus();
    // A list with nothing selected stands at -1. Home brings it to row 0, from where the arrow
    // keys can count.
    if (list->currentIndex() < 0) {
        QTest::keyClick(list, Qt::Key_Home);
    }
    // One key press per row: going from row 0 to row 9 sends nine Down keys, and the list reports
    // nine changes of selection. One of the two loops does nothing, depending on the direction.
    while (list->currentIndex() < row) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    while (list->currentIndex() > row) {
        QTest::keyClick(list, Qt::Key_Up);
    }
}

} // namespace

class LineupDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void lineupChangesShowsTheTeamInTheField();
    void relieverTakesOnePickAndOk();
    void refusalKeepsTheDialogOpenAndTheRowsAcrossTeams();
    void designatedHitterPlaceOffersRemoveDh();
    void courtesyBatterAndRunner();
    void undoSubstitutionRemovesTheSelectedRow();
    void addPlayerToTheTeamChecked();
    void modifyPlayerKeepsEditsAcrossRowsAndTeams();
    void pinchHitterFromTheMenuRenamesThePanel();
    void addPlayerFromTheMenuToAFullRosterSaysSo();

private:
    GameDocument game;
    ProgramValues values;
    AtBat working;
    RecordingPrompts prompts;
    SilentSound sound;
    RecordingRepaint repaint;
    // Refers to the members above it instead of copying them, so changes made through it show up
    // in `game`. It is optional because it can only be filled once `init` has set those members
    // up.
    std::optional<ScoringContext> context;
};

// The top of the 3rd, River Hawks at bat with their 5th man up.
void LineupDialogsTest::init() {
    // Qt Test calls `init` before every test function on the same object, so whatever a test
    // changed has to be reset here.
    game = gameReadyToStart();
    game.visitor.addPlayer(makePlayer("Riv Bench Bat", 44, PositionCode::Bench, 0));
    values = ProgramValues{};
    values.gameActive = 1;
    // Innings count from 0, so 2 is the 3rd. The slot below counts from 1 while the roster counts
    // from 0, which makes slot 5 and `players[4]` the same man.
    values.state.currentInning = 2;
    values.state.topHalf = 1;
    game.currentSlot = 5;
    working = atBatIn(2, game.visitor.players[4]);
    working.pitcher = game.home.pitcher;
    // The recorders outlive a single test. Without clearing them, a check such as
    // `prompts.shown.empty()` would see messages from an earlier one.
    prompts.shown.clear();
    repaint.areas.clear();
    context.emplace(ScoringContext{game, values, prompts, sound, repaint});
}

void LineupDialogsTest::lineupChangesShowsTheTeamInTheField() {
    // In the top half the visitors bat, so the dialog is expected to open on the home team.
    TPositionsDialog dialog(nullptr, *context, working);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lineup Changes"));
    QVERIFY(child<QRadioButton>(&dialog, "home")->isChecked());
    QCOMPARE(child<QRadioButton>(&dialog, "home")->text(), QStringLiteral("Harbor Cats"));
    QCOMPARE(child<QRadioButton>(&dialog, "visitor")->text(), QStringLiteral("River Hawks"));
    QCOMPARE(placeText(&dialog, 1), QStringLiteral(" 1"));
    QCOMPARE(placeText(&dialog, 9), QStringLiteral(" 9"));
    // Place 10 is in use only with a designated hitter. Without one it has no label and its list
    // is disabled; `designatedHitterPlaceOffersRemoveDh` covers the other case.
    QCOMPARE(placeText(&dialog, 10), QString());
    QVERIFY(!rowList(&dialog, "player", 10)->isEnabled());
    QComboBox* first = rowList(&dialog, "player", 1);
    QCOMPARE(first->currentText(), QStringLiteral(" 3 - Har Batter 1"));
    // Item 9 is the tenth man of the roster, the one after the nine batters.
    QCOMPARE(first->itemText(9), QStringLiteral("00 - Har Reliever*"));
    QCOMPARE(rowList(&dialog, "position", 1)->currentText(), QStringLiteral("Pitcher"));
    // Fourteen positions are the normal list; a fifteenth entry appears only at place 10 with a
    // designated hitter.
    QCOMPARE(rowList(&dialog, "position", 1)->count(), 14);
    QCOMPARE(rowList(&dialog, "position", 6)->currentText(), QStringLiteral("ShortStop"));
    // Rows 11..20 stand in a second column beside 1..10.
    QWidget* eleventh = rowList(&dialog, "player", 11);
    QVERIFY(eleventh->x() > rowList(&dialog, "position", 1)->x());
}

void LineupDialogsTest::relieverTakesOnePickAndOk() {
    TPositionsDialog dialog(nullptr, *context, working);
    dialog.show();
    QComboBox* pitcherRow = rowList(&dialog, "player", 1);
    // The pitcher's row has the focus from the start, so a change of pitcher needs no other row to
    // be touched.
    QCOMPARE(dialog.focusWidget(), pitcherRow);
    pick(pitcherRow, QStringLiteral("00 - Har Reliever*"));
    clickNamed(&dialog, "ok");
    QCOMPARE(dialog.result(), int(kResultOk));
    // The new pitcher has to arrive in two places: as the team's pitcher and in the at-bat being
    // scored, which holds a pitcher record of its own.
    QCOMPARE(textOf(game.home.pitcher.name), std::string("Har Reliever"));
    QCOMPARE(textOf(working.pitcher.name), std::string("Har Reliever"));
    QCOMPARE(game.homeHistory.size(), std::size_t(10));
    QVERIFY(prompts.shown.empty());
    QVERIFY(repaint.saw(RepaintArea::PitcherWindow));
}

void LineupDialogsTest::refusalKeepsTheDialogOpenAndTheRowsAcrossTeams() {
    TPositionsDialog dialog(nullptr, *context, working);
    dialog.show();
    // Switches to the team at bat. The rows picked for it next are left pending while the home
    // team is shown again.
    clickNamed(&dialog, "visitor");
    QCOMPARE(rowList(&dialog, "player", 5)->currentText(), QStringLiteral("15 - Riv Batter 5"));
    // The batter's row of the team at bat takes the focus.
    QCOMPARE(dialog.focusWidget(), rowList(&dialog, "player", 5));
    pick(rowList(&dialog, "player", 5), QStringLiteral("44 - Riv Bench Bat*"));
    pick(rowList(&dialog, "position", 5), QStringLiteral("PinchHitter"));
    clickNamed(&dialog, "home");
    // Har Batter 2 already stands at Catcher, so moving Har Batter 3 there creates the duplicate
    // that OK has to refuse.
    pick(rowList(&dialog, "position", 3), QStringLiteral("Catcher"));
    clickNamed(&dialog, "ok");
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompts.shown, std::vector<std::string>{"Duplicate Positions Assigned: For Harbor "
                                                     "Cats, both Har Batter 2 and Har Batter 3 "
                                                     "are positioned at Catcher"});
    // The refusal comes before anything is written: the document still has Har Batter 3 at First
    // although the dialog shows Catcher.
    QVERIFY(game.home.players[2].position == PositionCode::First);

    pick(rowList(&dialog, "position", 3), QStringLiteral("First"));
    clickNamed(&dialog, "visitor");
    // The visitors' rows were kept while the home team was shown.
    QCOMPARE(rowList(&dialog, "player", 5)->currentText(), QStringLiteral("44 - Riv Bench Bat*"));
    // A single OK applies the rows of both teams. The visitors' change replaces the man now up, so
    // the working at-bat gets the pinch hitter and the panel's caption has to be redrawn.
    clickNamed(&dialog, "ok");
    QCOMPARE(dialog.result(), int(kResultOk));
    QCOMPARE(textOf(working.batter.name), std::string("Riv Bench Bat"));
    QVERIFY(repaint.saw(RepaintArea::PanelCaption));
}

void LineupDialogsTest::designatedHitterPlaceOffersRemoveDh() {
    // Set up before the dialog is built. The first batter becomes the designated hitter and the
    // reliever, roster index 9, pitches without a place among the nine batters.
    game.home.usesDesignatedHitter = 1;
    game.home.players[0].position = PositionCode::DesignatedHitter;
    game.home.pitcher = game.home.players[9];
    TPositionsDialog dialog(nullptr, *context, working);
    dialog.show();
    QCOMPARE(placeText(&dialog, 10), QStringLiteral("PI"));
    QComboBox* positions = rowList(&dialog, "position", 10);
    // The usual 14 positions plus REMOVE DH, which stands last at index 14. Place 9, checked at
    // the end, keeps the plain 14.
    QCOMPARE(positions->count(), 15);
    QCOMPARE(positions->itemText(14), QStringLiteral("REMOVE DH"));
    QCOMPARE(rowList(&dialog, "player", 10)->currentText(), QStringLiteral("00 - Har Reliever*"));
    // The pitcher now stands at place 10, so the focus starts there and not on row 1.
    QCOMPARE(dialog.focusWidget(), rowList(&dialog, "player", 10));
    QCOMPARE(rowList(&dialog, "position", 9)->count(), 14);
}

void LineupDialogsTest::courtesyBatterAndRunner() {
    const std::vector<std::string> rows = {"Riv Batter 1", "Riv Batter 2"};
    TCourtesyBatterDialog batter(nullptr, "Select Courtesy Batter For Riv Batter 5", rows);
    batter.show();
    QCOMPARE(batter.windowTitle(), QStringLiteral("Select Courtesy Batter For Riv Batter 5"));
    QVERIFY(batter.findChild<QLabel*>() != nullptr);
    auto* list = child<QComboBox>(&batter, "players");
    QCOMPARE(items(list),
             (QStringList{QStringLiteral("Riv Batter 1"), QStringLiteral("Riv Batter 2")}));
    // Nothing is preselected, so until the scorer picks a row there is no choice to report.
    QCOMPARE(batter.chosenRow(), std::nullopt);
    pick(list, QStringLiteral("Riv Batter 2"));
    clickNamed(&batter, "ok");
    QCOMPARE(batter.result(), int(kResultOk));
    // Rows are reported counting from 0, so the second name in the list comes back as 1.
    QCOMPARE(batter.chosenRow(), std::optional(1));

    TCourtesyRunnerDialog runner(nullptr, "Select Courtesy Runner For Riv Batter 5", rows);
    runner.show();
    clickNamed(&runner, "cancel");
    QCOMPARE(runner.result(), int(kResultCancel));
}

void LineupDialogsTest::undoSubstitutionRemovesTheSelectedRow() {
    LineupChanges changes(game, values);
    // Both numbers count from 0: 4 is the fifth place in the order, and 10 is the roster index of
    // the bench bat that `init` added. The change has to be confirmed before there is a
    // substitution to undo.
    QVERIFY(changes.choose(Side::Visitor, 4, {10, positionNumber(PositionCode::PinchHitter)}));
    QVERIFY(changes.confirm(*context, working));

    // Built after the change was confirmed, so that the list in the dialog has the substitution in
    // it.
    SubstitutionUndo undo(game);
    TUndoSubDialog dialog(nullptr, undo, prompts);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Undo Substitution"));
    QStringList labels;
    for (const auto* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    QVERIFY(labels.contains(QStringLiteral("Visitor Subs: River Hawks")));
    QVERIFY(labels.contains(QStringLiteral("Home Subs: Harbor Cats")));
    auto* visitorSubs = child<QComboBox>(&dialog, "visitorSubs");
    QCOMPARE(items(visitorSubs), QStringList{QStringLiteral("Top of 3rd, Riv Bench Bat")});
    QCOMPARE(child<QComboBox>(&dialog, "homeSubs")->count(), 0);

    // Nothing is selected yet, so this press must bring up the message and leave the list as it
    // is.
    clickNamed(&dialog, "removeVisitor");
    QCOMPARE(prompts.shown,
             std::vector<std::string>{"No Substitution Selected: Select a Substitution to Remove"});
    pick(visitorSubs, QStringLiteral("Top of 3rd, Riv Bench Bat"));
    clickNamed(&dialog, "removeVisitor");
    QCOMPARE(visitorSubs->count(), 0);
    QCOMPARE(game.visitorHistory.size(), std::size_t(10)); // nothing before OK
    clickNamed(&dialog, "ok");
    QCOMPARE(dialog.result(), int(kResultOk));
    // The dialog only collects what to remove; `confirm` carries it out. The history goes from 10
    // entries back to 9, and the batter replaced in the working at-bat is put back as well.
    undo.confirm(*context, working);
    QCOMPARE(game.visitorHistory.size(), std::size_t(9));
    QCOMPARE(textOf(working.batter.name), std::string("Riv Batter 5"));
}

void LineupDialogsTest::addPlayerToTheTeamChecked() {
    TAddPlayerDialog dialog(nullptr, game, Side::Visitor);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Player"));
    QVERIFY(child<QRadioButton>(&dialog, "visitor")->isChecked());
    QCOMPARE(child<QRadioButton>(&dialog, "home")->text(), QStringLiteral("Harbor Cats"));
    QCOMPARE(child<QComboBox>(&dialog, "position")->currentText(), QStringLiteral("Bench"));
    QCOMPARE(child<QComboBox>(&dialog, "uniform")->currentText(), QStringLiteral("00"));
    // The entries are typed while the visitors are selected and the team is switched afterwards,
    // which shows that a change of team does not reset them.
    QTest::keyClicks(child<QLineEdit>(&dialog, "name"), QStringLiteral("Ned Crane"));
    pick(child<QComboBox>(&dialog, "position"), QStringLiteral("Pitcher"));
    pick(child<QComboBox>(&dialog, "uniform"), QStringLiteral("3"));
    clickNamed(&dialog, "home");
    clickNamed(&dialog, "add");
    QCOMPARE(dialog.result(), int(kResultOk));
    const NewPlayerChoice chosen = dialog.choice();
    QCOMPARE(chosen.name, std::string("Ned Crane"));
    QVERIFY(chosen.position == PositionCode::Pitcher);
    QCOMPARE(chosen.uniformNumber, int16_t(3));
    QVERIFY(chosen.side == Side::Home);
}

void LineupDialogsTest::modifyPlayerKeepsEditsAcrossRowsAndTeams() {
    PlayerCorrections corrections(game, values);
    TModifyPlayerDialog dialog(nullptr, corrections);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Player"));
    QCOMPARE(child<QRadioButton>(&dialog, "home")->text(), QStringLiteral("Home Team"));
    QCOMPARE(child<QRadioButton>(&dialog, "visitor")->text(), QStringLiteral("Visiting Team"));
    QVERIFY(child<QRadioButton>(&dialog, "visitor")->isChecked());
    auto* roster = child<QListWidget>(&dialog, "roster");
    auto* name = child<QLineEdit>(&dialog, "name");
    auto* uniform = child<QComboBox>(&dialog, "uniform");
    QCOMPARE(roster->currentRow(), 0);
    QCOMPARE(name->text(), QStringLiteral("Riv Batter 1"));
    QCOMPARE(uniform->currentText(), QStringLiteral("3"));

    // The old name is selected first so that the typed one replaces it instead of being added to
    // it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Lou Pell"));
    pick(uniform, QStringLiteral("00"));
    // A real click on the second row. It goes to the viewport because that is the widget of an
    // item view that receives mouse events.
    QTest::mouseClick(roster->viewport(), Qt::LeftButton, {},
                      roster->visualItemRect(roster->item(1)).center());
    // Leaving a row takes its edits into the list, and the fields then show the newly selected
    // man.
    QCOMPARE(roster->item(0)->text(), QStringLiteral("Lou Pell"));
    QCOMPARE(name->text(), QStringLiteral("Riv Batter 2"));

    clickNamed(&dialog, "home");
    QCOMPARE(roster->item(0)->text(), QStringLiteral("Har Batter 1"));
    // No other row is visited after this edit, so OK itself has to take in what still stands in
    // the name field.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Ann Lee"));
    clickNamed(&dialog, "ok");
    QCOMPARE(dialog.result(), int(kResultOk));
    corrections.confirm(*context, working);
    QCOMPARE(textOf(game.visitor.players[0].name), std::string("Lou Pell"));
    // The uniform "00" is stored as -1, which keeps it apart from a plain 0.
    QCOMPARE(game.visitor.players[0].uniformNumber, int16_t(-1));
    QCOMPARE(textOf(game.home.players[0].name), std::string("Ann Lee"));
    // The first home player is also the current pitcher. The team and the working at-bat hold
    // separate pitcher records, so a corrected name has to be carried to both besides the roster.
    QCOMPARE(textOf(game.home.pitcher.name), std::string("Ann Lee"));
    QCOMPARE(textOf(working.pitcher.name), std::string("Ann Lee"));
}

// On screen: Substitutions from the menu while the panel is open; the panel
// names the pinch hitter at once.
void LineupDialogsTest::pinchHitterFromTheMenuRenamesThePanel() {
    TemporaryFolder folder;
    ProgramValues shellValues;
    MainWindow::Setup setup{shellValues, sound, folder.path() / "kvbopt.ini", QString()};
    // The window calls these functions when it wants its child windows. They capture `shellValues`
    // by reference, so it is declared before the window and outlives it.
    setup.makeScorecard = [&shellValues](QWidget* client) {
        return new ScorecardWindow(client, shellValues);
    };
    setup.makeSituationPane = [&shellValues](QWidget* client) {
        return new SituationPane(client, shellValues);
    };
    MainWindow window(setup);
    window.show();
    ScoringDesk desk;
    GameDocument onScreen = gameReadyToStart();
    // A game stopped after its first at-bat is saved whatever the answer.
    onScreen.fileName = folder.file("game.gam");
    onScreen.visitor.addPlayer(makePlayer("Riv Bench Bat", 44, PositionCode::Bench, 0));

    QString captionAfter;
    bool enabledWhileScoring = false;
    // The steps are queued before scoring starts, because `scoreGameOnScreen` returns only when
    // the game has been stopped. They run from a timer in the meantime.
    UiScript script;
    script.then(UiScript::window("CurrentBatterDialog", QStringLiteral("3 - Riv Batter 1")),
                [&](QWidget*) {
                    // Noted while the panel is open, since the command is disabled again by the
                    // time the checks below run.
                    enabledWhileScoring = window.menu().isEnabled(Command::Substitutions);
                    window.runCommand(Command::Substitutions);
                });
    script.then(UiScript::dialog(QStringLiteral("Lineup Changes")), [&](QWidget* dialog) {
        clickNamed(dialog, "visitor");
        pick(rowList(dialog, "player", 1), QStringLiteral("44 - Riv Bench Bat*"));
        pick(rowList(dialog, "position", 1), QStringLiteral("PinchHitter"));
        clickNamed(dialog, "ok");
    });
    // The same window as in the first step, but waited for under the new caption. If the panel
    // were not renamed, the script would stay at this step and not press Stop Game.
    script.then(UiScript::window("CurrentBatterDialog", QStringLiteral("44 - Riv Bench Bat")),
                [&](QWidget* panel) {
                    captionAfter = panel->windowTitle();
                    clickNamed(panel, "stopGame");
                });
    quitWithoutSaving(script);

    shellValues.gameActive = 1;
    scoreGameOnScreen(window, sound, desk, onScreen);

    // Reports the number of steps that did not run, which tells how far the script came.
    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QVERIFY(enabledWhileScoring);
    QVERIFY(!window.menu().isEnabled(Command::Substitutions));
    QCOMPARE(captionAfter, QStringLiteral("44 - Riv Bench Bat"));
    QCOMPARE(textOf(onScreen.visitorHistory.back().name), std::string("Riv Bench Bat"));
    QVERIFY(!window.commands().run(Command::Substitutions)); // nothing answers once it ended
}

// On screen: Add Player from the menu on a roster as full as a file can
// count tells the scorer so in a message box and adds nobody.
void LineupDialogsTest::addPlayerFromTheMenuToAFullRosterSaysSo() {
    TemporaryFolder folder;
    ProgramValues shellValues;
    MainWindow::Setup setup{shellValues, sound, folder.path() / "kvbopt.ini", QString()};
    MainWindow window(setup);
    window.show();
    ScoringDesk desk;
    GameDocument onScreen = gameReadyToStart();
    onScreen.fileName = folder.file("game.gam");
    // Fills the roster up to the limit with copies of one player and keeps the men already there.
    // The limit is 32767, the largest value a signed 16-bit count can hold, so one more player
    // could not be counted.
    onScreen.visitor.players.resize(static_cast<std::size_t>(kMaxRosterSize),
                                    makePlayer("Spare Arm", 44, PositionCode::Bench, 0));

    QString refusal;
    UiScript script;
    // No caption is given, so the panel is accepted whichever batter it names.
    script.then(UiScript::window("CurrentBatterDialog"),
                [&](QWidget*) { window.runCommand(Command::AddPlayer); });
    script.then(UiScript::dialog(QStringLiteral("Add Player")), [&](QWidget* dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "name"), QStringLiteral("One Too Many"));
        clickNamed(dialog, "visitor");
        clickNamed(dialog, "add");
    });
    // The refusal arrives after Add has been pressed: the dialog itself accepts the entry, and the
    // full roster is noticed afterwards.
    script.then(UiScript::messageBox(QStringLiteral("Roster Full")), [&](QWidget* box) {
        refusal = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    script.then(UiScript::window("CurrentBatterDialog"),
                [&](QWidget* panel) { clickNamed(panel, "stopGame"); });
    quitWithoutSaving(script);

    shellValues.gameActive = 1;
    scoreGameOnScreen(window, sound, desk, onScreen);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(refusal,
             QStringLiteral("The roster holds 32767 players, as many as a team file can count."));
    // The size is unchanged and the last man is still a filler, so the new player was neither
    // appended nor put in place of the last one.
    QCOMPARE(onScreen.visitor.players.size(), std::size_t(kMaxRosterSize));
    QCOMPARE(textOf(onScreen.visitor.players.back().name), std::string("Spare Arm"));
}

QTEST_MAIN(LineupDialogsTest)
#include "lineup_dialogs_test.moc"
