/*
 * Drives the statistics window as a user would, pressing named buttons, picking list entries and
 * answering dialogs, then checks the tables, files and window state that result. The dialog tests
 * build a small StatsContext in memory and hand it to a TStatsDialog, which sorts and rescales the
 * rows in that same context, so the tests read results back from it. The last two tests run the
 * menu command in a real main window instead. A modal dialog blocks its caller, so a handler must
 * be waiting with whenModal before the click or command that opens it, and chains of dialogs nest
 * their handlers in the same way.
 */
#include "app/qt/main_window.h"
#include "data/game_file.h"
#include "flow/qt/desktop_scoring.h"
#include "kit/sound.h"
#include "printing/qt/print_service.h"
#include "stats/accumulate.h"
#include "stats/qt/statistics_command.h"
#include "stats/qt/stats_dialog.h"
#include "stats/qt/stats_view.h"
#include "stats/selection_fixture.h"
#include "stats/stats_export.h"
#include "stats/stats_rows.h"
#include "stats/stats_sort.h"
#include "stats_ui_support.h"
#include "support/file_size_limit.h"

#include <fstream>
#include <sstream>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

namespace {

// A small season as accumulation leaves it: totals last, ratios worked out.
StatsContext season() {
    // The averages come out as .333, .500, .750 and 0, and the pitchers have 27, 0, 9 and 3 outs
    // with 3, 1, 2 and 5 earned runs. The expected orders and ERAs in the tests below all follow
    // from these figures, so a change here means working them out again.
    StatsContext context;
    setText(context.teamName, "Harbor Cats");
    context.batting = {batter("Ann Lee", 1, 3), batter("Bea Cruz", 2, 4), batter("Cal Wynn", 3, 4),
                       batter("Dot Fay", 0, 2)};
    context.pitching = {pitcher("Ike Lund", 3, 27), pitcher("Jo Pratt", 1, 0),
                        pitcher("Kit Bane", 2, 9), pitcher("Lu Finn", 5, 3)};
    reindexRows(context);
    finishStatistics(context);
    return context;
}

// The small season with `benchPlayers` more batters, hitless, ahead of the
// others: a table longer than the window.
StatsContext seasonWithBench(int benchPlayers) {
    // The extra rows go in front after the totals are made, so the TEAM TOTALS row stays last.
    // With no hits and no at bats they leave its sums right without finishing the statistics
    // again, but they shift every other row, hence the new indexing.
    StatsContext context = season();
    for (int i = 0; i < benchPlayers; ++i) {
        context.batting.insert(context.batting.begin(), batter("Bench " + std::to_string(i), 0, 0));
    }
    reindexRows(context);
    return context;
}

// The auto parameter lets one function serve batting and pitching rows, which are different types
// that both have a name.
QStringList namesOf(const auto& rows) {
    QStringList names;
    for (const auto& row : rows) {
        names << QString::fromStdString(textOf(row.name));
    }
    return names;
}

// A text that is not in the list fails the test, but QVERIFY2 returns only from this helper and
// the caller runs on. Setting the index signals a change only if it differs from the current one,
// so choosing the entry already shown does nothing.
void chooseText(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
}

// Types the whole path into the file dialog's name box and accepts it.
void typeFileName(QWidget* modal, const QString& path) {
    // The name box is found by the object name it has in Qt's own file dialog, so this works only
    // when that dialog is used and not the platform's native one. accept() is protected in
    // QFileDialog, which is why it is called by name through the meta-object.
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Stats As..."));
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

// Binary mode keeps each "\r\n" as it was written, which the export comparisons rely on. A file
// that cannot be opened reads as an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace

// Qt Test runs each private slot as one test, in the order declared. Each test builds its own
// context, and declares it before the dialog so that it outlives the window working on it.
class StatsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnBattingSortedByBattingAverage();
    void sortByEraPutsAPitcherWithoutOutsFirst();
    void switchingTablesKeepsEachSortByChoiceWithoutSorting();
    void inningsPerGameScalesEveryEra();
    void exportAppendsTwiceThenOverwrites();
    void printAndOkCloseWithTheirResults();
    void unreadGamesAreNamedUnderTheTables();
    void theScrollRangeFitsTheWholeTable();
    void theWindowOpensLargeEnoughForItsTable();
    void headingRowsStayInViewAndANewSortShowsTheTop();
    void readingManyGamesShowsProgressThatCanBeCancelled();
    void theMenuCommandChoosesGamesShowsTheTablesAndPrints();
    void whileAGameIsScoredItIsSavedAndAClubPicked();

private:
    // Passed to every TStatsDialog that a test builds itself; the menu command tests use the print
    // service of their main window.
    PrintService m_printer{[](QWidget*, const QString&) { return QString(); }};
};

// Building the dialog is enough to sort the table: nothing is shown or chosen first. The order is
// by falling average, 3 of 4, 2 of 4, 1 of 3, 0 of 2, with the totals row kept last although its
// average would place it among the players.
void StatsWindowTest::opensOnBattingSortedByBattingAverage() {
    StatsContext context = season();
    TStatsDialog dialog(nullptr, context, m_printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistics"));
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("batting"))->isChecked());
    QCOMPARE(dialog.sortBy()->currentText(), QStringLiteral("Batting Avg"));
    QCOMPARE(dialog.sortBy()->count(), 22);
    QCOMPARE(dialog.inningsPerGame()->currentText(), QStringLiteral("9"));
    QCOMPARE(namesOf(context.batting),
             texts({"Cal Wynn", "Bea Cruz", "Ann Lee", "Dot Fay", "TEAM TOTALS"}));
    QCOMPARE(context.inningsPerGame, int16_t{9});
}

