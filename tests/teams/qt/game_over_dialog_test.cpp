/*
 * Checks that the pitchers picked in the end-of-game box reach the document, and that leaving the
 * box without OK yields no decision. The first test runs the whole path, from a built 2 to 0 game
 * through `runGameOver` and the real prompts to the stored pitchers, while a callback works the
 * modal box. The second drives the dialog directly and then through the prompts. The callback has
 * to be registered before the call that opens the box, because that call does not return until the
 * box is closed.
 */
#include "flow/game_over.h"
#include "flow/qt/scoring_dialog_prompts.h"
#include "support/modal_driver.h"
#include "support/sample_records.h"
#include "teams/qt/game_over_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

class QuietSound : public Sound {
public:
    void playClip(SoundClip) override {}
};

QStringList rowsOf(QComboBox* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows << list->itemText(i);
    }
    return rows;
}

// A finished first inning: the visitors scored twice, off the home starter
// and then off his reliever; the home side went down against one pitcher.
GameDocument visitorsWinTwoToNothing() {
    GameDocument doc;
    doc.home = nineManTeam("Harbor Cats");
    doc.visitor = nineManTeam("River Hawks");
    for (int i = 0; i < 2; ++i) {
        AtBat run = atBatIn(0, doc.visitor.players[static_cast<std::size_t>(i)]);
        // The first run is charged to the starter, index 0, and the second to the reliever, index
        // 9. Two different pitchers are needed for the losing list to offer two rows.
        run.pitcher = doc.home.players[i == 0 ? 0 : 9];
        run.onBase = 1;
        run.base = 4;
        run.scored = 1;
        doc.visitorAtBats.push_back(run);
    }
    AtBat out = atBatIn(0, doc.home.players[0]);
    out.pitcher = doc.visitor.players[0];
    out.isOut = 1;
    doc.homeAtBats.push_back(out);
    doc.innings[0].visitor.closed = 1;
    return doc;
}

} // namespace

class GameOverDialogTest : public QObject {
    Q_OBJECT

private slots:
    void decisionsPickedAreStored();
    void closingWithoutOkCreditsNothing();
};

void GameOverDialogTest::decisionsPickedAreStored() {
    GameDocument doc = visitorsWinTwoToNothing();
    ProgramValues values;
    RunnerDialogPositions positions;
    QuietSound sound;
    NoRepaint repaint;
    ScoringDialogPrompts prompts(nullptr, sound, positions);
    ScoringContext context{doc, values, prompts, sound, repaint};

    QString caption;
    QStringList winning, save, losing;
    bool nonePickedAtFirst = false;
    // Runs while `runGameOver` is still waiting on the box. It copies what it sees into the locals
    // above, as the dialog's lists are not there to ask afterwards.
    whenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        auto* winningList = dialog->findChild<QComboBox*>(QStringLiteral("winning"));
        auto* saveList = dialog->findChild<QComboBox*>(QStringLiteral("save"));
        auto* losingList = dialog->findChild<QComboBox*>(QStringLiteral("losing"));
        winning = rowsOf(winningList);
        save = rowsOf(saveList);
        losing = rowsOf(losingList);
        // An index below 0 means that no row is selected, so the scorer starts without a suggested
        // decision.
        nonePickedAtFirst = winningList->currentIndex() < 0 && saveList->currentIndex() < 0 &&
                            losingList->currentIndex() < 0;
        // Home selects the first row and End the last. The save list is left alone, as it has no
        // rows.
        QTest::keyClick(winningList, Qt::Key_Home);
        QTest::keyClick(losingList, Qt::Key_End); // the reliever gave up the winning run
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&OK")) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    runGameOver(context);

    QCOMPARE(caption, QStringLiteral("Game Over"));
    QCOMPARE(winning, QStringList{QStringLiteral("#3, Riv Batter 1")});
    QVERIFY(save.isEmpty());
    QCOMPARE(losing, (QStringList{QStringLiteral("#3, Har Batter 1"),
                                  QStringLiteral("#00, Har Reliever")}));
    QVERIFY(nonePickedAtFirst);
    QVERIFY(doc.winningPitcher == doc.visitor.players[0]);
    // With no save picked, the stored name is the text "None", not an empty one.
    QCOMPARE(textOf(doc.savePitcher.name), std::string("None"));
    QVERIFY(doc.losingPitcher == doc.home.players[9]);
    QCOMPARE(int(doc.visitorRuns), 2);
}

void GameOverDialogTest::closingWithoutOkCreditsNothing() {
    TGameOverDialog dialog(nullptr, {"#3, Riv Batter 1"}, {}, {"#3, Har Batter 1"});
    dialog.show();
    // A winner is picked before Escape, which shows that a selection alone does not turn a
    // cancelled box into an accepted one.
    QTest::keyClick(dialog.findChild<QComboBox*>(QStringLiteral("winning")), Qt::Key_Home);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(kResultCancel));

    // Through the prompts, a box shut without OK gives no decision at all.
    RunnerDialogPositions positions;
    QuietSound sound;
    ScoringDialogPrompts prompts(nullptr, sound, positions);
    whenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QVERIFY(!prompts.chooseGameOver({"#3, Riv Batter 1"}, {}, {"#3, Har Batter 1"}));
}

QTEST_MAIN(GameOverDialogTest)
#include "game_over_dialog_test.moc"
