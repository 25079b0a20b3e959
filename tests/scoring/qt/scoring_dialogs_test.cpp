/*
 * Opens the scoring dialogs without blocking, drives them with simulated clicks and keys, then
 * reads back the result code and the recorded answer. Tables of captions and codes feed the
 * data-driven tests of the four choice dialogs, whose differing types are hidden behind one window
 * pointer and one function that gives the choice as a number. The runner dialogs read and write a
 * shared record of window positions, which has to outlive them. The fielder dialogs report their
 * clicks to a sound recorder that lives as long as the test object. The last test lays ten dialogs
 * out for real and measures their controls.
 */
#include "dialog_clicks.h"
#include "kit/sound.h"
#include "resources/picture_geometry.h"
#include "scoring/qt/batter_out_dialog.h"
#include "scoring/qt/edit_fielders_dialog.h"
#include "scoring/qt/indicate_fielder_dialog.h"
#include "scoring/qt/modify_at_bat_dialog.h"
#include "scoring/qt/on_base_dialog.h"
#include "scoring/qt/other_out_dialog.h"
#include "scoring/qt/runner_advance_dialog.h"
#include "scoring/qt/runner_base_dialog.h"
#include "scoring/qt/runner_out_dialog.h"
#include "support/sample_records.h"
#include "teams/qt/game_over_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace {

// Stores the clips in the order they were asked for, so a test can compare the whole sequence.
// Nothing empties the list on its own.
class CountingSound : public Sound {
public:
    void playClip(SoundClip clip) override { clips.push_back(clip); }
    std::vector<SoundClip> clips;
};

// The choices of one of the four choice dialogs, by caption.
struct ChoiceTable {
    // Serves three ends: it selects the branch in openChoiceDialog, is compared with the window
    // title, and names the test row.
    const char* dialog;
    // Captions keep their ampersands, because they are compared with the raw text of the radio
    // buttons. The number is the dialog's enum value converted to int, so renumbering an enum
    // breaks the rows here.
    std::vector<std::pair<const char*, int>> choices;
};

// The order of the rows carries no meaning: captions are sorted before they are compared, and the
// code is looked up with its caption. So 16 may stand between 1 and 2.
const ChoiceTable kOnBase{"On Base",
                          {{"&Single", 1},
                           {"B&unt", 16},
                           {"&Double", 2},
                           {"&Triple", 3},
                           {"&Home Run", 4},
                           {"&Base on Balls", 5},
                           {"I&ntentional Walk", 6},
                           {"Hit By &Pitch", 7},
                           {"&Awarded Base", 8},
                           {"&Interference", 9},
                           {"&Fielder's Choice", 10},
                           {"&Error", 11},
                           {"Wild Pitch", 14},
                           {"Passed Ball", 15},
                           {"Assist &With Error", 12},
                           {"Sa&crifice With Error", 13}}};

// The numbers 10, 19 and 20 stand in this table and in kRunnerOut too, so a code alone does not
// tell which of the two dialogs it came from.
const ChoiceTable kBatterOut{"Batter Out",
                             {{"&Strike Out - Swinging", 1},
                              {"Strike Out - &Looking", 2},
                              {"&Ground Out", 3},
                              {"&Fly Out", 4},
                              {"Foul Fl&y Out", 5},
                              {"S&acrifice", 30},
                              {"Sacrifice Fly", 8},
                              {"Sa&crifice Bunt", 9},
                              {"&Infield Fly", 32},
                              {"Interference / &Obstruction", 10},
                              {"D&ropped 3rd Strike - Out at First", 11},
                              {"&Bunt Foul with 2 Strikes", 12},
                              {"Touched By O&wn Batted Ball", 24},
                              {"Grounded Into Double Play", 31},
                              {"&Double Play", 6},
                              {"&Triple Play", 7},
                              {"Left Base &Path", 19},
                              {"&Missed Base", 20},
                              {"Ill&egally Batted Ball", 21},
                              {"Batted O&ut Of Turn", 22},
                              {"Line Dri&ve", 25},
                              {"Thrown Bat", 33},
                              {"Bunt Out", 34}}};

// Some captions, such as "&Missed Base", are also in kBatterOut. Rows are therefore named by
// dialog and caption together.
const ChoiceTable kRunnerOut{"Runner Out",
                             {{"&Forced Out", 13},
                              {"&Tagged Out", 14},
                              {"&Caught Stealing", 15},
                              {"Left Base &Early", 16},
                              {"&Interference", 10},
                              {"&Did Not Tag Up", 17},
                              {"&Picked Off", 18},
                              {"Left &Base Path", 19},
                              {"&Missed Base", 20},
                              {"&Hit By Fair Ball", 23},
                              {"Called &Out", 26},
                              {"Circle &Violation", 27},
                              {"&Leading Off Violation", 28},
                              {"Head First &Slide", 29}}};