void StatsWindowTest::sortByEraPutsAPitcherWithoutOutsFirst() {
    StatsContext context = season();
    TStatsDialog dialog(nullptr, context, m_printer);
    press(&dialog, "pitching");
    QCOMPARE(context.showBatting, int16_t{0});
    QCOMPARE(dialog.sortBy()->count(), 24);
    QCOMPARE(dialog.sortBy()->currentText(), QStringLiteral("ERA"));
    // Sorted by ERA from the start: Jo Pratt has no out, ERA 0, lowest of all.
    QCOMPARE(namesOf(context.pitching),
             texts({"Jo Pratt", "Ike Lund", "Kit Bane", "Lu Finn", "TEAM TOTALS"}));
    // Innings sort from most to fewest, 27, 9, 3 and 0 outs, while ERA sorts from lowest up. Going
    // through another order and back shows that choosing ERA really sorts again.
    chooseText(dialog.sortBy(), QStringLiteral("Innings Pitched"));
    QCOMPARE(namesOf(context.pitching),
             texts({"Ike Lund", "Kit Bane", "Lu Finn", "Jo Pratt", "TEAM TOTALS"}));
    chooseText(dialog.sortBy(), QStringLiteral("ERA"));
    QCOMPARE(namesOf(context.pitching),
             texts({"Jo Pratt", "Ike Lund", "Kit Bane", "Lu Finn", "TEAM TOTALS"}));
}

void StatsWindowTest::switchingTablesKeepsEachSortByChoiceWithoutSorting() {
    StatsContext context = season();
    TStatsDialog dialog(nullptr, context, m_printer);
    // Cal Wynn and Bea Cruz tie at 4 at bats, and the expected order has them as the batting
    // average sort left them.
    chooseText(dialog.sortBy(), QStringLiteral("At Bats"));
    QCOMPARE(namesOf(context.batting),
             texts({"Cal Wynn", "Bea Cruz", "Ann Lee", "Dot Fay", "TEAM TOTALS"}));
    press(&dialog, "pitching");
    chooseText(dialog.sortBy(), QStringLiteral("Earned Runs"));
    // Rows moved behind the window's back stay where they are when the
    // batting table comes back: it is not sorted again.
    std::swap(context.batting[0], context.batting[1]);
    press(&dialog, "batting");
    QCOMPARE(dialog.sortBy()->currentText(), QStringLiteral("At Bats"));
    QCOMPARE(namesOf(context.batting),
             texts({"Bea Cruz", "Cal Wynn", "Ann Lee", "Dot Fay", "TEAM TOTALS"}));
    press(&dialog, "batting"); // already shown: nothing changes
    QCOMPARE(dialog.sortBy()->currentText(), QStringLiteral("At Bats"));
    // Alt+P reaches "&Pitching" before "&Print", which share the key.
    dialog.show();
    // Qt delivers a shortcut only to the active window, so the key press has to wait for
    // activation.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
    // Print closes the dialog, so a window still visible shows that the key did not reach that
    // button.
    QVERIFY(dialog.isVisible());
    QCOMPARE(context.showBatting, int16_t{0});
    QCOMPARE(dialog.sortBy()->currentText(), QStringLiteral("Earned Runs"));
    // The Earned Runs choice made before the switch to batting is back, with the rows still in its
    // order: 1, 2, 3 and 5 runs.
    QCOMPARE(namesOf(context.pitching),
             texts({"Jo Pratt", "Kit Bane", "Ike Lund", "Lu Finn", "TEAM TOTALS"}));
}

