/*
 * Starts the whole program in a temporary folder, with no splash pause and normally on a null
 * sound device, and drives its main window through menu actions, keys and closing. Most tests call
 * startProgram(), act on the window, and then check the menu marks, the settings in memory or the
 * bytes of the options file. Two places for that file matter throughout: the start folder, which
 * may hold an old one, and the user's configuration folder, where the program writes. Modal
 * dialogs block the command that opens them, so the code answering them is set up beforehand.
 */
#include "app/qt/about_dialog.h"
#include "app/qt/program.h"
#include "app/settings_file.h"
#include "tests/support/modal_driver.h"

#include <fstream>
#include <sstream>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// One line per menu entry: the path of texts, then "=command" with "gray"
// and "mark" for items, "-" for separators.
void describe(const QMenu& menu, const QString& path, QStringList& lines) {
    // Walks the menu in display order and goes down into a submenu before the next entry, so the
    // lines read like the menu opened out from top to bottom.
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << path + QStringLiteral(" -");
        } else if (action->menu() != nullptr) {
            // The submenu gets a line of its own, and its path becomes the prefix of its entries:
            // "&File > &Team" is followed by "&File > &Team > &New...=101". Gray and mark are
            // noted for items alone, not for submenus.
            const QString sub = path + QStringLiteral(" > ") + action->text();
            lines << sub;
            describe(*action->menu(), sub, lines);
        } else {
            // The action's data holds the command number, so the line ties the caption to the
            // command it runs.
            QString line = path + QStringLiteral(" > ") + action->text() + QStringLiteral("=") +
                           QString::number(action->data().toInt());
            if (!action->isEnabled()) {
                line += QStringLiteral(" gray");
            }
            if (action->isChecked()) {
                line += QStringLiteral(" mark");
            }
            lines << line;
        }
    }
}

QStringList describeMenuBar(QMenuBar& bar) {
    QStringList lines;
    QList<QAction*> tops = bar.actions();
    // The Help menu lives in a second menu bar placed in the right corner, so the main bar's
    // actions do not include it. Appending it last matches what the user sees from left to right.
    if (auto* corner = qobject_cast<QMenuBar*>(bar.cornerWidget(Qt::TopRightCorner))) {
        tops += corner->actions();
    }
    for (QAction* top : tops) {
        lines << top->text();
        // Relies on each top entry having a menu; a plain action in the bar would have none to
        // describe.
        describe(*top->menu(), top->text(), lines);
    }
    return lines;
}

