/*
 * Drives the roster, team and game dialogs through their own widgets, then checks both what they
 * show and what they store in the Team or GameDocument handed to them. Fields are found by object
 * name, filled and committed by clicks or key presses. Where a click brings up another modal
 * window, the handler for it is given to whenModal before the click, because the click does not
 * return until that window has been answered. Handlers nest when one window leads to the next. The
 * last test goes further: it saves through the main window and reads the file back with the
 * command line tool.
 */
#include "app/qt/main_window.h"
#include "data/team_file.h"
#include "kit/qt/dialog_services.h"
#include "kit/sound.h"
#include "support/command_run.h"
#include "support/modal_driver.h"
#include "support/sample_records.h"
#include "teams/game_header.h"
#include "teams/qt/game_dialog.h"
#include "teams/qt/roster_dialog.h"
#include "teams/qt/team_commands.h"
#include "teams/qt/team_dialog.h"

#include <nlohmann/json.hpp>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace {

// Stands in for the sound player and records the clips in the order they were asked for, so a test
// can check that one was played without making a noise.
class SilentSound : public Sound {
public:
    void playClip(SoundClip clip) override { clips.push_back(clip); }
    std::vector<SoundClip> clips;
};

// Finds a button among the direct and nested children by its exact text. The mnemonic ampersand
// belongs to that text, so an OK button is looked up as "&OK". The first match wins.
QAbstractButton* buttonWithText(QWidget* parent, const QString& text) {
    for (auto* button : parent->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    // Callers click the result without checking it, so the text they pass must be on the window.
    return nullptr;
}

// Closes the message box up now, keeping its caption and text.
QString answerBox(QWidget* modal, QMessageBox::StandardButton answer = QMessageBox::Ok) {
    // The cast gives null for a window of another class. Its title is then returned in place of
    // the message, so the caller's comparison fails with a text that tells which window came up,
    // and that window is left open.
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        return QStringLiteral("not a message box: ") + modal->windowTitle();
    }
    // Read before the click, since the click closes the box.
    const QString seen = box->windowTitle() + QStringLiteral(": ") + box->text();
    // The box must offer the button asked for: button() returns null for a standard button it does
    // not have.
    box->button(answer)->click();
    return seen;
}

// Fills the player fields by combo box row and commits nothing; that takes addPlayer, updatePlayer
// or Enter. The uniform row is not the number itself: row 0 is stored as -1, row 3 as 2 and row 22
// as 21. The batting order row does equal the order, with 0 for a player on the bench.
void fillPlayer(QWidget* dialog, const QString& name, int position, int uniformRow,
                int battingOrder) {
    child<QLineEdit>(dialog, "name")->setText(name);
    child<QComboBox>(dialog, "position")->setCurrentIndex(position);
    child<QComboBox>(dialog, "uniform")->setCurrentIndex(uniformRow);
    child<QComboBox>(dialog, "battingOrder")->setCurrentIndex(battingOrder);
}

// Gives the texts in display order, so a comparison checks the sorting and the number of rows as
// well.
QStringList rows(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

} // namespace

// QtTest runs the private slots as tests in the order they are declared, on one object of this
// class. Each test builds its own teams, games and dialogs.
class TeamDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void rosterBuiltWithAddAndUpdatePlayer();
    void enterCommitsTheShownPlayerWithoutACopy();
    void duplicatePlacesAreRefusedOneBoxEach();
    void rosterEditingIsRefusedOnceTheGameHasStarted();
    void newGameSetUpWithTwoTeamFilesAndStarted();
    void noPitcherInTheOrderAsksForADesignatedHitter();
    void numberFieldsTakeOnlyWhatTheyCanStore();
    void theExtraInningRuleIsShownAndStored();
    void aTeamMadeInTheDialogsIsSavedAsEntered();

private:
    // Shared by the tests and not cleared between them, so the clips add up over the run.
    SilentSound m_sound;
};