void StatsWindowTest::inningsPerGameScalesEveryEra() {
    StatsContext context = season();
    TStatsDialog dialog(nullptr, context, m_printer);
    // Looks the pitcher up by name at each call, so the checks do not depend on where sorting has
    // put the row.
    const auto era = [&context](const char* name) {
        return context.pitching[static_cast<std::size_t>(findPitching(context, name))].ERA;
    };
    QCOMPARE(era("Ike Lund"), 3.0f); // 3 earned runs in 9 innings
    chooseText(dialog.inningsPerGame(), QStringLiteral("7"));
    QCOMPARE(context.inningsPerGame, int16_t{7});
    QCOMPARE(era("Ike Lund"), static_cast<float>(3 * 7 / 9.0));
    QCOMPARE(era("Jo Pratt"), 0.0f);
    QCOMPARE(era("Lu Finn"), 35.0f); // 5 earned runs in 1 inning
    // The totals row is scaled from its own sums: 3 + 1 + 2 + 5 = 11 runs over 39 outs, or 13
    // innings. Jo Pratt's run counts here although his own ERA is 0.
    QCOMPARE(era("TEAM TOTALS"), static_cast<float>(11 * 7 / 13.0));
    // Going back to 9 must give 5 * 9 / 1 = 45 again, so no change of length may build on an
    // already scaled value.
    chooseText(dialog.inningsPerGame(), QStringLiteral("9"));
    QCOMPARE(era("Lu Finn"), 45.0f);
}

void StatsWindowTest::exportAppendsTwiceThenOverwrites() {
    TemporaryFolder folder;
    // The name is typed without an extension, and the file is expected with ".txt" added.
    const QString typed = QString::fromStdString(folder.file("season"));
    const std::string written = folder.file("season.txt");
    StatsContext context = season();
    TStatsDialog dialog(nullptr, context, m_printer);
    dialog.show();
    const std::string batting = exportText(context);
    QStringList asked;
    // Runs one export, giving one answer to each message box expected, in order. Each handler is
    // set before the step that lets the next box open, and press() returns only when the whole
    // export is over, so the file can be checked straight afterwards.
    const auto exportWith = [&](std::vector<QMessageBox::StandardButton> answers) {
        whenModal(
            [&, answers](QWidget* files) {
                if (!answers.empty()) {
                    whenModal(
                        [&, answers](QWidget* first) {
                            if (answers.size() > 1) {
                                whenModal(
                                    [&, answers](QWidget* second) {
                                        asked << answerBox(second, answers[1]);
                                    },
                                    &dialog);
                            }
                            asked << answerBox(first, answers[0]);
                        },
                        &dialog);
                }
                typeFileName(files, typed);
            },
            &dialog);
        press(&dialog, "export");
    };
    exportWith({});
    QCOMPARE(contents(written), batting);
    QVERIFY(asked.isEmpty());
    exportWith({QMessageBox::Yes});
    QCOMPARE(contents(written), batting + "\r\n" + batting);
    press(&dialog, "pitching");
    // exportText follows the table being shown, so this text has to be taken after the switch to
    // pitching.
    const std::string pitching = exportText(context);
    exportWith({QMessageBox::Yes});
    QCOMPARE(contents(written), batting + "\r\n" + batting + "\r\n" + pitching);
    // No to appending leads to a second question, whether to overwrite. Yes there replaces the
    // three tables already in the file with one; No to both, as in the next export, leaves the
    // file alone.
    exportWith({QMessageBox::No, QMessageBox::Yes});
    QCOMPARE(contents(written), pitching);
    exportWith({QMessageBox::No, QMessageBox::No});
    QCOMPARE(contents(written), pitching);
    const QString path = QString::fromStdString(written);
    const QString append = path + QStringLiteral(": This file already exists.  Would you like to "
                                                 "append to it?");
    const QString overwrite = path + QStringLiteral(": Overwrite Existing File?");
    // Six questions from five exports: none while the file did not exist, one for each of the two
    // appends, and two for each export that refused to append.
    QCOMPARE(asked, (QStringList{append, append, append, overwrite, append, overwrite}));

    // A disk full part-way through the append (a limit on the size of the
    // files this process writes, a little above the file's): the export says
    // so and the file keeps what it held.
    asked.clear();
    {
        // Leaves room for 16 more bytes, fewer than the separator and table need, so the write
        // starts and then fails. The Ok answers the error message, and the block confines the
        // limit to this one export.
        FileSizeLimit limit(pitching.size() + 16);
        exportWith({QMessageBox::Yes, QMessageBox::Ok});
    }
    QCOMPARE(contents(written), pitching);
    QCOMPARE(asked, (QStringList{append, QStringLiteral("Export: The statistics could not be "
                                                        "written to ") +
                                             path + QLatin1Char('.')}));
}