// Runner Advance by AdvanceChoice, in the dialog's order.
const ChoiceTable kRunnerAdvance{"Runner Advance",
                                 {{"&Batted Forward", 0},
                                  {"St&olen Base", 1},
                                  {"&Passed Ball", 2},
                                  {"&Wild Pitch", 3},
                                  {"&Error", 4},
                                  {"Ba&lk", 5},
                                  {"&Awarded Base", 6},
                                  {"A&dditional Base", 7},
                                  {"E&rror", 8},
                                  {"W&ild Pitch", 9},
                                  {"Pa&ssed Ball", 10},
                                  {"Bal&k", 11}}};

// One dialog of each kind, shown, and the code of its choice (-1 for none).
struct OpenChoiceDialog {
    // Owns the dialog. Closing it merely hides it, so result and choice can still be read until
    // this struct goes away.
    std::unique_ptr<ModalDialog> dialog;
    // Holds a plain pointer to the dialog above and may be called only while that dialog lives.
    // Moving the struct is harmless, since the dialog itself stays where it is on the heap.
    std::function<int()> choice;
};

// The reader of the choice is built while the concrete type is still known, because afterwards the
// dialog is held as a ModalDialog. Only Runner Out uses the positions, and the caller must keep
// them alive longer than the dialog. A name that matches none of the first three opens Runner
// Advance, so a new dialog needs its own branch.
OpenChoiceDialog openChoiceDialog(const QString& which, RunnerDialogPositions& positions) {
    OpenChoiceDialog open;
    if (which == QLatin1String("On Base")) {
        auto* dialog = new TOnBaseDialog(nullptr);
        // No choice has to be -1 and not 0, because 0 is a real code in Runner Advance ("&Batted
        // Forward").
        open.choice = [dialog] { return dialog->choice() ? int(*dialog->choice()) : -1; };
        open.dialog.reset(dialog);
    } else if (which == QLatin1String("Batter Out")) {
        auto* dialog = new TBatterOutDialog(nullptr);
        open.choice = [dialog] { return dialog->choice() ? int(*dialog->choice()) : -1; };
        open.dialog.reset(dialog);
    } else if (which == QLatin1String("Runner Out")) {
        auto* dialog = new TRunnerOutDialog(nullptr, positions);
        open.choice = [dialog] { return dialog->choice() ? int(*dialog->choice()) : -1; };
        open.dialog.reset(dialog);
    } else {
        auto* dialog = new TRunnerAdvanceDialog(nullptr);
        open.choice = [dialog] { return dialog->choice() ? int(*dialog->choice()) : -1; };
        open.dialog.reset(dialog);
    }
    // show() returns at once, where exec() would block in its own event loop and leave the test no
    // chance to click.
    open.dialog->show();
    return open;
}

// Searches nested children too, so buttons inside group boxes are found. Sorting removes the
// dependence on creation order, while duplicates stay in the list and would show up as a
// difference.
QStringList radioCaptions(QWidget* dialog) {
    QStringList captions;
    for (auto* radio : dialog->findChildren<QRadioButton*>()) {
        captions << radio->text();
    }
    captions.sort();
    return captions;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// is not a test itself: it fills the rows for the slot of the same name. A new test has to be
// declared in this section to run.
class ScoringDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void everyChoiceRecordsAndClosesAtOnce_data();
    void everyChoiceRecordsAndClosesAtOnce();
    void eachDialogOffersExactlyItsChoices_data();
    void eachDialogOffersExactlyItsChoices();
    void cancelRecordsNothing_data();
    void cancelRecordsNothing();
    void accessKeyActsAsAClick();

    void runnerDiamondTakesBasesAheadOfTheRunner_data();
    void runnerDiamondTakesBasesAheadOfTheRunner();
    void runnerDiamondShowsTheRunnerAtHisBase();
    void runnerDiamondNamesTheRunnerInside();
    void runnerDiamondOutAndClosing();
    void runnerDialogsOpenWhereTheyWereLeft();

    void enterFieldersKeepsTheClickOrder();
    void enterFieldersTakesFourAndClears();
    void chargeErrorClosesAtTheFirstClick();
    void fielderBoxesSitApartOnTheField();

    void otherOutPickerWaitsForThePlaysOuts();
    void indicateFielderGivesThePickedRow();

    void everyDialogShowsItsTextsWhole();

private:
    // Shared by the tests that open a fielder dialog, and not reset between them. A test that
    // compares the clips must clear them first.
    CountingSound m_sound;
};