// Adds two players and updates one, checking that the lists, the position boxes and finally the
// team itself follow along.
void TeamDialogsTest::rosterBuiltWithAddAndUpdatePlayer() {
    Team team;
    TRosterDialog dialog(nullptr, team, m_sound);
    dialog.show();
    fillPlayer(&dialog, QStringLiteral("Lou Pell"), 6, 3, 0);
    child<QPushButton>(&dialog, "addPlayer")->click();
    fillPlayer(&dialog, QStringLiteral("Al Reyes"), 2, 0, 2);
    child<QPushButton>(&dialog, "addPlayer")->click();
    auto* roster = child<QListWidget>(&dialog, "roster");
    // The star marks Lou, whose batting order is 0. It goes once he is given a place in the order.
    QCOMPARE(rows(roster), (QStringList{QStringLiteral("Lou Pell*"), QStringLiteral("Al Reyes")}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("No Player Selected"));
    // A position box is checked for a player in the batting order: Al bats second and catches, so
    // box 2 is on, while Lou is still on the bench and box 6 stays off.
    QVERIFY(child<QCheckBox>(&dialog, "position2")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "position6")->isChecked());

    // Lou comes off the bench to lead off.
    roster->setCurrentRow(0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player 1 out of 2"));
    QCOMPARE(child<QLineEdit>(&dialog, "name")->text(), QStringLiteral("Lou Pell"));
    child<QComboBox>(&dialog, "battingOrder")->setCurrentIndex(1);
    child<QPushButton>(&dialog, "updatePlayer")->click();
    QCOMPARE(rows(roster), (QStringList{QStringLiteral("Lou Pell"), QStringLiteral("Al Reyes")}));
    // The lineup list goes by batting order, written with two digits, and holds both players now
    // that Lou bats first.
    QCOMPARE(rows(child<QListWidget>(&dialog, "lineup")),
             (QStringList{QStringLiteral("01, Lou Pell"), QStringLiteral("02, Al Reyes")}));
    QVERIFY(child<QCheckBox>(&dialog, "position6")->isChecked());

    // Clicking a box picks the position but does not mark it.
    child<QCheckBox>(&dialog, "position8")->click();
    QCOMPARE(child<QComboBox>(&dialog, "position")->currentIndex(), 8);
    QVERIFY(!child<QCheckBox>(&dialog, "position8")->isChecked());
    // The click left 8 in the combo box, so Lou's own position is put back before OK.
    child<QComboBox>(&dialog, "position")->setCurrentIndex(6);

    child<QPushButton>(&dialog, "ok")->click();
    QCOMPARE(dialog.result(), int(kResultOk));
    QCOMPARE(team.playerCount(), int16_t(2));
    // Counts players with a place in the batting order. Both have one here; in the last test one
    // of two sits on the bench and the count is 1.
    QCOMPARE(team.header.batterCount, int16_t(2));
    QCOMPARE(team.players[0].uniformNumber, int16_t(2));
    QCOMPARE(team.players[1].uniformNumber, int16_t(-1));
    QCOMPARE(team.players[1].position, PositionCode::Catcher);
}

// Checks that Enter updates the player who is selected, and adds a player only when the fields
// were cleared first.
void TeamDialogsTest::enterCommitsTheShownPlayerWithoutACopy() {
    Team team;
    team.addPlayer(makePlayer("Lou Pell", 7, PositionCode::ShortStop, 0));
    team.addPlayer(makePlayer("Al Reyes", 12, PositionCode::Catcher, 2));
    TRosterDialog dialog(nullptr, team, m_sound);
    dialog.show();
    auto* roster = child<QListWidget>(&dialog, "roster");
    auto* name = child<QLineEdit>(&dialog, "name");

    // Lou is moved to lead off and Enter is pressed, from the name and
    // again from the batting order: his row changes, no copy appears.
    roster->setCurrentRow(0);
    child<QComboBox>(&dialog, "battingOrder")->setCurrentIndex(1);
    // The line edit gets the focus before the key is sent, as it would have it when a user types
    // there.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(child<QComboBox>(&dialog, "battingOrder"), Qt::Key_Enter);
    QCOMPARE(rows(roster), (QStringList{QStringLiteral("Lou Pell"), QStringLiteral("Al Reyes")}));
    QCOMPARE(rows(child<QListWidget>(&dialog, "lineup")),
             (QStringList{QStringLiteral("01, Lou Pell"), QStringLiteral("02, Al Reyes")}));

    // Into empty fields Enter adds the new player, once.
    child<QCheckBox>(&dialog, "clearAll")->click();
    fillPlayer(&dialog, QStringLiteral("Bo Tate"), 8, 22, 3);
    // The second Enter comes while Bo is the player just added. The list must still have three
    // rows, not four.
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(rows(roster), (QStringList{QStringLiteral("Lou Pell"), QStringLiteral("Al Reyes"),
                                        QStringLiteral("Bo Tate")}));

    child<QPushButton>(&dialog, "ok")->click();
    QCOMPARE(dialog.result(), int(kResultOk));
    QCOMPARE(team.playerCount(), int16_t(3));
    QCOMPARE(team.players[0].battingOrder, int16_t(1));
    // Row 22 of the uniform list stands for number 21.
    QCOMPARE(team.players[2].uniformNumber, int16_t(21));
}

void TeamDialogsTest::duplicatePlacesAreRefusedOneBoxEach() {
    Team team;
    // Orders 2 and 3 are each given twice, so exactly two complaints are due; order 1 is held once
    // and brings none.
    for (const int order : {1, 2, 2, 3, 3}) {
        team.addPlayer(makePlayer("Player " + std::to_string(team.players.size()), 4,
                                  PositionCode::LeftField, order));
    }
    TRosterDialog dialog(nullptr, team, m_sound);
    dialog.show();
    QStringList seen;
    // The handler for the second box is set up before the first box is answered, because answering
    // the first lets the second one open. The first box is passed along because it is still up at
    // that moment. Each text is added after its own box is closed, which puts the complaint about
    // the 2nd place ahead of the 3rd.
    whenModal([&](QWidget* first) {
        whenModal([&](QWidget* second) { seen << answerBox(second); }, first);
        seen << answerBox(first);
    });
    child<QPushButton>(&dialog, "ok")->click();
    // Keeps the event loop running until both boxes have been answered, or fails after a time
    // limit.
    QTRY_COMPARE(seen.size(), 2);
    QCOMPARE(seen[0], QStringLiteral("Duplicate Batting Orders Assigned: Can't save lineup.  2nd "
                                     "position in batting order is duplicated."));
    QCOMPARE(seen[1], QStringLiteral("Duplicate Batting Orders Assigned: Can't save lineup.  3rd "
                                     "position in batting order is duplicated."));
    // A refused lineup must leave the dialog open for correction.
    QVERIFY(dialog.isVisible());
    QCOMPARE(team.players[2].battingOrder, int16_t(2)); // nothing taken over
}

void TeamDialogsTest::rosterEditingIsRefusedOnceTheGameHasStarted() {
    Team team = nineManTeam("Harbor Cats");
    // A full copy, so the comparison at the end covers the whole team and not just its roster
    // size.
    const Team before = team;
    TTeamDialog dialog(nullptr, team, false, m_sound);
    dialog.show();
    QString seen;
    whenModal([&](QWidget* modal) { seen = answerBox(modal); }, &dialog);
    child<QPushButton>(&dialog, "editRoster")->click();
    QCOMPARE(seen,
             QStringLiteral("Can't edit roster.: Can't edit rosters once a game has started.  "
                            "Use lineup change from the main menu to modify rosters in an "
                            "existing game."));
    QCOMPARE(team, before);
}

namespace {

// Answers the open-file dialog with `path`.
void chooseInFileDialog(QWidget* modal, const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    // A failed QVERIFY returns from the function it stands in, which is why this helper returns
    // void. The calling test itself runs on after such a failure.
    QVERIFY(dialog != nullptr);
    // Typed as a scorer types it, the whole path in the file name box.
    auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(fileName != nullptr);
    fileName->setText(QString::fromStdString(path));
    // accept is protected in QFileDialog and cannot be called directly; being a slot, it can be
    // invoked by name.
    QMetaObject::invokeMethod(dialog, "accept");
}

} // namespace

// Sets up a game from start to finish: a refused start, two team files chosen, the fields filled
// in, and then the start that fills the GameDocument.
void TeamDialogsTest::newGameSetUpWithTwoTeamFilesAndStarted() {
    TemporaryFolder folder;
    Team cats = nineManTeam("Harbor Cats");
    // The path is set in the team before writing, as the file name is one of the values kept with
    // it.
    cats.fileName = folder.file("cats.tem");
    QVERIFY(writeTeamFile(cats, cats.fileName));
    Team hawks = nineManTeam("River Hawks");
    hawks.fileName = folder.file("hawks.tem");
    QVERIFY(writeTeamFile(hawks, hawks.fileName));

    GameDocument game;
    ProgramValues values;
    TGameDialog dialog(nullptr, game, values, m_sound);
    dialog.show();
    QCOMPARE(child<QLineEdit>(&dialog, "field")->text(), QStringLiteral(" "));
    QCOMPARE(child<QLineEdit>(&dialog, "time")->text(), QStringLiteral("00:00"));

    // Start Game before any team is chosen is refused.
    QString refusal;
    whenModal([&](QWidget* modal) { refusal = answerBox(modal); }, &dialog);
    child<QPushButton>(&dialog, "startGame")->click();
    QCOMPARE(refusal, QStringLiteral("Team Not Selected: You must first select teams."));

    // One handler serves one window, so each of the two file dialogs gets its own just before the
    // click that opens it.
    whenModal([&](QWidget* modal) { chooseInFileDialog(modal, cats.fileName); }, &dialog);
    child<QPushButton>(&dialog, "selectHomeTeam")->click();
    whenModal([&](QWidget* modal) { chooseInFileDialog(modal, hawks.fileName); }, &dialog);
    child<QPushButton>(&dialog, "selectVisitingTeam")->click();
    QCOMPARE(child<QLabel>(&dialog, "homeSummary")->text(),
             QStringLiteral("Name: Harbor Cats\nCoach: Harbor Cats Coach\nManager: Harbor Cats "
                            "Manager\nBatters: 9"));
    // The year is typed here as a count from 1900: 126 stands for 2026.
    child<QLineEdit>(&dialog, "date")->setText(QStringLiteral("7/4/126"));
    child<QLineEdit>(&dialog, "time")->setText(QStringLiteral("19:05"));
    child<QLineEdit>(&dialog, "field")->setText(QStringLiteral("Elm Park"));
    child<QLineEdit>(&dialog, "umpire1")->setText(QStringLiteral("Ump One"));
    // One step up from the season shown for today. The expected value is worked out from the
    // clock: in 2026, (2026 - 1900) % 100 gives 26, and seasonUp is applied to that.
    child<QToolButton>(&dialog, "seasonUp")->click();

    child<QPushButton>(&dialog, "startGame")->click();
    QCOMPARE(dialog.result(), TGameDialog::kStartGame);
    QCOMPARE(textOf(game.info.fieldName), std::string("Elm Park"));
    QCOMPARE(textOf(game.info.umpires[0]), std::string("Ump One"));
    QCOMPARE(int(game.info.dateMonth), 7);
    // Today's season, one spin up: the edit shows and stores two digits.
    QCOMPARE(game.info.season,
             seasonUp(static_cast<int16_t>((QDate::currentDate().year() - 1900) % 100)));
    QCOMPARE(game.info.timeMinute, int16_t(5));
    QCOMPARE(textOf(game.info.homeTeamName), std::string("Harbor Cats"));
    QCOMPARE(game.home.pitcher, game.home.players[0]); // the pitcher leading off
    // One entry for each of the nine batters. The pitcher is among them, so he adds no tenth.
    QCOMPARE(game.visitorHistory.size(), std::size_t(9));
    // Left alone, the rule stays the default every older game file means.
    QVERIFY(game.rules.isDefault());
    QVERIFY(std::find(m_sound.clips.begin(), m_sound.clips.end(), SoundClip::StartGame) !=
            m_sound.clips.end());
}

// Opens three dialogs in turn on the same game, each starting from the rules the one before it
// stored. They are never shown, as setting values and clicking buttons works on hidden widgets
// too.
void TeamDialogsTest::theExtraInningRuleIsShownAndStored() {
    GameDocument game = gameReadyToStart();
    game.isNew = 0;
    game.rules.placed = PlacedRunners::OnSecond;
    ProgramValues values;
    {
        TGameDialog dialog(nullptr, game, values, m_sound);
        auto* innings = child<QSpinBox>(&dialog, "innings");
        auto* placed = child<QComboBox>(&dialog, "placedRunners");
        auto* from = child<QSpinBox>(&dialog, "placedFrom");
        // Nine innings, the runner on second from the 10th.
        QCOMPARE(innings->value(), 9);
        QCOMPARE(placed->currentText(), QStringLiteral("Runner on second"));
        QCOMPARE(from->value(), 10);
        // A shorter game moves the first placed inning with it.
        innings->setValue(7);
        // The first placed inning follows the last regular one: 9 + 1 = 10 before, 7 + 1 = 8 now.
        QCOMPARE(from->value(), 8);
        child<QPushButton>(&dialog, "ok")->click();
        QCOMPARE(dialog.result(), int(kResultOk));
    }
    // The edit showed 8, yet 0 is stored: a first placed inning that simply follows the regular
    // innings is kept as 0 and not as a number.
    QCOMPARE(game.rules, (GameRules{7, PlacedRunners::OnSecond, 0}));
    {
        TGameDialog dialog(nullptr, game, values, m_sound);
        QCOMPARE(child<QSpinBox>(&dialog, "innings")->value(), 7);
        child<QComboBox>(&dialog, "placedRunners")->setCurrentIndex(2);
        // With seven innings the following one would be 8, so 11 is a choice of its own and is
        // stored as it is.
        child<QSpinBox>(&dialog, "placedFrom")->setValue(11);
        child<QPushButton>(&dialog, "ok")->click();
    }
    QCOMPARE(game.rules, (GameRules{7, PlacedRunners::OnFirstAndSecond, 11}));
    {
        // No rule: the first placed inning is not offered.
        TGameDialog dialog(nullptr, game, values, m_sound);
        // Row 0 turns the rule off. With nine innings set again, the rules must count as default,
        // although the previous dialog had stored 11.
        child<QComboBox>(&dialog, "placedRunners")->setCurrentIndex(0);
        QVERIFY(!child<QSpinBox>(&dialog, "placedFrom")->isEnabled());
        child<QSpinBox>(&dialog, "innings")->setValue(9);
        child<QPushButton>(&dialog, "ok")->click();
    }
    QVERIFY(game.rules.isDefault());
}

// Checks the date, time and season fields: what they show, what they let in, and that a refusal
// stores nothing.
void TeamDialogsTest::numberFieldsTakeOnlyWhatTheyCanStore() {
    // A new game shows today with its four-digit year.
    {
        GameDocument fresh;
        ProgramValues values;
        TGameDialog dialog(nullptr, fresh, values, m_sound);
        const QDate today = QDate::currentDate();
        QCOMPARE(child<QLineEdit>(&dialog, "date")->text(),
                 QStringLiteral("%1/%2/%3").arg(today.month()).arg(today.day()).arg(today.year()));
    }

    GameDocument game = gameReadyToStart(); // read from a file: both teams chosen
    // With isNew at 0 the dialog shows the date stored in the game, where the fresh game above
    // showed today's.
    game.isNew = 0;
    game.info.dateMonth = 6;
    game.info.dateDay = 15;
    // Years are kept from 1900, so 98 is shown as 1998.
    game.info.dateYear = 98;
    game.info.timeHour = 0;
    game.info.season = 98;
    const GameInfo before = game.info;
    ProgramValues values;
    TGameDialog dialog(nullptr, game, values, m_sound);
    dialog.show();
    auto* date = child<QLineEdit>(&dialog, "date");
    auto* time = child<QLineEdit>(&dialog, "time");
    auto* season = child<QLineEdit>(&dialog, "season");
    QCOMPARE(date->text(), QStringLiteral("6/15/1998"));

    // Letters do not get in; what is left cannot be read and is refused,
    // naming the field, with nothing stored.
    const auto typeAndOk = [&](QLineEdit* edit, const QString& typed) {
        edit->clear();
        QTest::keyClicks(edit, typed);
        const QString shown = edit->text();
        QString refusal;
        whenModal([&](QWidget* modal) { refusal = answerBox(modal); }, &dialog);
        child<QPushButton>(&dialog, "ok")->click();
        return shown + QStringLiteral(" | ") + refusal.section(QLatin1Char(':'), 0, 0);
    };
    QCOMPARE(typeAndOk(time, QStringLiteral("7pm")), QStringLiteral("7 | Time Not Read"));
    // Each field is made readable again before the next is tried; otherwise the refusal could be
    // about the earlier one.
    time->setText(QStringLiteral("19:05"));
    QCOMPARE(typeAndOk(season, QStringLiteral("ab")), QStringLiteral(" | Season Not Read"));
    season->setText(QStringLiteral("26"));
    // Of "next tuesday" only the blank between the words gets in, which accounts for the two
    // spaces ahead of the bar.
    QCOMPARE(typeAndOk(date, QStringLiteral("next tuesday")), QStringLiteral("  | Date Not Read"));
    // By now the time and season edits hold readable values, and still neither has reached the
    // game: one unreadable field holds back the others.
    QCOMPARE(game.info, before); // the date kept only its blank
    QVERIFY(dialog.isVisible());

    // A four-digit year is taken and kept as years since 1900.
    date->setText(QStringLiteral("7/4/2026"));
    child<QPushButton>(&dialog, "ok")->click();
    QCOMPARE(dialog.result(), int(kResultOk));
    // 2026 - 1900 = 126, while the season keeps the two digits that were typed.
    QCOMPARE(game.info.dateYear, int16_t(126));
    QCOMPARE(int(game.info.dateMonth), 7);
    QCOMPARE(game.info.timeHour, int16_t(19));
    QCOMPARE(game.info.season, int16_t(26));
}

// Starts a game in which one team's batting order has no pitcher, which leads through a question
// and a list of pitchers before the game begins.
void TeamDialogsTest::noPitcherInTheOrderAsksForADesignatedHitter() {
    TemporaryFolder folder;
    Team cats = nineManTeam("Harbor Cats");
    cats.fileName = folder.file("cats.tem");
    QVERIFY(writeTeamFile(cats, cats.fileName));
    Team hawks = nineManTeam("River Hawks");
    hawks.players[0].position = PositionCode::ShortField; // no pitcher bats
    hawks.fileName = folder.file("hawks.tem");
    QVERIFY(writeTeamFile(hawks, hawks.fileName));

    GameDocument game;
    ProgramValues values;
    TGameDialog dialog(nullptr, game, values, m_sound);
    dialog.show();
    whenModal([&](QWidget* modal) { chooseInFileDialog(modal, cats.fileName); }, &dialog);
    child<QPushButton>(&dialog, "selectHomeTeam")->click();
    whenModal([&](QWidget* modal) { chooseInFileDialog(modal, hawks.fileName); }, &dialog);
    child<QPushButton>(&dialog, "selectVisitingTeam")->click();

    QString question;
    QStringList pitchers;
    // Two windows follow each other here. The outer handler gets the question and, before
    // answering Yes, sets up the inner one for the pitcher list that the answer brings up.
    whenModal(
        [&](QWidget* modal) {
            whenModal(
                [&](QWidget* select) {
                    auto* list = child<QListWidget>(select, "pitchers");
                    // Copied while the list is open, since its widgets may be gone by the time the
                    // test compares.
                    pitchers = rows(list);
                    list->setCurrentRow(0);
                    buttonWithText(select, QStringLiteral("&OK"))->click();
                },
                modal);
            question = answerBox(modal, QMessageBox::Yes);
        },
        &dialog);
    child<QPushButton>(&dialog, "startGame")->click();
    QCOMPARE(question,
             QStringLiteral("No Pitcher In Linuep: River Hawks using Designated Hitter?"));
    QCOMPARE(pitchers, QStringList{QStringLiteral("00, Riv Reliever")});
    QCOMPARE(dialog.result(), TGameDialog::kStartGame);
    QCOMPARE(game.visitor.usesDesignatedHitter, int16_t(1));
    QCOMPARE(textOf(game.visitor.pitcher.name), std::string("Riv Reliever"));
    // Nine batters and the pitcher, who does not bat, make ten entries, with the pitcher last.
    QCOMPARE(game.visitorHistory.size(), std::size_t(10));
    QCOMPARE(game.visitorHistory.back(), game.visitor.pitcher);
}

// Enters a team from the New Team command to the saved file, with the handlers for the team,
// roster and save dialogs nested in the order the windows appear.
void TeamDialogsTest::aTeamMadeInTheDialogsIsSavedAsEntered() {
    TemporaryFolder folder;
    ProgramValues values;
    // The options file is placed in the test's own folder, away from a user's settings.
    MainWindow window(MainWindow::Setup{values, m_sound, folder.path() / "kvbopt.ini", QString()});
    // Has to come before runCommand, which reaches the team dialog through these connections.
    connectTeamAndGameCommands(window, m_sound);
    const std::string saved = folder.file("hawks"); // typed without an extension

    // No window is passed here, as no dialog is open before the command runs.
    whenModal([&](QWidget* team) {
        child<QLineEdit>(team, "teamName")->setText(QStringLiteral("River Hawks"));
        child<QLineEdit>(team, "coach")->setText(QStringLiteral("Sam Coach"));
        child<QLineEdit>(team, "manager")->setText(QStringLiteral("Jos\u00e9 Manager"));
        whenModal(
            [&](QWidget* roster) {
                fillPlayer(roster, QStringLiteral("Lou Pell"), 6, 3, 1);
                child<QPushButton>(roster, "addPlayer")->click();
                fillPlayer(roster, QStringLiteral("Sal Ortiz"), 1, 0, 0);
                child<QPushButton>(roster, "addPlayer")->click();
                // Set up before the two OK clicks below, which close the roster and then the team
                // dialog and so lead to the save dialog. It is given the team dialog, not the
                // roster, which will be closed by then.
                whenModal(
                    [&](QWidget* save) {
                        // If this fails, it leaves only the handler, and the file dialog stays
                        // unanswered.
                        QCOMPARE(save->windowTitle(), QStringLiteral("Save Team As..."));
                        chooseInFileDialog(save, saved);
                    },
                    team);
                child<QPushButton>(roster, "ok")->click();
                buttonWithText(team, QStringLiteral("&OK"))->click();
            },
            team);
        child<QPushButton>(team, "editRoster")->click();
    });
    window.runCommand(Command::NewTeam);

    // A separate program reads the file, so the check rests on what was written and not on objects
    // still in memory. The .tem added here is the extension that saving must have supplied.
    const auto run =
        runCommand(std::string(KVBTOOL) + " dump " + saved + ".tem", folder.file("stderr.txt"));
    QCOMPARE(run.status, 0);
    const auto team = nlohmann::json::parse(run.out);
    QCOMPARE(team["fileName"].get<std::string>(), saved + ".tem");
    // Both sides are parsed and written out again, which sorts the keys, so their order and the
    // spacing of the literal do not matter. batterCount is 1 because Sal Ortiz was entered with
    // order 0.
    QCOMPARE(team["header"].dump(),
             nlohmann::json::parse(R"({"name":"River Hawks","coach":"Sam Coach",
                 "manager":"José Manager","reserved75":0,"batterCount":1,"reserved79":9})")
                 .dump());
    // The order of the players does matter, as arrays are not sorted: they must stand as they were
    // added. Uniform rows 3 and 0 come back as 2 and -1.
    QCOMPARE(team["players"].dump(), nlohmann::json::parse(R"([
                 {"name":"Lou Pell","uniformNumber":2,"position":6,"battingOrder":1,
                  "entryInning":0,"entryTop":1},
                 {"name":"Sal Ortiz","uniformNumber":-1,"position":1,"battingOrder":0,
                  "entryInning":0,"entryTop":1}])")
                                         .dump());
}

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TeamDialogsTest)
#include "team_dialogs_test.moc"