void StatsWindowTest::printAndOkCloseWithTheirResults() {
    StatsContext context = season();
    TStatsDialog dialog(nullptr, context, m_printer);
    // The same dialog object is run several times in this test, and each exec() must return the
    // result of the button that closed it that time.
    whenModal([](QWidget* shown) { press(shown, "print"); });
    QCOMPARE(dialog.exec(), TStatsDialog::kPrintResult);
    whenModal([](QWidget* shown) { press(shown, "ok"); });
    QCOMPARE(dialog.exec(), 1);
    // Setup opens the print service's printer choice and comes back.
    QString setup;
    // Three steps in a row: press Setup, dismiss the printer choice, then press OK in the
    // statistics window. The last handler is set after reject(), when the printer choice is closed
    // and the statistics window is the modal one again. The result 1 then comes from OK, so Setup
    // itself did not end the dialog.
    whenModal([&setup, &dialog](QWidget* shown) {
        whenModal(
            [&setup](QWidget* printers) {
                setup = printers->windowTitle();
                qobject_cast<QDialog*>(printers)->reject();
                whenModal([](QWidget* again) { press(again, "ok"); });
            },
            &dialog);
        press(shown, "setup");
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(setup, QStringLiteral("Select Printer"));
}

void StatsWindowTest::unreadGamesAreNamedUnderTheTables() {
    StatsContext context = season();
    {
        TStatsDialog dialog(nullptr, context, m_printer);
        // The dialogs in this test are never shown, so isVisible() would be false in both cases.
        // isHidden() tells whether the label itself is switched off.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("unreadGames"))->isHidden());
    }
    context.unreadFiles = {"/games/rained.gam", "/games/torn.gam"};
    TStatsDialog dialog(nullptr, context, m_printer);
    auto* unread = dialog.findChild<QLabel*>(QStringLiteral("unreadGames"));
    QVERIFY(!unread->isHidden());
    QCOMPARE(unread->text(), QStringLiteral("Not in the tables, could not be read: "
                                            "/games/rained.gam, /games/torn.gam"));
}

void StatsWindowTest::theScrollRangeFitsTheWholeTable() {
    StatsContext context = seasonWithBench(40);
    TStatsDialog dialog(nullptr, context, m_printer);
    dialog.show();
    TStatsView* view = dialog.view();
    const QImage table = view->picture();
    // Scroll maximum plus visible size equals the table size only when the table is at least as
    // large as the viewport in that direction. The 40 extra batters see to the height.
    QCOMPARE(view->horizontalScrollBar()->maximum() + view->viewport()->width(), table.width());
    QCOMPARE(view->verticalScrollBar()->maximum() + view->viewport()->height(), table.height());
    press(&dialog, "pitching");
    // The picture follows the table shown: five pitching rows against 45 batting rows. A table
    // this short may fit entirely, so the expected range is held at 0 instead of going negative.
    QVERIFY(view->picture().height() < table.height());
    QCOMPARE(view->verticalScrollBar()->maximum(),
             std::max(0, view->picture().height() - view->viewport()->height()));
}

void StatsWindowTest::theWindowOpensLargeEnoughForItsTable() {
    StatsContext context = season();
    TStatsDialog dialog(nullptr, context, m_printer);
    dialog.show();
    const QImage table = dialog.view()->picture();
    const QRect screen = dialog.screen()->availableGeometry();
    // The whole table, or as much of it as the screen has room for.
    QVERIFY2(dialog.view()->viewport()->width() >= std::min(table.width(), screen.width() * 8 / 10),
             qPrintable(QStringLiteral("%1 of %2 on a screen of %3")
                            .arg(dialog.view()->viewport()->width())
                            .arg(table.width())
                            .arg(screen.width())));
    // Five rows are short enough to be required in full, without the allowance for the screen that
    // the width gets.
    QVERIFY(dialog.view()->viewport()->height() >= table.height());
    // frameGeometry() includes the title bar and borders, so the window must fit the screen with
    // its decorations.
    QVERIFY(dialog.frameGeometry().width() <= screen.width());
    QVERIFY(dialog.frameGeometry().height() <= screen.height());
}

void StatsWindowTest::headingRowsStayInViewAndANewSortShowsTheTop() {
    StatsContext context = seasonWithBench(60);
    TStatsDialog dialog(nullptr, context, m_printer);
    dialog.show();
    TStatsView* view = dialog.view();
    QScrollBar* rows = view->verticalScrollBar();
    QVERIFY(rows->maximum() > 0);
    const int heading = view->headingHeight();
    QVERIFY(heading > 40);
    // Takes the strip at the top of what the viewport paints, whatever the scroll position, so
    // equal images mean the heading did not move.
    const auto headingShown = [view, heading] {
        return view->viewport()->grab().toImage().copy(0, 0, view->viewport()->width(), heading);
    };
    const QImage atTop = headingShown();
    rows->setValue(rows->maximum());
    QApplication::processEvents();
    QCOMPARE(headingShown(), atTop);
    // The rows under the heading did move.
    const QImage below = view->viewport()->grab().toImage();
    // The full picture holds the unscrolled rows at this height. If the viewport still matched it
    // there, the comparison of headings would prove nothing.
    QVERIFY(below.copy(0, heading, below.width(), 40) !=
            view->picture().copy(0, heading, below.width(), 40));

    chooseText(dialog.sortBy(), QStringLiteral("Home Runs"));
    QCOMPARE(rows->value(), 0);
    // Scrolls down again, since otherwise the position would already be 0 and the check after the
    // switch could not fail.
    rows->setValue(rows->maximum());
    press(&dialog, "pitching");
    QCOMPARE(rows->value(), 0);
}

void StatsWindowTest::readingManyGamesShowsProgressThatCanBeCancelled() {
    TemporaryFolder folder;
    writeGame(folder.path() / "game.gam", "River Hawks", "Harbor Cats");
    StatsContext context;
    setText(context.teamName, "Harbor Cats");
    // One file listed 3000 times is enough: the expected count of 3000 shows that repeated paths
    // are kept.
    for (int i = 0; i < 3000; ++i) {
        AddGameFile(context, folder.file("game.gam"));
    }
    QString shown;
    whenModal([&shown](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (progress != nullptr) {
            shown = progress->labelText();
            progress->cancel();
        }
    });
    QVERIFY(!accumulateWithProgress(nullptr, context, 0));
    // Only the end of the label is compared, because the number of games read by the time of the
    // cancel varies. If some other dialog had come up, the text would be empty and this would
    // fail.
    QVERIFY2(shown.endsWith(QStringLiteral(" of 3000 games read")), qPrintable(shown));

    StatsContext few;
    setText(few.teamName, "Harbor Cats");
    AddGameFile(few, folder.file("game.gam"));
    // A run that finishes returns true, where the cancelled one returned false, and leaves the
    // totals row in place at the end.
    QVERIFY(accumulateWithProgress(nullptr, few));
    QCOMPARE(textOf(few.batting.back().name), std::string("TEAM TOTALS"));
}

namespace {

// Lets the main window run without playing anything.
class Silence : public Sound {
public:
    void playClip(SoundClip) override {}
};

// The main window with the Statistics command connected, started in
// `folder`, printing to `pdf`.
struct StatisticsDesk {
    StatisticsDesk(const TemporaryFolder& folder, const std::string& pdf)
        : window([&] {
              MainWindow::Setup setup{values, sound, folder.path() / "kvbopt.ini", QString()};
              // The path is captured by value because the chooser is called long after the
              // constructor's arguments are gone.
              setup.pdfChooser = [pdf](QWidget*, const QString&) {
                  return QString::fromStdString(pdf);
              };
              return setup;
          }()) {
        // The working directory belongs to the whole process, so it is changed only around
        // connecting the command and then put back. Commands run later no longer have the folder
        // as their current directory.
        const auto started = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        connectStatisticsCommand(window, window.printService(), desk);
        std::filesystem::current_path(started);
    }

    // The order of these members matters: the window is built from values and sound, so both must
    // be declared before it.
    ProgramValues values;
    Silence sound;
    MainWindow window;
    ScoringDesk desk;
};

} // namespace

void StatsWindowTest::theMenuCommandChoosesGamesShowsTheTablesAndPrints() {
    TemporaryFolder folder;
    writeGame(folder.path() / "game1.gam", "River Hawks", "Harbor Cats");
    // The club analyzed is named second in one game and first in the other, so it is found on
    // either side.
    writeGame(folder.path() / "game2.gam", "Harbor Cats", "River Hawks");
    const std::string pdf = folder.file("stats.pdf");
    StatisticsDesk desk(folder, pdf);
    QStringList seen;
    whenModal([&](QWidget* select) {
        seen << select->windowTitle();
        press(select, "selectAll");
        auto* clubs = select->findChild<QComboBox*>(QStringLiteral("clubs"));
        clubs->setCurrentIndex(clubs->findText(QStringLiteral("Harbor Cats")));
        // Set before OK is pressed, because OK is what brings up the statistics window.
        whenModal(
            [&](QWidget* statistics) {
                seen << statistics->windowTitle();
                press(statistics, "print");
            },
            select);
        press(select, "ok");
    });
    // Returns only after both dialogs are closed and the printing is done, so the titles and the
    // PDF can be checked at once.
    desk.window.runCommand(Command::TeamAndPlayerStats);
    QCOMPARE(seen, texts({"Select Applicable Games To Analyze", "Statistics"}));
    QVERIFY(std::filesystem::file_size(pdf) > 0);
    // Every PDF file starts with these five characters, so this tells a real document from a file
    // that merely has some content.
    QCOMPARE(contents(pdf).substr(0, 5), std::string("%PDF-"));
}

void StatsWindowTest::whileAGameIsScoredItIsSavedAndAClubPicked() {
    TemporaryFolder folder;
    StatisticsDesk desk(folder, folder.file("stats.pdf"));
    GameDocument game = gameReadyToStart();
    game.fileName = folder.file("tonight.gam");
    int saves = 0;
    desk.values.gameActive = 1;
    desk.values.state.topHalf = 0; // the Cats at bat
    desk.desk.game = &game;
    // Counts the calls and also writes the game, so the test can check both that the command saved
    // and that the file is on disk.
    desk.desk.saveGame = [&] {
        ++saves;
        return writeGameFile(game, game.fileName, desk.values);
    };
    QStringList seen;
    whenModal([&](QWidget* pick) {
        seen << pick->windowTitle();
        auto* home = pick->findChild<QRadioButton*>(QStringLiteral("home"));
        // Records that the home club is already chosen when the dialog opens, as it is the side at
        // bat.
        seen << home->text() << (home->isChecked() ? QStringLiteral("checked") : QString());
        whenModal(
            [&](QWidget* statistics) {
                seen << statistics->windowTitle();
                press(statistics, "ok");
            },
            pick);
        press(pick, "ok");
    });
    desk.window.runCommand(Command::TeamAndPlayerStats);
    QCOMPARE(saves, 1);
    QCOMPARE(seen, texts({"Pick Team", "Harbor Cats", "checked", "Statistics"}));
    QVERIFY(std::filesystem::exists(game.fileName));

    // Cancel in Pick Team ends the command.
    seen.clear();
    whenModal([&](QWidget* pick) {
        seen << pick->windowTitle();
        press(pick, "cancel");
    });
    desk.window.runCommand(Command::TeamAndPlayerStats);
    QCOMPARE(seen, texts({"Pick Team"}));
    // The save comes before the club is picked, so the cancelled command has saved the game as
    // well.
    QCOMPARE(saves, 2);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included here, after the class.
QTEST_MAIN(StatsWindowTest)
#include "stats_window_test.moc"