// Gives one row for each caption, 16 + 23 + 14 + 12 = 65 in all, so a failure points at a single
// button.
void ScoringDialogsTest::everyChoiceRecordsAndClosesAtOnce_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    for (const ChoiceTable* table : {&kOnBase, &kBatterOut, &kRunnerOut, &kRunnerAdvance}) {
        for (const auto& [caption, code] : table->choices) {
            // addRow formats its arguments like printf, giving names such as "On Base &Single".
            QTest::addRow("%s %s", table->dialog, caption)
                << QString::fromLatin1(table->dialog) << QString::fromLatin1(caption) << code;
        }
    }
}

void ScoringDialogsTest::everyChoiceRecordsAndClosesAtOnce() {
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(int, code);
    RunnerDialogPositions positions;
    auto open = openChoiceDialog(dialog, positions);
    // Also guards against the fallback branch of openChoiceDialog: a misspelt name would open
    // Runner Advance, and its title would not match.
    QCOMPARE(open.dialog->windowTitle(), dialog);
    // Runner Advance has pairs of buttons that read alike and differ just in the place of the
    // ampersand: "&Error" must give 4 and "E&rror" 8. The caption is therefore passed with its
    // ampersand.
    QVERIFY(clickText(open.dialog.get(), caption));
    // No OK is pressed here: the click on the radio button has to close the dialog by itself.
    QVERIFY(!open.dialog->isVisible());
    QCOMPARE(open.dialog->result(), int(kResultOk));
    QCOMPARE(open.choice(), code);
}

// Builds one row per dialog with its whole list of captions, where the click test has one row per
// caption.
void ScoringDialogsTest::eachDialogOffersExactlyItsChoices_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("captions");
    for (const ChoiceTable* table : {&kOnBase, &kBatterOut, &kRunnerOut, &kRunnerAdvance}) {
        QStringList captions;
        for (const auto& choice : table->choices) {
            captions << QString::fromLatin1(choice.first);
        }
        // Must sort the same way as radioCaptions, or equal sets would compare as different lists.
        captions.sort();
        QTest::newRow(table->dialog) << QString::fromLatin1(table->dialog) << captions;
    }
}

void ScoringDialogsTest::eachDialogOffersExactlyItsChoices() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, captions);
    RunnerDialogPositions positions;
    auto open = openChoiceDialog(dialog, positions);
    // The click test would not notice a button missing from the table. Comparing whole lists
    // catches an extra button as well as a lost one.
    QCOMPARE(radioCaptions(open.dialog.get()), captions);
}

void ScoringDialogsTest::cancelRecordsNothing_data() {
    QTest::addColumn<QString>("dialog");
    for (const ChoiceTable* table : {&kOnBase, &kBatterOut, &kRunnerOut, &kRunnerAdvance}) {
        QTest::newRow(table->dialog) << QString::fromLatin1(table->dialog);
    }
}

void ScoringDialogsTest::cancelRecordsNothing() {
    QFETCH(QString, dialog);
    RunnerDialogPositions positions;
    auto open = openChoiceDialog(dialog, positions);
    QVERIFY(clickText(open.dialog.get(), "&Cancel"));
    QCOMPARE(open.dialog->result(), int(kResultCancel));
    // Closing with Cancel must leave the choice empty, so a caller cannot pick up a code from a
    // dialog that was called off.
    QCOMPARE(open.choice(), -1);

    // Escape is Cancel too.
    auto again = openChoiceDialog(dialog, positions);
    // The key event is sent straight to the dialog, so there is no need to wait for an active
    // window as accessKeyActsAsAClick does.
    QTest::keyClick(again.dialog.get(), Qt::Key_Escape);
    QCOMPARE(again.dialog->result(), int(kResultCancel));
    QCOMPARE(again.choice(), -1);
}

void ScoringDialogsTest::accessKeyActsAsAClick() {
    TOnBaseDialog dialog(nullptr);
    dialog.show();
    // Qt matches access keys as shortcuts, and those work only in the active window. Without this
    // and the wait below, Alt+T could be lost.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
    // Qt answers a button's shortcut with an animated click that is released a moment later by a
    // timer. The dialog is thus still open when keyClick returns, and the check has to run the
    // event loop until it closes.
    QTRY_VERIFY(!dialog.isVisible());
    // QCOMPARE wants the same type on both sides, so the expected code is wrapped in an optional
    // as well.
    QCOMPARE(dialog.choice(), std::optional(ReachCode::Triple));
}

