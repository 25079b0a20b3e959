/*
 * Drives the scoring dialogs with simulated clicks and key presses and checks what ends up in the
 * game records. Four tests start from a fixture holding a game document, program values, a sound
 * recorder and the prompts. Answers are queued with answerInOrder before the call that opens the
 * dialogs, because that call does not return until they are closed. In the three play tests a
 * choice dialog's result is then handed to a CurrentBatterSession, which opens the follow-up
 * prompts and updates the batter and the stored runners. The last two tests call the at-bat editor
 * directly on a local copy.
 */
#include "flow/qt/scoring_dialog_prompts.h"
#include "scoring/current_batter_session.h"
#include "scoring/half_inning.h"
#include "scoring/qt/batter_out_dialog.h"
#include "scoring/qt/dialog_clicks.h"
#include "scoring/qt/modify_at_bat_dialog.h"
#include "scoring/qt/on_base_dialog.h"
#include "scoring/qt/runner_advance_dialog.h"
#include "support/sample_records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace {

// Keeps the clips in the order they were requested instead of playing them. The double play test
// expects four of them although the fixture sets soundOn to 0.
class CountingSound : public Sound {
public:
    void playClip(SoundClip clip) override { clips.push_back(clip); }
    std::vector<SoundClip> clips;
};

// The top of the first inning: the visitors bat against the home starter.
// Earlier batters of the half are stored by `stored`; `batter` is the
// working copy of the next one, scored through the program's dialogs.
struct TopOfTheFirst {
    TopOfTheFirst() {
        doc = gameReadyToStart();
        values.gameActive = 1;
        values.state.currentInning = 0;
        values.state.topHalf = 1;
        values.settings.soundOn = 0;
        // Off by default; the single test turns it on and installs a hook that supplies the spot.
        values.settings.hitToOn = 0;
        batter = atBatIn(0, doc.visitor.players[0]);
        batter.pitcher = doc.home.pitcher;
    }

    // A stored at-bat of this half standing on `base`.
    AtBat& stored(int base) {
        // The number of at-bats already stored picks the player, so successive calls follow the
        // lineup: the first call stores players[0] and leaves players[1] as the working batter.
        const auto slot = doc.visitorAtBats.size();
        AtBat atBat = atBatIn(0, doc.visitor.players[slot]);
        atBat.pitcher = doc.home.pitcher;
        atBat.onBase = 1;
        atBat.reachCode = ReachCode::Single;
        atBat.base = static_cast<int16_t>(base);
        AppendAction(atBat, ScoringAction::OnBase);
        // The step to base b is kept in slot b - 2. With base 3 the loop fills slots 0 and 1 and
        // appends two Advance actions; with base 1 it does nothing.
        for (int b = 2; b <= base; ++b) {
            atBat.advanceCodes[static_cast<std::size_t>(b - 2)] = AdvanceCode::BattedForward;
            AppendAction(atBat, ScoringAction::Advance);
        }
        doc.visitorAtBats.push_back(atBat);
        // Both indexes equal the new count, which is one past the at-bat just stored: after the
        // first call they are 1.
        values.visitorIndex = static_cast<int16_t>(doc.visitorAtBats.size());
        doc.innings[0].visitor.lastAtBat = values.visitorIndex;
        // The working batter is replaced here, so store all runners before changing `batter` by
        // hand or pressing anything on a session.
        batter = atBatIn(0, doc.visitor.players[slot + 1]);
        batter.pitcher = doc.home.pitcher;
        return doc.visitorAtBats.back();
    }

    std::string homeName(int position) const {
        return textOf(doc.home.lineupPlayerAt(static_cast<PositionCode>(position)).name);
    }

    // Members are initialised in this order. `prompts` is built from `sound` and `positions`, and
    // `context` from five of the members above it, so those must stay declared before the ones
    // that use them.
    GameDocument doc;
    ProgramValues values;
    RunnerDialogPositions positions;
    CountingSound sound;
    NoRepaint repaint;
    ScoringDialogPrompts prompts{nullptr, sound, positions};
    ScoringContext context{doc, values, prompts, sound, repaint};
    ViewFlags flags;
    AtBat batter;
};

QString caption(const char* text) {
    return QString::fromLatin1(text);
}

