#include "app/qt/main_window.h"
#include "app/sound.h"
#include "flow/qt/desktop_scoring.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "support/sample_records.h"
#include "support/ui_script.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QtTest>

namespace {

class SilentSound : public Sound {
public:
    void playClip(SoundClip) override {}
};

void press(QWidget* panel, const char* button, int times = 1) {
    auto* push = panel->findChild<QAbstractButton*>(QString::fromLatin1(button));
    QVERIFY2(push != nullptr, button);
    for (int i = 0; i < times; ++i) {
        push->click();
    }
}

UiScript::Condition panel(const char* caption) {
    return UiScript::window("CurrentBatterDialog", QString::fromLatin1(caption));
}

// Two nine-man teams set up and ready for the first pitch.
GameDocument readyGame() {
    GameDocument game;
    game.home = nineManTeam("Harbor Cats");
    game.visitor = nineManTeam("River Hawks");
    game.home.pitcher = game.home.players[0];
    game.visitor.pitcher = game.visitor.players[0];
    setText(game.info.homeTeamName, "Harbor Cats");
    setText(game.info.visitorTeamName, "River Hawks");
    game.buildLineupHistories();
    return game;
}

} // namespace

class ScoringOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void walksNavigationAndTheScorecardJump();

private:
    SilentSound m_sound;
};

void ScoringOnScreenTest::walksNavigationAndTheScorecardJump() {
    TemporaryFolder folder;
    ProgramValues values;
    MainWindow::Setup setup{values, m_sound, folder.path() / "kvbopt.ini", QString()};
    setup.makeScorecard = [&values](QWidget* client) {
        return new ScorecardWindow(client, values);
    };
    setup.makeSituationPane = [&values](QWidget* client) {
        return new SituationPane(client, values);
    };
    MainWindow window(std::move(setup));
    window.show();
    ScoringDesk desk = makeScoringDesk(m_sound);
    GameDocument game = readyGame();
    auto* scorecard = dynamic_cast<ScorecardWindow*>(window.scorecardWindow());
    QVERIFY(scorecard != nullptr);

    int forcedRunnerBase = 0;
    int ballsAfterClearLast = -1;
    int16_t onBaseAfterClearLast = -1;
    int16_t inningAfterJump = -1;
    QString caption;
    UiScript script;
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        caption = window.windowTitle();
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("6 - Riv Batter 2"), [&](QWidget* batter) {
        press(batter, "ball", 4); // ball four forces the runner on first
        forcedRunnerBase = game.visitorAtBats[0].base;
        press(batter, "clearLast");
        const AtBat& working = dynamic_cast<TCurrentBatterDialog*>(batter)->session().atBat();
        ballsAfterClearLast = working.balls;
        onBaseAfterClearLast = working.onBase;
        press(batter, "ball");
        press(batter, "nextInning");
    });
    script.then(UiScript::messageBox(QStringLiteral("Less than three outs!")),
                UiScript::answer(QMessageBox::Yes));
    // A half with nothing recorded yet is not left by Next Inning.
    script.then(panel("3 - Har Batter 1"), [&](QWidget* batter) { press(batter, "nextInning"); });
    script.then(panel("3 - Har Batter 1"), [&](QWidget* batter) {
        press(batter, "ball", 4);
        press(batter, "nextAtBat");
    });
    script.then(panel("6 - Har Batter 2"), [&](QWidget* batter) { press(batter, "nextInning"); });
    script.then(UiScript::messageBox(QStringLiteral("Less than three outs!")),
                UiScript::answer(QMessageBox::Yes));
    script.then(panel("9 - Riv Batter 3"), [&](QWidget*) {
        const int header = scorecard->headerHeight();
        QTest::mouseDClick(scorecard->viewport(), Qt::LeftButton, {}, QPoint(25, header + 24));
    });
    script.then(panel("3 - Riv Batter 1"), [&](QWidget* batter) {
        inningAfterJump = values.state.currentInning;
        press(batter, "stopGame");
    });
    script.then(UiScript::messageBox(QStringLiteral("Quit Now?")),
                UiScript::answer(QMessageBox::Yes));
    script.then(UiScript::messageBox(QStringLiteral("Save Game?")),
                UiScript::answer(QMessageBox::No));

    values.gameActive = 1;
    scoreGameOnScreen(window, m_sound, desk, game);

    QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 steps left").arg(script.stepsLeft())));
    QCOMPARE(caption, QStringLiteral("River Hawks (Visitors)"));
    QCOMPARE(forcedRunnerBase, 2);
    QCOMPARE(ballsAfterClearLast, 3);
    QCOMPARE(onBaseAfterClearLast, int16_t(0));
    QVERIFY(game.visitorAtBats.size() >= 2);
    QCOMPARE(game.visitorAtBats[1].reachCode, ReachCode::BaseOnBalls);
    QCOMPARE(game.visitorAtBats[1].balls, int16_t(4));
    QCOMPARE(inningAfterJump, int16_t(0));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel Kestrova"));
}

QTEST_MAIN(ScoringOnScreenTest)
#include "scoring_on_screen_test.moc"