// Bases are numbered 1 to 4, with 4 for home. A click counts when the base is the runner's own or
// lies ahead: from second, 2 and 4 are taken and 1 is not.
void ScoringDialogsTest::runnerDiamondTakesBasesAheadOfTheRunner_data() {
    QTest::addColumn<int>("runnerOn");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("answer"); // 0: the diamond stays open
    QTest::newRow("second, box of first") << 2 << 1 << 0;
    QTest::newRow("second, his own base") << 2 << 2 << 2;
    QTest::newRow("second, home") << 2 << 4 << 4;
    QTest::newRow("first, third") << 1 << 3 << 3;
    QTest::newRow("third, box of second") << 3 << 2 << 0;
    QTest::newRow("third, home") << 3 << 4 << 4;
}

void ScoringDialogsTest::runnerDiamondTakesBasesAheadOfTheRunner() {
    QFETCH(int, runnerOn);
    QFETCH(int, clicked);
    QFETCH(int, answer);
    RunnerDialogPositions positions;
    TRunnerBaseDialog dialog(nullptr, "Sam Reyes", runnerOn, true, positions);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sam Reyes Goes To ?"));
    // It says how he stays where he is, as the "his own base" row does it.
    const auto* stays = child<QLabel>(&dialog, "leaveHim");
    QVERIFY(stays != nullptr && stays->isVisible());
    QCOMPARE(stays->text(),
             QStringLiteral("To leave him where he is, click his own base or press Esc."));

    // The scorer clicks the base itself on the field picture.
    constexpr PicturePoint kBases[] = {field_picture::kFirst, field_picture::kSecond,
                                       field_picture::kThird, field_picture::kHome};
    auto* field = child<QLabel>(&dialog, "field");
    // Bases count from 1 and the array from 0, so home, clicked as 4, is read from index 3.
    const PicturePoint base = kBases[clicked - 1];
    // childAt takes coordinates within the field and gives the topmost child there. A label lying
    // over the box would be returned instead, and the name check below would fail.
    QWidget* hit = field->childAt(base.x, base.y);
    QVERIFY(hit != nullptr);
    QCOMPARE(hit->objectName(), QStringLiteral("base%1").arg(clicked));
    QTest::mouseClick(hit, Qt::LeftButton);

    if (answer == 0) {
        QVERIFY(dialog.isVisible());
        // The cast rests on the object name checked above. A refused click must not leave a tick
        // behind, or the box would look chosen while the dialog waits on.
        QVERIFY(!static_cast<QCheckBox*>(hit)->isChecked());
        // Closed is also what the answer says while nothing has been chosen yet.
        QCOMPARE(dialog.answer().kind, RunnerBaseAnswer::Kind::Closed);
        return;
    }
    QVERIFY(!dialog.isVisible());
    // The result is the number of the base itself, not one of the general codes such as kResultOk:
    // a click on home closes with 4.
    QCOMPARE(dialog.result(), answer);
    QCOMPARE(dialog.answer().kind, RunnerBaseAnswer::Kind::Base);
    QCOMPARE(int(dialog.answer().base), answer);
}

void ScoringDialogsTest::runnerDiamondShowsTheRunnerAtHisBase() {
    const struct {
        int base;
        QPoint corner;
    } cases[] = {{1, {104, 40}}, {2, {73, 15}}, {3, {12, 40}}};
    for (const auto& runnerCase : cases) {
        RunnerDialogPositions positions;
        TRunnerBaseDialog dialog(nullptr, "Al Reyes", runnerCase.base, true, positions);
        dialog.show();
        auto* runner = child<QLabel>(&dialog, "runner");
        QVERIFY(runner != nullptr);
        // The expected corner is relative to the runner label's parent, not to the screen.
        QCOMPARE(runner->pos(), runnerCase.corner);
        QVERIFY(!runner->pixmap().isNull());
        // He stands by his own base, over no other base's box.
        for (int base = 1; base <= 4; ++base) {
            auto* box = child<QCheckBox>(&dialog, QStringLiteral("base%1").arg(base).toLatin1());
            QVERIFY(box != nullptr);
            if (base != runnerCase.base) {
                // Geometry is relative to the parent widget, so this comparison has meaning only
                // while the runner and the boxes share one parent. His own base is left out of the
                // check.
                QVERIFY2(!runner->geometry().intersects(box->geometry()),
                         qPrintable(QStringLiteral("runner on %1 over base %2")
                                        .arg(runnerCase.base)
                                        .arg(base)));
            }
        }
        // The picture fits in the dialog, and the dialog round it.
        auto* field = child<QLabel>(&dialog, "field");
        // The picture must be shown at its natural size, because the base points are given in
        // picture pixels and are used as widget coordinates without scaling.
        QCOMPARE(field->size(), QSize(field_picture::kWidth, field_picture::kHeight));
        QVERIFY(dialog.rect().contains(field->geometry()));
        // The last constructor argument was left out here, so the dialog must not contain the mark
        // at all.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("placedMark")) == nullptr);

        // A runner the extra-inning rule placed carries his mark beside him,
        // on the picture.
        TRunnerBaseDialog placed(nullptr, "Al Reyes", runnerCase.base, true, positions, true);
        placed.show();
        auto* mark = child<QLabel>(&placed, "placedMark");
        QVERIFY(mark != nullptr);
        QCOMPARE(mark->text(), QStringLiteral("PL"));
        // The field belongs to the first dialog, and just its size is used. The rectangle starts
        // at 0,0 because the mark's position is taken as relative to the picture.
        QVERIFY(QRect(QPoint(0, 0), field->size()).contains(mark->geometry()));
    }
}

