/*
 * Runs the print and scatter plot commands through their real dialogs, with PDF files in place of
 * a printer. PrintingWindow supplies a main window whose printer function hands out a path and
 * counts jobs. A test first queues its clicks with whenModal and only then calls runCommand, which
 * blocks until the dialog is closed; values picked up inside the dialog are compared afterwards.
 * Printed pages are read back with the pdftotext tool, which has to be installed. Two plot tests
 * skip the command, open ScatterPlotsDialog on a PlotContext of their own and probe the colours of
 * its view.
 */
#include "app/qt/main_window.h"
#include "data/game_file.h"
#include "flow/qt/desktop_scoring.h"
#include "kit/sound.h"
#include "plots/plot_layout.h"
#include "plots/qt/plot_view.h"
#include "plots/qt/scatter_plots_command.h"
#include "plots/qt/scatter_plots_dialog.h"
#include "printing/qt/print_commands.h"
#include "printing/qt/print_game_dialog.h"
#include "support/modal_driver.h"
#include "support/sample_records.h"

#include <fstream>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

namespace {

class QuietSound : public Sound {
public:
    void playClip(SoundClip) override {}
};

// The "-" sends the text to standard output, where it is collected after a wait of up to 20
// seconds. If the tool can't be started or the PDF can't be read, the result is empty.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// pdftotext ends each page with a form feed, so counting them counts the pages; a PDF without
// readable output gives 0.
int pdfPages(const QString& path) {
    return static_cast<int>(pdfText(path).count(QLatin1Char('\f')));
}

// A window whose printer writes PDF files into the test's folder and counts
// the jobs it was asked for.
struct PrintingWindow {
    // The printer function captures `this`, so an instance has to stay where it was built and must
    // not be copied or moved.
    explicit PrintingWindow(TemporaryFolder& folder)
        : pdf(QString::fromStdString(folder.file("out.pdf"))),
          window(MainWindow::Setup{values,
                                   sound,
                                   folder.path() / "kvbopt.ini",
                                   QString(),
                                   {},
                                   {},
                                   [this](QWidget*, const QString&) {
                                       ++jobs;
                                       return pdf;
                                   }}) {
        // The window doesn't run the print commands by itself; they have to be connected before a
        // test can call runCommand.
        connectPrintCommands(window, window.printService());
    }

