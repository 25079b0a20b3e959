/*
 * Drives the Box Score command through a real main window, both on a saved game picked in a file
 * dialog and on a game being scored. Dialogs block the code that opens them, so each test first
 * queues what to do in them, with whenModal or a UiScript, and only then runs the command or the
 * scoring. The text in the window is compared with what boxScoreText gives for the same game, and
 * a few figures are also checked by hand.
 */
#include "app/qt/main_window.h"
#include "box/box_score.h"
#include "box/box_text.h"
#include "box/qt/box_score_command.h"
#include "data/game_file.h"
#include "flow/qt/desktop_scoring.h"
#include "kit/sound.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "support/modal_driver.h"
#include "support/sample_records.h"
#include "support/ui_script.h"

#include <fstream>

#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

class Silence : public Sound {
public:
    void playClip(SoundClip) override {}
};

// UiScript::window gives a finder, called here at once; the result is null while no such window is
// up.
QWidget* boxWindow() {
    return UiScript::window("BoxScoreWindow")();
}

QString shownText(QWidget* window) {
    auto* text =
        window != nullptr ? window->findChild<QPlainTextEdit*>(QStringLiteral("boxText")) : nullptr;
    // A missing window gives a telling text instead of a crash, so the comparison that fails shows
    // the cause.
    return text != nullptr ? text->toPlainText() : QStringLiteral("no Box Score window");
}

// The figures after a batter's name and positions: AB R H RBI BB SO.
QStringList figuresOf(const QString& box, const QString& batter) {
    for (const QString& line : box.split(QLatin1Char('\n'))) {
        // The space after the name keeps "Riv Batter 1" from matching a line of "Riv Batter 10".
        if (line.startsWith(batter + QLatin1Char(' '))) {
            // Skips four words, three of the name and one of positions, so this works only for
            // names of three words such as "Riv Batter 1".
            return line.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(4);
        }
    }
    return {QStringLiteral("no line of ") + batter};
}

void typeFileName(QWidget* modal, const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    // A failed check leaves only this helper, not the test that called it.
    QVERIFY(dialog != nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QString::fromStdString(path));
    // Called by name because accept is protected in QFileDialog.
    QMetaObject::invokeMethod(dialog, "accept");
}

QString boxTextOf(const GameDocument& game, const std::string& file) {
    return QString::fromStdString(boxScoreText(boxScoreOf(game, file)));
}

} // namespace

class BoxScoreWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<TemporaryFolder>(); }
    void cleanup() { m_folder.reset(); }

    void opensTheBoxOfAChosenGameAndPrintsIt();
    void anUnreadableGameIsNamedAndNoBoxOpens();
    void whileAGameIsScoredItFollowsEachStoredAtBat();

private:
    // The main window with the scorecard and the lineup pane, printing to
    // box.pdf in the test's folder, and the Box Score command connected.
    std::unique_ptr<MainWindow> mainWindow() {
        MainWindow::Setup setup{m_values, m_sound, m_folder->path() / "kvbopt.ini", QString()};
        setup.makeScorecard = [this](QWidget* client) {
            return new ScorecardWindow(client, m_values);
        };
        setup.makeSituationPane = [this](QWidget* client) {
            return new SituationPane(client, m_values);
        };
        const QString pdf = QString::fromStdString(m_folder->file("box.pdf"));
        // Answers with a fixed path in place of a dialog, so printing runs without anyone to
        // choose a file.
        setup.pdfChooser = [pdf](QWidget*, const QString&) { return pdf; };
        auto window = std::make_unique<MainWindow>(std::move(setup));
        // The tests hand this same desk to scoreGameOnScreen, which is how the command and the
        // scoring come to share a game.
        connectBoxScoreCommand(*window, window->printService(), m_desk);
        return window;
    }

    // Made anew for each test by init. The members below belong to the one test object and carry
    // over from test to test.
    std::unique_ptr<TemporaryFolder> m_folder;
    ProgramValues m_values;
    Silence m_sound;
    ScoringDesk m_desk;
};