void ScoringDialogsTest::runnerDiamondNamesTheRunnerInside() {
    RunnerDialogPositions positions;
    const std::string longName = "Bartholomew Richardson";
    TRunnerBaseDialog dialog(nullptr, longName, 2, true, positions);
    dialog.show();
    auto* name = child<QLabel>(&dialog, "runnerName");
    QVERIFY(name != nullptr);
    QCOMPARE(name->text(), QString::fromStdString(longName));
    QVERIFY(name->isVisible());
    // The whole name stands inside the dialog, above the field.
    const QRect needed = name->fontMetrics().boundingRect(
        name->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, name->text());
    // Works out the space the word-wrapped text takes within the label. A name too long for it
    // would give a rectangle that sticks out, which a check of the text alone would not show.
    QVERIFY(name->contentsRect().contains(needed));
    QVERIFY(dialog.rect().contains(name->geometry()));
    QVERIFY(name->geometry().bottom() < child<QLabel>(&dialog, "field")->geometry().top());
}

void ScoringDialogsTest::runnerDiamondOutAndClosing() {
    RunnerDialogPositions positions;
    TRunnerBaseDialog offered(nullptr, "Al Reyes", 1, true, positions);
    offered.show();
    QVERIFY(clickText(&offered, "O&ut"));
    QCOMPARE(offered.result(), TRunnerBaseDialog::kOutResult);
    QCOMPARE(offered.answer().kind, RunnerBaseAnswer::Kind::Out);

    // After a double play the runners left are only asked where they went.
    TRunnerBaseDialog notOffered(nullptr, "Al Reyes", 1, false, positions);
    notOffered.show();
    // With the fourth constructor argument false there is no such button to press, so clickText
    // reports failure and the dialog stays as it was.
    QVERIFY(!clickText(&notOffered, "O&ut"));
    QVERIFY(notOffered.isVisible());

    // Escape gives the same number as the second-base box, but no base: a
    // runner on first is not moved by closing the box.
    QTest::keyClick(&notOffered, Qt::Key_Escape);
    QVERIFY(!notOffered.isVisible());
    // A click on second base gives 2 as well, so result() cannot tell the two apart. Callers have
    // to look at answer().kind first.
    QCOMPARE(notOffered.result(), 2);
    QCOMPARE(notOffered.answer().kind, RunnerBaseAnswer::Kind::Closed);
}

void ScoringDialogsTest::runnerDialogsOpenWhereTheyWereLeft() {
    RunnerDialogPositions positions;
    positions.runnerDiamond = QPoint(210, 150);
    // The first place of the Runner Out dialog is derived from the panel's top left corner, 50 to
    // the right and 40 down: 400,300 gives 450,340. The panel's size does not enter into this
    // result.
    positions.panelOpenedAt(QRect(400, 300, 185, 423));
    QCOMPARE(positions.runnerOut, QPoint(450, 340));

    TRunnerBaseDialog diamond(nullptr, "Al Reyes", 1, true, positions);
    diamond.show();
    // Places are the windows' insides, without the frames around them.
    QCOMPARE(diamond.geometry().topLeft(), QPoint(210, 150));
    // move() places the outer frame, while geometry() describes the inside. Where the window has a
    // frame the two corners differ, so the expected point is read back and not assumed to be
    // 320,260.
    diamond.move(320, 260);
    const QPoint diamondLeftAt = diamond.geometry().topLeft();
    QTest::keyClick(&diamond, Qt::Key_Escape);
    // Closing with Escape has to store the place too, not just closing with an answer.
    QCOMPARE(positions.runnerDiamond, std::optional(diamondLeftAt));

    TRunnerOutDialog out(nullptr, positions);
    out.show();
    QCOMPARE(out.geometry().topLeft(), QPoint(450, 340));
    out.move(100, 120);
    const QPoint outLeftAt = out.geometry().topLeft();
    // Here the dialog closes through a choice, the other way in which the place must be kept.
    QVERIFY(clickText(&out, "&Picked Off"));
    QCOMPARE(positions.runnerOut, outLeftAt);
}