    QString pdf;
    int jobs = 0;
    ProgramValues values;
    QuietSound sound;
    // Declared last because members are built in order of declaration: the setup passes `values`
    // and `sound`, and the printer function uses `pdf` and `jobs`. It is also destroyed first,
    // while those still exist.
    MainWindow window;
};

// Types `name` into the dialog's file name, as a scorer would in the folder
// the dialog opened in.
void typeFileName(QWidget* dialog, const QString& name) {
    // "fileNameEdit" is the name Qt's own file dialog gives its line edit. Setting the text
    // directly doesn't count as typing, so no list of matching names pops up here.
    child<QLineEdit>(child<QFileDialog>(dialog, "gameFiles"), "fileNameEdit")->setText(name);
}

// Saved with scoringValues() because at-bats are written to the file only while scoring; without
// them there would be no plays to print or plot.
std::string savedGame(TemporaryFolder& folder, const std::string& name) {
    GameDocument game = threeAtBatGame();
    const std::string path = folder.file(name);
    writeGameFile(game, path, scoringValues());
    return path;
}

class PrintDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void printGameChoosesTheFileAndTheSheets() {
        TemporaryFolder folder;
        PrintingWindow printing(folder);
        savedGame(folder, "opener.gam");
        // The bare file name typed later is looked up in the current folder, so this has to come
        // before the command opens the dialog.
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        bool bothChecked = false;
        whenModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Game"));
            // Read before "home" is clicked, since it is the choice the dialog opens with that
            // matters. The flag starts out false, so a step that never ran fails the test too.
            bothChecked = child<QRadioButton>(dialog, "both")->isChecked();
            typeFileName(dialog, QStringLiteral("opener.gam"));
            child<QRadioButton>(dialog, "home")->click();
            child<QPushButton>(dialog, "print")->click();
        });
        printing.window.runCommand(Command::PrintGame);
        QVERIFY(bothChecked);
        QCOMPARE(printing.jobs, 1);
        QCOMPARE(pdfPages(printing.pdf), 1);
        const QString text = pdfText(printing.pdf);
        // Finding the home sheet's heading shows that the PDF's text was read at all; only then
        // does the missing "(Visitor)" mean that the other sheet was left out.
        QVERIFY(text.contains(QStringLiteral("Harbor Cats (Home)")));
        QVERIFY(!text.contains(QStringLiteral("(Visitor)")));
        QCOMPARE(printing.window.statusBar()->currentMessage(),
                 QStringLiteral("Printed to out.pdf"));
    }

    // The scorer types the name, the file part offers the names that match
    // in a list below it, and he clicks Print with the mouse: once.
    void oneClickOnPrintPrintsTheNameTyped() {
        TemporaryFolder folder;
        PrintingWindow printing(folder);
        savedGame(folder, "opener.gam");
        // A second name starting with "open" gives the file part more than one match to offer
        // while the name is being typed.
        savedGame(folder, "opening.gam");
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        // Starts as true so that the test fails if the step below never gets as far as looking at
        // the dialog.
        bool openAfterOneClick = true;
        whenModal([&](QWidget* dialog) {
            auto* name = child<QLineEdit>(child<QFileDialog>(dialog, "gameFiles"), "fileNameEdit");
            name->setFocus();
            // Real key presses are needed here, because they bring up the list of matches, which
            // setting the text would not.
            QTest::keyClicks(name, QStringLiteral("opener.gam"));
            QTest::qWait(100);
            // The click comes as the window system gives it, to the
            // window, where a list that pops up sees it first.
            auto* print = child<QPushButton>(dialog, "print");
            const QPoint onPrint = print->mapTo(dialog, print->rect().center());
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, onPrint);
            QTest::qWait(100);
            openAfterOneClick = dialog->isVisible();
            // If the list took the first click, a second one closes the dialog, so that runCommand
            // can return and the check below reports the failure.
            if (openAfterOneClick) {
                QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, onPrint);
            }
        });
        printing.window.runCommand(Command::PrintGame);
        QVERIFY(!openAfterOneClick);
        QCOMPARE(printing.jobs, 1);
    }

    void escapeInTheFileListCancelsPrintGame() {
        TemporaryFolder folder;
        PrintingWindow printing(folder);
        whenModal([&](QWidget* dialog) {
            // Escape goes to the file part, which is a QFileDialog inside the print dialog. It has
            // to close the whole dialog, not just that part, which is why no modal widget may be
            // left afterwards.
            QTest::keyClick(child<QFileDialog>(dialog, "gameFiles"), Qt::Key_Escape);
        });
        printing.window.runCommand(Command::PrintGame);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(printing.jobs, 0);
    }

    void aGameThatCannotBeReadIsReportedAndNotPrinted() {
        TemporaryFolder folder;
        PrintingWindow printing(folder);
        const std::string junk = folder.file("junk.gam");
        std::ofstream(junk) << "not a game at all";
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        QString said;
        whenModal([&](QWidget* dialog) {
            // The step for the message box is queued before Print is clicked, because the box
            // opens during that click and holds it up until it is accepted.
            whenModal(
                [&](QWidget* box) {
                    said = child<QLabel>(box, "qt_msgbox_label")->text();
                    static_cast<QMessageBox*>(box)->accept();
                },
                dialog);
            typeFileName(dialog, QStringLiteral("junk.gam"));
            child<QPushButton>(dialog, "print")->click();
        });
        printing.window.runCommand(Command::PrintGame);
        QVERIFY2(said.contains(QStringLiteral("junk.gam")), qPrintable(said));
        // No job and no file: a game that can't be read is turned away before a printer is even
        // asked for.
        QCOMPARE(printing.jobs, 0);
        QVERIFY(!QFile::exists(printing.pdf));
    }

    void blankSheetsPrintTheCountChosen() {
        TemporaryFolder folder;
        PrintingWindow printing(folder);
        QStringList offered;
        whenModal([&](QWidget* dialog) {
            auto* pages = child<QComboBox>(dialog, "pages");
            for (int i = 0; i < pages->count(); ++i) {
                offered << pages->itemText(i);
            }
            // Index 2 is the third entry, "3", hence the three pages expected below.
            pages->setCurrentIndex(2);
            child<QPushButton>(dialog, "print")->click();
        });
        printing.window.runCommand(Command::PrintBlankSheets);
        QCOMPARE(offered.size(), 10);
        QCOMPARE(offered.front(), QStringLiteral("1"));
        QCOMPARE(offered.back(), QStringLiteral("10"));
        QCOMPARE(pdfPages(printing.pdf), 3);
        QVERIFY(pdfText(printing.pdf).contains(QStringLiteral("Page 3")));

        whenModal([&](QWidget* dialog) { child<QPushButton>(dialog, "cancel")->click(); });
        printing.window.runCommand(Command::PrintBlankSheets);
        // Still the one job of the first run: cancelling asks for no printer.
        QCOMPARE(printing.jobs, 1);
    }

    void scatterPlotsOfTheGamesChosen() {
        TemporaryFolder folder;
        savedGame(folder, "first.gam");
        savedGame(folder, "second.gam");
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        PrintingWindow printing(folder);
        ScoringDesk desk;
        // PrintingWindow connects the print commands only, so the scatter plots are connected
        // here, together with the desk they need.
        connectScatterPlotsCommand(printing.window, printing.window.printService(), desk);
        QString selection;
        int batters = 0;
        QString pitcher;
        whenModal([&](QWidget* select) {
            selection = select->windowTitle();
            // Two dialogs open one inside the other: "ok" in the selection opens the plots, so
            // their step is queued before that click. Closing the plots lets the click, and with
            // it the command, return.
            whenModal(
                [&](QWidget* plots) {
                    auto* list = child<QComboBox>(plots, "batterList");
                    batters = list->count();
                    pitcher = child<QComboBox>(plots, "pitcherList")->itemText(0);
                    child<QPushButton>(plots, "ok")->click();
                },
                select);
            child<QPushButton>(select, "selectAll")->click();
            child<QPushButton>(select, "ok")->click();
        });
        printing.window.runCommand(Command::ScatterPlots);
        QCOMPARE(selection, QStringLiteral("Select Games To Analyze"));
        // Both games hold the same two lineups: each name once.
        QCOMPARE(batters, 9 + 9 + 1);
        QCOMPARE(pitcher, QStringLiteral("Har Batter 1"));
    }

    void scatterPlotsFollowTheLists() {
        TemporaryFolder folder;
        GameDocument game = threeAtBatGame();
        game.visitorAtBats[0].hitX = 120; // the single, at (112, 40) on the picture
        game.visitorAtBats[0].hitY = 60;
        const std::string path = folder.file("plot.gam");
        writeGameFile(game, path, scoringValues());
        PlotContext context;
        addPlotGame(context, path);
        PrintService printer;
        ScatterPlotsDialog dialog(nullptr, context, printer);
        dialog.show();
        QComboBox* batters = dialog.batterList();
        QComboBox* pitchers = dialog.pitcherList();
        // Nothing is chosen when the window opens, and the "all" entry stands last in either list.
        QCOMPARE(batters->currentIndex(), -1);
        QCOMPARE(batters->itemText(batters->count() - 1), QStringLiteral("ALL BATTERS"));
        QCOMPARE(pitchers->itemText(pitchers->count() - 1), QStringLiteral("ALL PITCHERS"));

        // The file is gone: the window plots from what it read when it opened.
        std::filesystem::remove(path);
        // Only the second of these two choices yields a plot, as points need a batter and a
        // pitcher. With all pitchers chosen, "Riv Batter 1" has his single as the one hit.
        pitchers->setCurrentIndex(pitchers->count() - 1);
        batters->setCurrentIndex(batters->findText(QStringLiteral("Riv Batter 1")));
        QCOMPARE(context.hitPoints.size(), std::size_t(1));
        // "ALL BATTERS" against "ALL PITCHERS" goes back to the batter.
        batters->setCurrentIndex(batters->count() - 1);
        QCOMPARE(batters->currentText(), QStringLiteral("Riv Batter 1"));
        QCOMPARE(context.batterName, std::string("Riv Batter 1"));

        const QImage view = dialog.view()->grab().toImage();
        const QColor red(255, 0, 0);
        // Copy 0 shows the hits, copy 1 the outs and copy 2 both, so the single is looked for in 0
        // and 2 and must be absent from 1.
        for (int copy : {0, 2}) {
            const PlotMarker m = screenMarker({112, 40}, plotViewCopyLeft(copy));
            // The probes sit near the ends of the two arms, 2 pixels below the top and 1 in from
            // the left, so both strokes of the marker have to be there.
            QCOMPARE(view.pixelColor(m.x, m.top + 2), red);
            QCOMPARE(view.pixelColor(m.left + 1, m.y), red);
        }
        const PlotMarker onOuts = screenMarker({112, 40}, plotViewCopyLeft(1));
        QVERIFY(view.pixelColor(onOuts.x, onOuts.top + 2) != red);
    }

    // A season's balls fall on few spots: each spot is one marker with how
    // often it was hit beside it, hits lie above outs in Combined, and the
    // window grows with the plot in it.
    void scatterPlotsCountRepeatedSpotsAndGrow() {
        TemporaryFolder folder;
        GameDocument game = threeAtBatGame();
        // The fly out caught where the single fell, at (112, 40).
        game.visitorAtBats[1].hitX = 120;
        game.visitorAtBats[1].hitY = 60;
        // The out needs the home pitcher on it, or choosing "Har Batter 1" further down would
        // filter it away.
        game.visitorAtBats[1].pitcher = game.home.pitcher;
        const std::string path = folder.file("plot.gam");
        writeGameFile(game, path, scoringValues());
        PlotContext context;
        // The same file is added three times and counted each time, which gives three hits and
        // three outs on a single spot.
        for (int copy = 0; copy < 3; ++copy) {
            addPlotGame(context, path);
        }
        PrintService printer;
        ScatterPlotsDialog dialog(nullptr, context, printer);
        dialog.show();
        dialog.batterList()->setCurrentIndex(dialog.batterList()->count() - 1);
        dialog.pitcherList()->setCurrentIndex(
            dialog.pitcherList()->findText(QStringLiteral("Har Batter 1")));
        QCOMPARE(context.hitPoints.size(), std::size_t(3));
        QCOMPARE(context.outPoints.size(), std::size_t(3));

        // Ranges instead of exact colours, so that pixels blended at the edge of a stroke or digit
        // still count: (210, 60, 60) passes as red, (210, 120, 120) doesn't.
        const auto isRed = [](QColor c) {
            return c.red() > 200 && c.green() < 90 && c.blue() < 90;
        };
        const auto isBlue = [](QColor c) {
            return c.blue() > 200 && c.red() < 90 && c.green() < 90;
        };
        // Marker-coloured pixels right of a marker's arm, where its count goes.
        const auto countPixels = [](const QImage& view, const PlotMarker& m, auto colour) {
            int found = 0;
            // Starting 2 pixels past the right arm keeps the marker itself out of the tally. The
            // strip is 15 columns wide and reaches 8 rows above and below the marker.
            for (int x = m.right + 2; x <= m.right + 16; ++x) {
                for (int y = m.top - 8; y <= m.bottom + 8; ++y) {
                    found += colour(view.pixelColor(x, y)) ? 1 : 0;
                }
            }
            return found;
        };
        QImage view = dialog.view()->grab().toImage();
        const PlotMarker onHits = screenMarker({112, 40}, plotViewCopyLeft(0));
        const PlotMarker onOuts = screenMarker({112, 40}, plotViewCopyLeft(1));
        const PlotMarker combined = screenMarker({112, 40}, plotViewCopyLeft(2));
        // Hit and out share this spot, so red in the combined copy means that the hit was drawn
        // over the out.
        QVERIFY(isRed(view.pixelColor(combined.x, combined.top + 2)));
        QVERIFY(isRed(view.pixelColor(combined.left + 1, combined.y)));
        QVERIFY2(countPixels(view, onHits, isRed) > 5, "no count beside the hits' marker");
        QVERIFY2(countPixels(view, onOuts, isBlue) > 5, "no count beside the outs' marker");
        QVERIFY(countPixels(view, onOuts, isRed) == 0);

        // Enlarged, the plot grows with the window, its markers with it.
        const QSize before = dialog.view()->size();
        dialog.resize(1300, 820);
        // The resize reaches the view through the event loop, so pending events are handled before
        // its new size is read.
        QApplication::processEvents();
        const QSize after = dialog.view()->size();
        QVERIFY2(after.width() > before.width() * 3 / 2,
                 qPrintable(QStringLiteral("%1 wide").arg(after.width())));
        view = dialog.view()->grab().toImage();
        // The smaller ratio keeps the whole plot visible in its proportions, and the rest becomes
        // equal margins. A view twice as wide but 1.5 times as high as the plot gives 1.5, with a
        // quarter of the plot's width free on either side.
        const double scale = std::min(after.width() / double(kPlotViewWidth),
                                      after.height() / double(kPlotViewHeight));
        QVERIFY(scale > 1.4);
        const double left = (after.width() - kPlotViewWidth * scale) / 2;
        const double top = (after.height() - kPlotViewHeight * scale) / 2;
        const auto grown = [&](int x, int y) {
            // Maps a pixel of the unscaled plot into the enlarged one. Adding 0.5 aims at its
            // middle: at a scale of 1.5, pixel 10 covers 15 to 16.5, and 10.5 * 1.5 = 15.75 falls
            // inside.
            return view.pixelColor(int(left + (x + 0.5) * scale), int(top + (y + 0.5) * scale));
        };
        QVERIFY(isRed(grown(onHits.x, onHits.top + 2)));
        QVERIFY(isBlue(grown(onOuts.x, onOuts.top + 2)));
    }
};

} // namespace

QTEST_MAIN(PrintDialogsTest)
#include "print_dialogs_test.moc"