// Clicks the box of `name` inside the open dialog.
void clickBox(QWidget* dialog, const QString& name) {
    // The lookup goes by Qt object name, such as base4 or position6, so renaming a box in a dialog
    // breaks these tests.
    QTest::mouseClick(dialog->findChild<QCheckBox*>(name), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots as separate tests in the order declared. Each builds its own
// TopOfTheFirst, so no game state passes from one to the next.
class ScoringPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void singleSendsTheRunnerOnSecondHome();
    void doublePlay643ThroughEditFieldersAndThePicker();
    void advanceOnAnErrorAndTheRunnerAheadOut();
    void modifyAtBatChangesOnlyWhatWasPicked();
    void modifyAtBatCancelledChangesNothing();
};

void ScoringPromptsTest::singleSendsTheRunnerOnSecondHome() {
    TopOfTheFirst game;
    game.stored(2);
    game.values.settings.hitToOn = 1;
    // Returns a fixed point in place of a user's click; the same 120 and 60 are expected in hitX
    // and hitY at the end.
    game.prompts.setHitLocationHook([] { return HitLocation{120, 60}; });
    CurrentBatterSession session(game.context, game.batter, game.flags);

    QStringList captions;
    answerInOrder({[](QWidget* onBase) { clickText(onBase, "&Single"); }}, captions);
    QVERIFY(session.pressOnBase());
    const auto choice = runOnBaseDialog(nullptr);
    QCOMPARE(choice, std::optional(ReachCode::Single));

    // On the diamond, clicking a base is the whole answer; no OK follows, unlike in Enter
    // Fielders.
    answerInOrder({[](QWidget* diamond) { clickBox(diamond, QStringLiteral("base4")); }}, captions);
    session.chooseOnBase(*choice);
    // The list is shared by both answerInOrder calls, so it shows the titles of the dialogs in the
    // order they opened.
    QCOMPARE(captions, (QStringList{caption("On Base"), caption("Riv Batter 1 Goes To ?")}));

    const AtBat& runner = game.doc.visitorAtBats[0];
    QCOMPARE(int(runner.base), 4);
    QCOMPARE(int(runner.scored), 1);
    QCOMPARE(int(runner.earned), 1);
    // Slot 2 is the step from third to home, by the b - 2 rule used in stored().
    QCOMPARE(runner.advanceCodes[2], AdvanceCode::BattedForward);
    QCOMPARE(int(game.batter.rbi), 1);
    QCOMPARE(game.batter.actions[1], ScoringAction::Rbi);
    QCOMPARE(int(game.batter.base), 1);
    // The panel's hook took where the ball went.
    QCOMPARE(int(game.batter.hitX), 120);
    QCOMPARE(int(game.batter.hitY), 60);
}

void ScoringPromptsTest::doublePlay643ThroughEditFieldersAndThePicker() {
    TopOfTheFirst game;
    // Storing order decides the indexes: at-bat 0 is the runner on first, at-bat 1 the runner on
    // second, and the third player is at bat.
    game.stored(1);
    game.stored(2);
    CurrentBatterSession session(game.context, game.batter, game.flags);
    QCOMPARE(session.pressOut(), OutDialog::BatterOut);

    QStringList captions;
    // Starts as true so that the check below fails if the diamond callback never runs.
    bool outOffered = true;
    answerInOrder({[](QWidget* out) { clickText(out, "&Double Play"); }}, captions);
    const auto choice = runBatterOutDialog(nullptr);
    QCOMPARE(choice, std::optional(OutCode::DoublePlay));

    answerInOrder({[](QWidget* fielders) {
                       // The click order becomes the order of the fielders on the play: shortstop,
                       // second, first.
                       for (const char* box : {"position6", "position4", "position3"}) {
                           clickBox(fielders, QString::fromLatin1(box));
                       }
                       clickText(fielders, "&OK");
                   },
                   [](QWidget* picker) {
                       // The runner from first is forced at second.
                       auto* list = picker->findChild<QListWidget*>();
                       // A list's items receive the mouse through its viewport, and visualItemRect
                       // gives coordinates within that viewport.
                       QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                         list->visualItemRect(list->item(0)).center());
                       clickText(picker, "&OK");
                   },
                   [&outOffered](QWidget* diamond) {
                       // One out is stored: the runner on second may still move up.
                       outOffered = buttonWithText(diamond, QStringLiteral("O&ut"))->isEnabled();
                       clickBox(diamond, QStringLiteral("base3"));
                   }},
                  captions);
    session.chooseBatterOut(*choice);
    QCOMPARE(captions, (QStringList{caption("Batter Out"), caption("Enter Fielders"),
                                    caption("Indicate other player that was out"),
                                    caption("Riv Batter 2 Goes To ?")}));
    QVERIFY(!outOffered);

    QCOMPARE(game.batter.outCode, OutCode::DoublePlay);
    QCOMPARE(int(game.batter.fielderCount), 3);
    const PositionCode chain[] = {PositionCode::ShortStop, PositionCode::Second,
                                  PositionCode::First};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(game.batter.fielders[k].position, chain[k]);
        QCOMPARE(textOf(game.batter.fielders[k].name), game.homeName(int(chain[k])));
    }
    const AtBat& fromFirst = game.doc.visitorAtBats[0];
    QCOMPARE(int(fromFirst.isOut), 1);
    QCOMPARE(fromFirst.outCode, OutCode::ForcedOut);
    // The forced runner takes out 1 and the batter out 2, so the order in which the two outs are
    // recorded matters.
    QCOMPARE(int(fromFirst.outNumber), 1);
    QCOMPARE(int(game.batter.outNumber), 2);
    const AtBat& fromSecond = game.doc.visitorAtBats[1];
    QCOMPARE(int(fromSecond.base), 3);
    QCOMPARE(int(fromSecond.isOut), 0);
    QCOMPARE(int(game.batter.rbi), 0);
    // The choice's click, then one a fielder as each was clicked.
    QCOMPARE(game.sound.clips, std::vector<SoundClip>(4, SoundClip::Click));
}