void ScoringDialogsTest::enterFieldersKeepsTheClickOrder() {
    TEditFieldersDialog dialog(nullptr, TEditFieldersDialog::Form::EnterFielders, m_sound);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter Fielders"));
    // The boxes are clicked in neither rising order nor screen order, so a dialog that sorted its
    // positions would show 3-4-6 and fail.
    for (const char* box : {"position6", "position4", "position3"}) {
        QTest::mouseClick(child<QCheckBox>(&dialog, box), Qt::LeftButton);
    }
    QCOMPARE(child<QLineEdit>(&dialog, "fieldedBy")->text(), QStringLiteral("6-4-3"));
    // In this form a click on a box does not close the dialog, since a play may pass through
    // several fielders. OK ends it.
    QVERIFY(dialog.isVisible());
    QVERIFY(clickText(&dialog, "&OK"));
    QCOMPARE(dialog.result(), int(kResultOk));
    const std::vector<PositionCode> expected{PositionCode::ShortStop, PositionCode::Second,
                                             PositionCode::First};
    QCOMPARE(dialog.positions(), expected);
}

void ScoringDialogsTest::enterFieldersTakesFourAndClears() {
    // Other tests may have left clips in the shared recorder, and the count below needs an empty
    // start.
    m_sound.clips.clear();
    TEditFieldersDialog dialog(nullptr, TEditFieldersDialog::Form::EnterFielders, m_sound);
    dialog.show();
    auto* fieldedBy = child<QLineEdit>(&dialog, "fieldedBy");
    // Five boxes are pressed but four is the limit, so the last one, 5, must not appear in the
    // text. Position 10 also checks that a number of two digits is written whole.
    for (int position : {8, 10, 6, 2, 5}) {
        QTest::mouseClick(
            child<QCheckBox>(&dialog, qPrintable(QStringLiteral("position%1").arg(position))),
            Qt::LeftButton);
    }
    QCOMPARE(fieldedBy->text(), QStringLiteral("8-10-6-2"));

    QVERIFY(clickText(&dialog, "Clear &Last"));
    // Drops the position clicked last, here 2.
    QCOMPARE(fieldedBy->text(), QStringLiteral("8-10-6"));
    QVERIFY(clickText(&dialog, "&Clear All"));
    QCOMPARE(fieldedBy->text(), QString());
    QVERIFY(clickText(&dialog, "Clear &Last")); // nothing left to drop
    QCOMPARE(fieldedBy->text(), QString());
    QVERIFY(dialog.isVisible());
    // Every press sounded as it was made, the ignored fifth click too.
    QCOMPARE(m_sound.clips, std::vector<SoundClip>(8, SoundClip::Click));

    // After clearing, the dialog takes new entries, and none of the earlier positions may come
    // back in the result.
    QTest::mouseClick(child<QCheckBox>(&dialog, "position7"), Qt::LeftButton);
    QVERIFY(clickText(&dialog, "&OK"));
    QCOMPARE(dialog.positions(), std::vector<PositionCode>{PositionCode::LeftField});
}