// Reads in binary so that line ends are compared exactly as written. A file that cannot be opened
// gives an empty string.
std::string fileBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Each test works in a fresh folder and holds its Program in a local variable, so the program is
// gone before cleanup() deletes the folder.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // A program started in a folder of its own, on ALSA's null device
    // (or on `device`), without the splash pause.
    std::unique_ptr<Program> startProgram(const QString& settings = {},
                                          const std::string& device = "null") {
        // A null string, the default, means that no options file is written at all, which differs
        // from writing an empty one. The stream is a temporary, so the file is complete and closed
        // before the program starts.
        if (!settings.isNull()) {
            std::ofstream(m_folder->filePath(QStringLiteral("kvbopt.ini")).toStdString(),
                          std::ios::binary)
                << settings.toStdString();
        }
        Program::Options options;
        options.startDirectory = m_folder->path().toStdString();
        // Points into the temporary folder as well, so that the tests neither read nor change the
        // options of the person running them.
        options.settingsFile = userSettingsPath().toStdString();
        options.programDirectory = KVB_PROGRAM_DIR;
        options.soundDevice = device;
        options.splashMilliseconds = 0;
        auto program = std::make_unique<Program>(options);
        // The returned program has been through its whole start-up: options read, tune played,
        // window shown.
        program->start();
        return program;
    }
    // kvbopt.ini of the start folder, and of the user's configuration folder.
    QString settingsPath() const { return m_folder->filePath(QStringLiteral("kvbopt.ini")); }
    // This folder does not exist when a test begins; the program creates it when it first has
    // options to write.
    QString userSettingsPath() const {
        return m_folder->filePath(QStringLiteral("config/kestrova/kvbopt.ini"));
    }

    // Replaced for every test function and every data row, since Qt Test calls init() and
    // cleanup() around each of them. Deleting the object removes the folder and its files.
    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_folder.reset(); }

    // Builds its own Program, because startProgram() sets the pause to 0 and has already started
    // the program when it returns.
    void startUpWaitsItsPauseAfterTheTuneAndNoLonger() {
        // On the null device the tune takes no time, so start-up is the pause.
        Program::Options options;
        options.startDirectory = m_folder->path().toStdString();
        options.settingsFile = userSettingsPath().toStdString();
        options.programDirectory = KVB_PROGRAM_DIR;
        options.soundDevice = "null";
        options.splashMilliseconds = 400;
        Program program(options);
        QElapsedTimer clock;
        // Started after the constructor, so that start() alone is timed.
        clock.start();
        program.start();
        const qint64 elapsed = clock.elapsed();
        // The lower limit proves that the pause was kept; the upper one leaves a second for a slow
        // machine while still catching a pause that is taken several times over.
        QVERIFY2(elapsed >= 400 && elapsed < 1400, qPrintable(QString::number(elapsed)));
        QVERIFY(program.window().isVisible());
        // QCOMPARE wants the same type on both sides, hence the cast to the field's int16_t, here
        // and below.
        QCOMPARE(program.values().gameActive, int16_t(0));
    }

    void menuHasEveryItemWithItsCommandAndFirstState() {
        auto program = startProgram();
        const QStringList expected = {
            QStringLiteral("&File"),
            QStringLiteral("&File > &Team"),
            QStringLiteral("&File > &Team > &New...=101"),
            QStringLiteral("&File > &Team > &Edit...=102"),
            QStringLiteral("&File > &Team -"),
            QStringLiteral("&File > &Team > &Import...=117"),
            QStringLiteral("&File > &Game"),
            QStringLiteral("&File > &Game > &New...=103"),
            QStringLiteral("&File > &Game > &Edit...=104"),
            QStringLiteral("&File > &Game -"),
            QStringLiteral("&File > &Game > &Save\tCtrl+S=112 gray"),
            QStringLiteral("&File > &Game > S&ave As...=113 gray"),
            QStringLiteral("&File -"),
            QStringLiteral("&File > &Print"),
            QStringLiteral("&File > &Print > &Game...\tCtrl+P=105"),
            QStringLiteral("&File > &Print > &Blank Score Sheets...=106"),
            QStringLiteral("&File > &Printer Setup...=107"),
            QStringLiteral("&File > &Exit=108"),
            QStringLiteral("&Edit"),
            QStringLiteral("&Edit > &At Bat"),
            QStringLiteral("&Edit > &At Bat > &Modify At Bat...=115 gray"),
            QStringLiteral("&Edit > &At Bat > &Delete Last At Bat...=120 gray"),
            QStringLiteral("&Edit > &Inning Mark"),
            QStringLiteral("&Edit > &Inning Mark > Move &Forward=130 gray"),
            QStringLiteral("&Edit > &Inning Mark > Move &Backward=131 gray"),
            QStringLiteral("&Edit > &Inning Mark > &Delete Last=132 gray"),
            QStringLiteral("&Edit -"),
            QStringLiteral("&Edit > Modify &Player...=118 gray"),
            QStringLiteral("&Edit > &Add Player...=119 gray"),
            QStringLiteral("&Lineup Change"),
            QStringLiteral("&Lineup Change > &Substitutions...=114 gray"),
            QStringLiteral("&Lineup Change > &Courtesy Batter...=123 gray"),
            QStringLiteral("&Lineup Change > Courtesy &Runner...=121 gray"),
            QStringLiteral("&Lineup Change -"),
            QStringLiteral("&Lineup Change > &Undo Substitution=122 gray"),
            QStringLiteral("&Statistics"),
            QStringLiteral("&Statistics > &Team and Player Stats...=109"),
            QStringLiteral("&Statistics > &Box Score...=110"),
            QStringLiteral("&Statistics > &Scatter Plots...=116"),
            QStringLiteral("&Options"),
            QStringLiteral("&Options > &Sound=140 mark"),
            QStringLiteral("&Options > &No Sound=141"),
            QStringLiteral("&Options > &Enter \"Hit To\" Location=142 mark"),
            QStringLiteral("&Options > &Don't Enter \"Hit To\" Location=143"),
            QStringLiteral("&Options -"),
            QStringLiteral("&Options > &Live Pages Folder...=144"),
            QStringLiteral("&Options > No Live &Pages=145 mark"),
            QStringLiteral("&Help"),
            QStringLiteral("&Help > &Index\tF1=901"),
            QStringLiteral("&Help -"),
            QStringLiteral("&Help > &About...=999"),
        };
        const QStringList actual = describeMenuBar(*program->window().menuBar());
        // Runs to the end of the longer list. Past the end value(i) gives an empty string, so a
        // missing or surplus entry fails with its text shown, which a comparison of the lengths
        // would not do.
        for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
            QCOMPARE(actual.value(i), expected.value(i));
        }
        QCOMPARE(program->window().menu().action(Command::HelpIndex)->shortcut(),
                 QKeySequence(Qt::Key_F1));
        QCOMPARE(program->window().windowTitle(), QStringLiteral("Quorvel Kestrova"));
    }

    // The keys come from Qt's standard sequences instead of being spelled out, so they are the
    // ones the platform uses.
    void standardShortcutsRunTheirCommands_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Save") << commandNumber(Command::SaveGame)
                              << QKeySequence(QKeySequence::Save);
        QTest::newRow("Print Game")
            << commandNumber(Command::PrintGame) << QKeySequence(QKeySequence::Print);
        QTest::newRow("Help") << commandNumber(Command::HelpIndex)
                              << QKeySequence(QKeySequence::HelpContents);
    }

    // Shown in the menu after the item's name, and taken from whichever of
    // the program's windows has the keyboard: the Current Batter panel is
    // a window of its own beside the main window.
    void standardShortcutsRunTheirCommands() {
        QFETCH(int, command);
        QFETCH(QKeySequence, key);
        auto program = startProgram();
        MainWindow& window = program->window();
        const auto chosen = static_cast<Command>(command);
        // The shortcut of a disabled action does nothing, and Save starts out gray.
        window.menu().setEnabled(chosen, true); // Save is there while a game is scored
        int ran = 0;
        window.commands().connect(chosen, [&ran] { ++ran; });
        const QAction* item = window.menu().action(chosen);
        QVERIFY(item != nullptr);
        // The part after the tab is the key as the menu shows it: "&Save\tCtrl+S" gives "Ctrl+S".
        QCOMPARE(item->text().section(QLatin1Char('\t'), 1), key.toString());

        window.activateWindow();
        // Shortcuts go to the active window, so the key may be sent only once the window system
        // has made this one active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, key);
        QDialog panel(&window);
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QTest::keySequence(&panel, key);
        // One run from the main window and one from the panel. A shortcut bound to the main window
        // alone would leave the count at 1.
        QCOMPARE(ran, 2);
    }

    void helpMenuSitsAtTheRightEndAndOpensWithItsKey() {
        auto program = startProgram();
        MainWindow& window = program->window();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* helpBar = qobject_cast<QMenuBar*>(window.menuBar()->cornerWidget(Qt::TopRightCorner));
        QVERIFY(helpBar != nullptr);
        // Allows for the width of the menu itself and a margin: in a window 900 pixels wide, the
        // right edge has to lie beyond 820.
        QVERIFY(helpBar->geometry().right() > window.width() - 80);
        QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
        QMenu* help = helpBar->actions().constFirst()->menu();
        // The menu opens through the event loop, so its state is polled for a while instead of
        // being read once.
        QTRY_VERIFY(help->isVisible());
        // An open popup keeps hold of mouse and keyboard, so it is closed before the window is
        // destroyed.
        help->close();
    }

    void checkMarksFollowTheSettingsFile_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("hitTo");
        QTest::newRow("both on") << QStringLiteral("Sound is: 1\nHit to:   1\n") << true << true;
        QTest::newRow("no sound") << QStringLiteral("Sound is: 0\nHit to:   1\n") << false << true;
        QTest::newRow("no hit-to") << QStringLiteral("Sound is: 1\nHit to:   0\n") << true << false;
        QTest::newRow("both off") << QStringLiteral("Sound is: 0\nHit to:   0\n") << false << false;
        // The null string makes startProgram() write no file, so this row checks the defaults:
        // both options on.
        QTest::newRow("no file") << QString() << true << true;
    }
    void checkMarksFollowTheSettingsFile() {
        QFETCH(QString, settings);
        QFETCH(bool, sound);
        QFETCH(bool, hitTo);
        auto program = startProgram(settings);
        MainMenu& menu = program->window().menu();
        // The two items of a pair are checked separately, since exactly one of them has to carry
        // the mark. The settings are compared too, so marks and values cannot drift apart
        // unnoticed.
        QCOMPARE(menu.isChecked(Command::SoundOn), sound);
        QCOMPARE(menu.isChecked(Command::SoundOff), !sound);
        QCOMPARE(menu.isChecked(Command::HitToOn), hitTo);
        QCOMPARE(menu.isChecked(Command::HitToOff), !hitTo);
        QCOMPARE(program->values().settings.soundOn, int16_t(sound));
        QCOMPARE(program->values().settings.hitToOn, int16_t(hitTo));
    }

    void optionsCommandsFromTheMenu() {
        auto program = startProgram();
        MainMenu& menu = program->window().menu();
        // A reference to the program's own settings, so each menu choice shows here without being
        // fetched again.
        GameSettings& settings = program->values().settings;
        menu.action(Command::SoundOff)->trigger();
        QCOMPARE(settings.soundOn, int16_t(0));
        QVERIFY(menu.isChecked(Command::SoundOff) && !menu.isChecked(Command::SoundOn));
        menu.action(Command::SoundOn)->trigger();
        QCOMPARE(settings.soundOn, int16_t(1));
        QVERIFY(menu.isChecked(Command::SoundOn) && !menu.isChecked(Command::SoundOff));
        // Choosing a marked item again leaves it marked.
        menu.action(Command::SoundOn)->trigger();
        QVERIFY(menu.isChecked(Command::SoundOn));
        menu.action(Command::HitToOff)->trigger();
        QCOMPARE(settings.hitToOn, int16_t(0));
        QVERIFY(menu.isChecked(Command::HitToOff) && !menu.isChecked(Command::HitToOn));
        menu.action(Command::HitToOn)->trigger();
        QCOMPARE(settings.hitToOn, int16_t(1));
        QVERIFY(menu.isChecked(Command::HitToOn) && !menu.isChecked(Command::HitToOff));
    }

    void soundCannotComeBackWithoutADevice() {
        // No sound card: the start-up tune already switched sound off.
        auto program = startProgram(QStringLiteral("Sound is: 1\nHit to:   1\n"), "hw:97,0");
        MainMenu& menu = program->window().menu();
        // The file asked for sound, so the 0 can only come from the failed start-up.
        QCOMPARE(program->values().settings.soundOn, int16_t(0));
        menu.action(Command::SoundOff)->trigger();
        menu.action(Command::SoundOn)->trigger();
        QCOMPARE(program->values().settings.soundOn, int16_t(0));
        // The mark has to follow the setting and not the click: choosing Sound was refused, so No
        // Sound stays marked.
        QVERIFY(menu.isChecked(Command::SoundOff));
        QVERIFY(!menu.isChecked(Command::SoundOn));
    }

    void optionsAreWrittenOnlyWhenChanged() {
        auto program = startProgram();
        // Nothing was changed, so closing writes neither file.
        program->window().close();
        QVERIFY(!QFile::exists(settingsPath()));
        QVERIFY(!QFile::exists(userSettingsPath()));

        // A change goes into the user's folder, never the start folder.
        program = startProgram();
        program->window().menu().action(Command::HitToOff)->trigger();
        program->window().close();
        QVERIFY(!QFile::exists(settingsPath()));
        // The file is written whole, with the unchanged sound option too. There is no line for
        // live pages while no folder is chosen.
        QCOMPARE(fileBytes(userSettingsPath()), std::string("Sound is: 1\nHit to:   0\n"));

        // Choosing an option back and forth leaves the file as it was.
        const QDateTime written = QFileInfo(userSettingsPath()).lastModified();
        // Makes sure that a rewrite would carry a later time than the one noted, or the comparison
        // below could miss it.
        QTest::qWait(20);
        program = startProgram();
        QCOMPARE(program->values().settings.hitToOn, int16_t(0));
        // Goes from 0 to 1 and back to 0, so the options end as they were loaded. What counts is
        // the difference at closing, not whether an item was chosen.
        program->window().menu().action(Command::HitToOn)->trigger();
        program->window().menu().action(Command::HitToOff)->trigger();
        program->window().close();
        QCOMPARE(QFileInfo(userSettingsPath()).lastModified(), written);
    }

    void livePagesFolderIsChosenKeptAndTurnedOff() {
        const QString live = m_folder->filePath(QStringLiteral("live"));
        QVERIFY(QDir().mkpath(live));
        auto program = startProgram(QStringLiteral("Sound is: 1\nHit to:   0\n"));
        MainMenu& menu = program->window().menu();
        // Has to be set up before the command is triggered, because the folder dialog blocks until
        // it is answered.
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            dialog->setDirectory(live);
            // QFileDialog::accept() is protected, so it is called by name through the meta-object
            // system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        menu.action(Command::LivePagesFolder)->trigger();
        QCOMPARE(QString::fromStdString(program->values().settings.livePagesFolder), live);
        QVERIFY(menu.isChecked(Command::LivePagesFolder) && !menu.isChecked(Command::NoLivePages));
        program->window().close();
        // A chosen folder adds a third line. The Hit to value of 0 came from the start folder's
        // file and is carried over into the user's.
        const std::string kept =
            "Sound is: 1\nHit to:   0\nLive pages: " + live.toStdString() + "\n";
        QCOMPARE(fileBytes(userSettingsPath()), kept);

        // The new program is started before the assignment destroys the old one. It still reads
        // the new options, because closing the window above has already written them.
        program = startProgram();
        QVERIFY(program->window().menu().isChecked(Command::LivePagesFolder));
        program->window().menu().action(Command::NoLivePages)->trigger();
        QVERIFY(program->values().settings.livePagesFolder.empty());
        QVERIFY(program->window().menu().isChecked(Command::NoLivePages));
        program->window().close();
        // Turning live pages off removes the line altogether instead of leaving it without a
        // folder.
        QCOMPARE(fileBytes(userSettingsPath()), std::string("Sound is: 1\nHit to:   0\n"));
    }

    void aStartFolderFileIsReadWhileTheUserHasNone() {
        // Options an earlier version kept in the start folder come along once
        // and stay in the user's folder; the old file is left alone.
        const QString oldOptions = QStringLiteral("Sound is: 0\nHit to:   0\n");
        auto program = startProgram(oldOptions);
        QCOMPARE(program->values().settings.soundOn, int16_t(0));
        QCOMPARE(program->values().settings.hitToOn, int16_t(0));
        program->window().close();
        // No option was changed, yet the file is written: options taken from the start folder are
        // saved for the user at closing. Compare optionsAreWrittenOnlyWhenChanged, where neither
        // file existed and none was made.
        QCOMPARE(fileBytes(userSettingsPath()), oldOptions.toStdString());
        QCOMPARE(fileBytes(settingsPath()), oldOptions.toStdString());

        // From then on the user's file holds; a start folder file is passed over.
        program = startProgram(QStringLiteral("Sound is: 1\nHit to:   1\n"));
        // startProgram() has just written 1 and 1 into the start folder, so the zeros prove that
        // the user's file was the one read.
        QCOMPARE(program->values().settings.soundOn, int16_t(0));
        QCOMPARE(program->values().settings.hitToOn, int16_t(0));
    }

    void closingIsRefusedWhileAGameIsScored() {
        auto program = startProgram();
        MainWindow& window = program->window();
        // Leaves a changed option waiting, so that the exit allowed at the end has something to
        // save.
        window.menu().action(Command::SoundOff)->trigger();
        // Set directly, since this flag is what closing looks at; no game has to be set up.
        program->values().gameActive = 1;
        // Both ways out are refused, each with word to stop the game first.
        QStringList told;
        // Notes the caption and clicks OK, which lets the blocked command return. A modal window
        // of another kind is noted as "no box", so that the comparison of captions below fails.
        const auto tellAndOk = [&told](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            told << (message != nullptr ? message->windowTitle() : QStringLiteral("no box"));
            if (message != nullptr) {
                message->button(QMessageBox::Ok)->click();
            }
        };
        whenModal(tellAndOk);
        window.menu().action(Command::Exit)->trigger();
        QVERIFY(window.isVisible());
        // Set up again for the second attempt, this time closing the window itself instead of
        // choosing Exit.
        whenModal(tellAndOk);
        // close() gives false when the window refuses to close.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(told, QStringList(2, QStringLiteral("Stop the Game First")));
        QVERIFY(!QFile::exists(settingsPath()));

        // With the game over, the same Exit command goes through and the waiting change is saved.
        program->values().gameActive = 0;
        window.menu().action(Command::Exit)->trigger();
        QVERIFY(!window.isVisible());
        QCOMPARE(fileBytes(userSettingsPath()), std::string("Sound is: 0\nHit to:   1\n"));
    }

    // Covers the commands that work without a game or team at hand. Without a connection, their
    // menu items would be shown but do nothing.
    void shellCommandsAreConnected() {
        auto program = startProgram();
        CommandTable& commands = program->window().commands();
        for (const Command command :
             {Command::PrinterSetup, Command::Exit, Command::SoundOn, Command::SoundOff,
              Command::HitToOn, Command::HitToOff, Command::LivePagesFolder, Command::NoLivePages,
              Command::HelpIndex, Command::About}) {
            QVERIFY(commands.isConnected(command));
        }
    }

    void panesFillTheClientArea() {
        auto program = startProgram();
        MainWindow& window = program->window();
        // Read once, before any resizing: the lineup pane has to keep this width at both sizes
        // while the scorecard takes up the change.
        const int lineup = window.lineupWidth();
        QVERIFY(lineup > 100);
        for (const QSize size : {QSize(900, 600), QSize(1200, 780)}) {
            window.resize(size);
            // Lets the resize and the layout take effect before the geometry is read.
            QCoreApplication::processEvents();
            const QWidget* client = window.centralWidget();
            QCOMPARE(window.situationPane()->geometry(), QRect(0, 0, lineup, client->height()));
            // The panes meet without gap or overlap. With a lineup 200 wide in a client area of
            // 900, the scorecard starts at 200 and is 700 wide.
            QCOMPARE(window.scorecardWindow()->geometry(),
                     QRect(lineup, 0, client->width() - lineup, client->height()));
        }
    }

    void aboutShowsTheProgramAndVersion() {
        auto program = startProgram();
        QString caption;
        QStringList texts;
        // runCommand() below blocks while the dialog is open, so the timer fires within the
        // dialog's own event loop, reads it and closes it.
        QTimer::singleShot(0, [&] {
            // With another modal window, or none, the caption stays empty and the comparison below
            // fails.
            if (auto* about = dynamic_cast<AboutDialog*>(QApplication::activeModalWidget())) {
                caption = about->windowTitle();
                for (const QLabel* label : about->findChildren<QLabel*>()) {
                    texts << label->text();
                }
                about->accept();
            }
        });
        program->window().runCommand(Command::About);
        QCOMPARE(caption, QStringLiteral("Kestrova 1.7s"));
        QVERIFY(texts.contains(QStringLiteral("Quorvel Software's Baseball Kestrova")));
        // Only the start of the version line is fixed; what follows the comma may change.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
            return text.startsWith(QStringLiteral("Version 1.7s,"));
        }));
    }

    void helpOpensTheBookAtItsIndex() {
        auto program = startProgram();
        // Help is not modal: the call returns with the window open, and it is then found by its
        // object name among the main window's children.
        program->window().runCommand(Command::HelpIndex);
        QWidget* help = program->window().findChild<QWidget*>(QStringLiteral("help"));
        QVERIFY(help != nullptr && help->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