void ScoringPromptsTest::advanceOnAnErrorAndTheRunnerAheadOut() {
    TopOfTheFirst game;
    game.stored(3);
    // The batter is put on first by hand, with the matching OnBase action, before Advance is
    // pressed.
    game.batter.onBase = 1;
    game.batter.reachCode = ReachCode::Single;
    game.batter.base = 1;
    AppendAction(game.batter, ScoringAction::OnBase);
    CurrentBatterSession session(game.context, game.batter, game.flags);
    QVERIFY(session.pressAdvance());

    QStringList captions;
    answerInOrder({[](QWidget* advance) { clickText(advance, "&Error"); }}, captions);
    const auto choice = runRunnerAdvanceDialog(nullptr);
    QCOMPARE(choice, std::optional(AdvanceChoice::Error));

    QPoint diamondLeftAt;
    answerInOrder({[](QWidget* chargeError) { clickBox(chargeError, QStringLiteral("position6")); },
                   [&diamondLeftAt](QWidget* diamond) {
                       diamond->move(260, 180);
                       // Read back rather than assumed to be 260, 180: move() places the window
                       // frame, while geometry() leaves the frame out, and a window manager may
                       // adjust the position.
                       diamondLeftAt = diamond->geometry().topLeft();
                       clickText(diamond, "O&ut");
                   },
                   [](QWidget* runnerOut) { clickText(runnerOut, "&Tagged Out"); },
                   [](QWidget* fielders) {
                       clickBox(fielders, QStringLiteral("position2"));
                       clickText(fielders, "&OK");
                   }},
                  captions);
    // This one call opens the four dialogs queued above: the error is charged first, then the
    // runner ahead is dealt with.
    session.chooseAdvance(*choice);
    QCOMPARE(captions, (QStringList{caption("Runner Advance"), caption("Charge Error to ?"),
                                    caption("Riv Batter 1 Goes To ?"), caption("Runner Out"),
                                    caption("Enter Fielders")}));

    QCOMPARE(int(game.batter.base), 2);
    QCOMPARE(game.batter.advanceCodes[0], AdvanceCode::Error);
    // The step to second has its advance code in slot 0 but its error fielder in slot 1.
    QCOMPARE(game.batter.errorFielders[1].position, PositionCode::ShortStop);
    // The catcher's part in the tag belongs to the runner from third, so the batter's own fielder
    // list stays empty.
    QCOMPARE(int(game.batter.fielderCount), 0);
    const AtBat& fromThird = game.doc.visitorAtBats[0];
    QCOMPARE(fromThird.outCode, OutCode::TaggedOut);
    QCOMPARE(int(fromThird.isOut), 1);
    QCOMPARE(int(fromThird.outNumber), 1);
    QCOMPARE(fromThird.fielders[0].position, PositionCode::Catcher);
    // Runner Out opened where the diamond was left, and was left there.
    QCOMPARE(game.positions.runnerDiamond, std::optional(diamondLeftAt));
    QCOMPARE(game.positions.runnerOut, diamondLeftAt);
}