// The same dialog class in its other form: one click on a box is the whole answer and closes it,
// where EnterFielders waits for OK.
void ScoringDialogsTest::chargeErrorClosesAtTheFirstClick() {
    TEditFieldersDialog dialog(nullptr, TEditFieldersDialog::Form::ChargeError, m_sound);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Charge Error to ?"));
    QTest::mouseClick(child<QCheckBox>(&dialog, "position5"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(kResultOk));
    QCOMPARE(dialog.positions(), std::vector<PositionCode>{PositionCode::Third});

    TEditFieldersDialog nobody(nullptr, TEditFieldersDialog::Form::ChargeError, m_sound);
    nobody.show();
    // OK without a click is accepted here and gives an empty list together with kResultOk. Callers
    // must therefore not read the first position without looking at the size.
    QVERIFY(clickText(&nobody, "&OK"));
    QCOMPARE(nobody.result(), int(kResultOk));
    QVERIFY(nobody.positions().empty());
}

void ScoringDialogsTest::fielderBoxesSitApartOnTheField() {
    TEditFieldersDialog dialog(nullptr, TEditFieldersDialog::Form::EnterFielders, m_sound);
    dialog.show();
    auto* field = child<QLabel>(&dialog, "field");
    QVERIFY(!field->pixmap().isNull());
    // Each box with its number, readable and clickable on the field.
    std::vector<QRect> taken;
    for (int position = 1; position <= 10; ++position) {
        auto* box = child<QCheckBox>(field, qPrintable(QStringLiteral("position%1").arg(position)));
        auto* number = child<QLabel>(field, qPrintable(QStringLiteral("number%1").arg(position)));
        QVERIFY(box != nullptr && number != nullptr);
        // An access key is a single character, so box 10 carries "&0" (10 % 10 = 0), while the
        // label beside it still reads 10.
        QCOMPARE(box->text(), QStringLiteral("&%1").arg(position % 10));
        QCOMPARE(number->text(), QString::number(position));
        // Looking up the centre of the box must give the box itself, which proves that no label
        // covers the place where the scorer clicks.
        QCOMPARE(field->childAt(box->geometry().center()), box);
        // The casts give both entries the same type, which the braced list needs.
        for (const QWidget* part : {static_cast<QWidget*>(box), static_cast<QWidget*>(number)}) {
            QVERIFY(field->rect().contains(part->geometry()));
            // The list grows by two rectangles per position, so each new part is held against
            // those placed before it. That includes a number against its own box.
            for (const QRect& other : taken) {
                QVERIFY2(!other.intersects(part->geometry()),
                         qPrintable(QStringLiteral("position %1").arg(position)));
            }
            taken.push_back(part->geometry());
        }
    }
}

void ScoringDialogsTest::otherOutPickerWaitsForThePlaysOuts() {
    const std::vector<std::string> rows{"Al Reyes from 1st base", "Sam Pell from 2nd base",
                                        "Lou Finn from 3rd base"};
    // A double play: one runner is named.
    TOtherOutDialog doublePlay(nullptr, "Indicate other player that was out", {rows[0], rows[1]},
                               1);
    doublePlay.show();
    QCOMPARE(doublePlay.windowTitle(), QStringLiteral("Indicate other player that was out"));
    auto* list = child<QListWidget>(&doublePlay, "runners");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Sam Pell from 2nd base"));
    QVERIFY(clickText(&doublePlay, "&OK"));
    // OK is refused until as many runners are picked as the last constructor argument asks for,
    // here one.
    QVERIFY(doublePlay.isVisible()); // nothing picked yet
    // visualItemRect gives coordinates of the viewport, so the click has to go to the viewport and
    // not to the list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QVERIFY(clickText(&doublePlay, "&OK"));
    QCOMPARE(doublePlay.result(), int(kResultOk));
    // Picks are row indexes counted from 0, so 1 stands for Sam Pell.
    QCOMPARE(doublePlay.picked(), std::vector<int>{1});

    // A triple play with the bases loaded: two are named, a third pick is not
    // taken, and the picks keep their order.
    TOtherOutDialog triplePlay(nullptr, "Indicate other players that were out", rows, 2);
    triplePlay.show();
    list = child<QListWidget>(&triplePlay, "runners");
    for (int row : {2, 0}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QVERIFY(clickText(&triplePlay, "&OK"));
        // Two picks are needed. After row 2 the OK leaves the dialog open, and after row 0 it
        // closes.
        QCOMPARE(triplePlay.isVisible(), row == 2);
    }
    // The picks come back in the order of the clicks, 2 before 0, and not sorted by row.
    QCOMPARE(triplePlay.picked(), (std::vector<int>{2, 0}));

    TOtherOutDialog crowded(nullptr, "Indicate other players that were out", rows, 2);
    crowded.show();
    list = child<QListWidget>(&crowded, "runners");
    for (int row : {1, 2, 0}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // The third click must be ignored and not push out an earlier pick: rows 1 and 2 stay and row
    // 0 remains unselected.
    QVERIFY(!list->item(0)->isSelected());
    QCOMPARE(crowded.picked(), (std::vector<int>{1, 2}));
    QVERIFY(clickText(&crowded, "&Cancel"));
    QCOMPARE(crowded.result(), int(kResultCancel));
}

void ScoringDialogsTest::indicateFielderGivesThePickedRow() {
    TIndicateFielderDialog dialog(nullptr, {"Lou Finn", "Sam Pell"});
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Indicate Fielder"));
    // A row is chosen before the first click, unlike in TOtherOutDialog, where the picks start
    // empty and OK is refused.
    QCOMPARE(dialog.chosenRow(), 0); // the newest, unless the scorer says otherwise
    auto* list = child<QListWidget>(&dialog, "players");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QVERIFY(clickText(&dialog, "&OK"));
    QCOMPARE(dialog.result(), int(kResultOk));
    QCOMPARE(dialog.chosenRow(), 1);
}

// Every caption fits its control and every control lies inside its dialog.
// With KVB_DIALOG_SHOTS set to a folder, each dialog is also saved there as
// a picture, to be looked at.
void ScoringDialogsTest::everyDialogShowsItsTextsWhole() {
    // Declared before the dialogs so that it is destroyed after them, since the runner dialogs
    // write their places into it.
    RunnerDialogPositions positions;
    const Team cats = nineManTeam("Harbor Cats");
    const Team hawks = nineManTeam("River Hawks");
    // The batter comes from the Hawks and the pitcher from the Cats, the same order in which the
    // two teams are handed to the at-bat dialog below.
    AtBat atBat = atBatIn(0, hawks.players[0]);
    atBat.pitcher = cats.players[0];
    std::vector<std::pair<QString, std::unique_ptr<QDialog>>> dialogs;
    // Takes over the raw pointer: the dialogs have no parent, so the list deletes them when the
    // test ends.
    const auto add = [&dialogs](const char* name, QDialog* dialog) {
        dialogs.emplace_back(QString::fromLatin1(name), dialog);
    };
    add("on_base", new TOnBaseDialog(nullptr));
    add("batter_out", new TBatterOutDialog(nullptr));
    add("runner_advance", new TRunnerAdvanceDialog(nullptr));
    add("runner_out", new TRunnerOutDialog(nullptr, positions));
    add("runner_diamond", new TRunnerBaseDialog(nullptr, "Sam Reyes", 2, true, positions));
    add("other_outs",
        new TOtherOutDialog(
            nullptr, "Indicate other players that were out",
            {"Al Reyes from 1st base", "Sam Pell from 2nd base", "Lou Finn from 3rd base"}, 2));
    add("enter_fielders",
        new TEditFieldersDialog(nullptr, TEditFieldersDialog::Form::EnterFielders, m_sound));
    add("indicate_fielder", new TIndicateFielderDialog(nullptr, {"Lou Finn", "Sam Pell"}));
    add("modify_at_bat", new TModifyAtBatDialog(nullptr, atBat, hawks, cats));
    add("game_over", new TGameOverDialog(nullptr, {"#3, Riv Batter 1", "#00, Riv Reliever"},
                                         {"#00, Riv Reliever"}, {"#3, Har Batter 1"}));

    const QString shots = qEnvironmentVariable("KVB_DIALOG_SHOTS");
    // A failed check leaves the test at once, so the dialogs after the first faulty one are
    // neither measured nor saved.
    for (auto& [name, dialog] : dialogs) {
        dialog->show();
        // Sizes are measured after the window is really on screen, when its layout has been
        // carried out.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Fills in the text of the clicked positions, so the dialog is measured and pictured in
        // use and not empty.
        if (name == QLatin1String("enter_fielders")) {
            for (const char* box : {"position6", "position4", "position3"}) {
                child<QCheckBox>(dialog.get(), box)->click();
            }
        }
        for (auto* control : dialog->findChildren<QWidget*>()) {
            // Hidden children may not have been laid out yet, so their geometry says nothing about
            // what the scorer sees.
            if (!control->isVisible()) {
                continue;
            }
            // A control may sit inside several nested widgets. mapTo carries its corner through
            // them to the dialog, where geometry() would give a place relative to the nearest
            // parent.
            const QRect inDialog(control->mapTo(dialog.get(), QPoint(0, 0)), control->size());
            QVERIFY2(dialog->rect().contains(inDialog),
                     qPrintable(name + QStringLiteral(": ") + control->objectName()));
            auto* button = qobject_cast<QAbstractButton*>(control);
            // A button no wider than the style's indicator has no room for a caption beside it and
            // is left out. Its text can still supply the access key.
            if (button != nullptr && !button->text().isEmpty() &&
                button->width() > button->style()->pixelMetric(QStyle::PM_IndicatorWidth)) {
                // sizeHint is the width the style wants for the whole caption in the current font.
                // A narrower button would cut the text off.
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(name + QStringLiteral(": ") + button->text()));
            }
        }
        if (!shots.isEmpty()) {
            // The folder must exist already: save() does not create it and returns false, which
            // fails the test. The file is named after the entry, such as on_base.png.
            QVERIFY(dialog->grab().save(QDir(shots).filePath(name + QStringLiteral(".png"))));
        }
    }
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ScoringDialogsTest)
#include "scoring_dialogs_test.moc"