void BoxScoreWindowTest::opensTheBoxOfAChosenGameAndPrintsIt() {
    GameDocument game = threeAtBatGame();
    const std::string path = m_folder->file("opener.gam");
    QVERIFY(writeGameFile(game, path, scoringValues()).ok());
    auto window = mainWindow();
    QVERIFY(window->menu().isEnabled(Command::BoxScore));

    QString dialogTitle;
    // Has to be set before the command runs, as run does not return until the file dialog is
    // closed.
    whenModal([&](QWidget* dialog) {
        dialogTitle = dialog->windowTitle();
        typeFileName(dialog, path);
    });
    window->commands().run(Command::BoxScore);
    QCOMPARE(dialogTitle, QStringLiteral("Box Score of Game"));
    QWidget* shown = boxWindow();
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Box Score - River Hawks at Harbor Cats"));
    // The expected box is made from the file read back, as the command's own is, and not from the
    // game in memory.
    GameDocument readBack;
    ProgramValues untouched;
    QVERIFY(readGameFile(readBack, path, false, untouched).ok());
    QCOMPARE(shownText(shown), boxTextOf(readBack, path));
    // The leadoff man's single: AB R H RBI BB SO.
    QCOMPARE(figuresOf(shownText(shown), QStringLiteral("Riv Batter 1")),
             QStringList({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    auto* print = shown->findChild<QAbstractButton*>(QStringLiteral("print"));
    QVERIFY(print != nullptr);
    print->click();
    std::ifstream pdf(m_folder->file("box.pdf"), std::ios::binary);
    // Starts as zero bytes, so a PDF that is missing or cut short fails the comparison.
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    QCOMPARE(head, std::string("%PDF-"));

    // The command again brings up the same window, not a second one.
    whenModal([&](QWidget* dialog) { typeFileName(dialog, path); });
    window->commands().run(Command::BoxScore);
    QCOMPARE(window->findChildren<QDialog*>(QStringLiteral("BoxScoreWindow")).size(), 1);
}

void BoxScoreWindowTest::anUnreadableGameIsNamedAndNoBoxOpens() {
    const std::string junk = m_folder->file("junk.gam");
    std::ofstream(junk) << "not a game";
    auto window = mainWindow();
    QString seen;
    whenModal([&](QWidget* dialog) {
        // The message comes up as a result of accepting the file name, so its handler is set
        // before the name is typed.
        whenModal(
            [&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                seen = message != nullptr
                           ? message->windowTitle() + QStringLiteral(": ") + message->text()
                           : box->windowTitle();
                if (message != nullptr) {
                    message->button(QMessageBox::Ok)->click();
                }
            },
            dialog);
        typeFileName(dialog, junk);
    });
    window->commands().run(Command::BoxScore);
    QVERIFY2(seen.startsWith(QStringLiteral("Cannot Read File: ")), qPrintable(seen));
    QVERIFY2(seen.contains(QStringLiteral("junk.gam")), qPrintable(seen));
    QCOMPARE(boxWindow(), nullptr);
}

void BoxScoreWindowTest::whileAGameIsScoredItFollowsEachStoredAtBat() {
    auto window = mainWindow();
    window->show();
    GameDocument game = gameReadyToStart();
    game.fileName = m_folder->file("tonight.gam");

    // Gathered inside the script and checked after the scoring ends, since a failed check in a
    // lambda would leave only the lambda.
    bool enabledWhileScoring = false;
    QString before;
    QString after;
    QString expectedAfter;
    UiScript script;
    script.then(UiScript::window("CurrentBatterDialog", QStringLiteral("3 - Riv Batter 1")),
                [&](QWidget* batter) {
                    enabledWhileScoring = window->menu().isEnabled(Command::BoxScore);
                    window->commands().run(Command::BoxScore); // no file to choose
                    before = shownText(boxWindow());
                    auto* ball = batter->findChild<QAbstractButton*>(QStringLiteral("ball"));
                    // Four balls make the walk; nextAtBat then stores it and brings up the second
                    // batter.
                    for (int i = 0; i < 4; ++i) {
                        ball->click();
                    }
                    batter->findChild<QAbstractButton*>(QStringLiteral("nextAtBat"))->click();
                });
    script.then(UiScript::window("CurrentBatterDialog", QStringLiteral("6 - Riv Batter 2")),
                [&](QWidget* batter) {
                    // The command is not run again here, so the text can only have changed by the
                    // window following the game.
                    after = shownText(boxWindow());
                    // Taken at the same moment as the window's text, before stopping the game can
                    // alter anything.
                    expectedAfter = boxTextOf(game, game.fileName);
                    batter->findChild<QAbstractButton*>(QStringLiteral("stopGame"))->click();
                });
    // Adds the steps that follow stopGame, so it comes after the others.
    quitWithoutSaving(script);

    m_values.gameActive = 1;
    // Returns only when the scoring is over, so the whole script must be queued by now.
    scoreGameOnScreen(*window, m_sound, m_desk, game);

    // Checked first: if a step never ran, the strings compared below would be empty and mislead.
    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QVERIFY(enabledWhileScoring);
    QVERIFY(window->menu().isEnabled(Command::BoxScore));
    const auto figures = [](std::initializer_list<const char*> list) {
        QStringList all;
        for (const char* figure : list) {
            all << QString::fromLatin1(figure);
        }
        return all;
    };
    // The batter is listed before he has finished a turn, with zeros throughout.
    QCOMPARE(figuresOf(before, QStringLiteral("Riv Batter 1")),
             figures({"0", "0", "0", "0", "0", "0"}));
    // Ball four stored: a walk in the window, as the box of the game counts it.
    QCOMPARE(figuresOf(after, QStringLiteral("Riv Batter 1")),
             figures({"0", "0", "0", "0", "1", "0"}));
    QCOMPARE(after, expectedAfter);
    // The box stays up once the scoring ends.
    QVERIFY(boxWindow() != nullptr);
}

QTEST_MAIN(BoxScoreWindowTest)
#include "box_score_window_test.moc"