void ScoringPromptsTest::modifyAtBatChangesOnlyWhatWasPicked() {
    TopOfTheFirst game;
    AtBat atBat = game.batter;
    // Two fielders are filled in, which leaves the third slot unused for the ignored pick below.
    atBat.fielderCount = 2;
    atBat.fielders[0] = {PositionCode::ShortStop, game.doc.home.players[5].name};
    atBat.fielders[1] = {PositionCode::First, game.doc.home.players[2].name};
    atBat.errorFielders[1] = {PositionCode::Third, game.doc.home.players[4].name};
    const AtBat before = atBat;

    QStringList captions;
    QStringList runnerRows;
    QString batterShown;
    answerInOrder({[&](QWidget* dialog) {
                      auto list = [dialog](int i) {
                          return dialog->findChild<QComboBox*>(QStringLiteral("list%1").arg(i));
                      };
                      for (int row = 0; row < list(1)->count(); ++row) {
                          runnerRows << list(1)->itemText(row);
                      }
                      // A combo box with no current row has empty text, so the name is then taken
                      // from the placeholder.
                      batterShown = list(0)->currentText().isEmpty() ? list(0)->placeholderText()
                                                                     : list(0)->currentText();
                      // Runner: the fourth man; Error 2: the blank line;
                      // Fielder 3 holds nobody, so a pick there is ignored.
                      list(1)->setFocus();
                      // Home selects row 0 and three Downs reach row 3, which is players[3], "Riv
                      // Batter 4".
                      QTest::keyClick(list(1), Qt::Key_Home);
                      for (int i = 0; i < 3; ++i) {
                          QTest::keyClick(list(1), Qt::Key_Down);
                      }
                      QTest::keyClick(list(8), Qt::Key_End);
                      QTest::keyClick(list(5), Qt::Key_Home);
                      clickText(dialog, "&OK");
                  }},
                  captions);
    // The at-bat is edited in place, and the result is true when the dialog is closed with OK.
    QVERIFY(runModifyAtBatDialog(nullptr, atBat, game.doc, Side::Visitor));
    QCOMPARE(captions, QStringList{caption("Modify At Bat Details")});
    QCOMPARE(runnerRows.size(), 11); // ten players and the blank line
    QCOMPARE(runnerRows.constLast(), QStringLiteral(" "));
    QCOMPARE(batterShown, QStringLiteral("Riv Batter 1"));

    QCOMPARE(textOf(atBat.runner.name), std::string("Riv Batter 4"));
    QCOMPARE(atBat.runner.uniformNumber, game.doc.visitor.players[3].uniformNumber);
    // Picking the blank line stores a single space as the name and leaves the position as it was.
    QCOMPARE(textOf(atBat.errorFielders[1].name), std::string(" "));
    QCOMPARE(atBat.errorFielders[1].position, PositionCode::Third);
    // Everything else as it was.
    atBat.runner = before.runner;
    // With the two intended changes put back, one comparison of the whole record covers the
    // remaining fields, including the ignored Fielder 3 pick.
    atBat.errorFielders[1] = before.errorFielders[1];
    QVERIFY(atBat == before);
}

void ScoringPromptsTest::modifyAtBatCancelledChangesNothing() {
    TopOfTheFirst game;
    AtBat atBat = game.batter;
    const AtBat before = atBat;
    QStringList captions;
    answerInOrder({[](QWidget* dialog) {
                      auto* batter = dialog->findChild<QComboBox*>(QStringLiteral("list0"));
                      // End moves the batter's selection to the last row, so there is a pending
                      // change for Cancel to discard; the dialog must not write to the at-bat
                      // before OK.
                      QTest::keyClick(batter, Qt::Key_End);
                      clickText(dialog, "&Cancel");
                  }},
                  captions);
    QVERIFY(!runModifyAtBatDialog(nullptr, atBat, game.doc, Side::Visitor));
    QVERIFY(atBat == before);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code compiled here.
QTEST_MAIN(ScoringPromptsTest)
#include "scoring_prompts_test.moc"
