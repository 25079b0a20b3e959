/*
 * Builds the program's windows from sample records, shows them one at a time and gathers the
 * access keys that two captions in one window or menu both claim. Each window goes through look(),
 * which adds its findings to one shared list, and the comparison with the accepted clashes comes
 * after the last window. That comparison runs in both directions, so a new clash fails the test
 * and so does an accepted one that has gone. A second test builds three dialogs around team names
 * holding an ampersand and reads their radio buttons without showing them.
 */
#include "app/qt/about_dialog.h"
#include "app/qt/help_window.h"
#include "app/qt/main_window.h"
#include "box/qt/box_score_window.h"
#include "kit/sound.h"
#include "plots/qt/scatter_plots_dialog.h"
#include "printing/qt/blank_sheets_dialog.h"
#include "printing/qt/print_game_dialog.h"
#include "printing/qt/print_service.h"
#include "printing/qt/printing_box.h"
#include "printing/qt/select_printer_dialog.h"
#include "scoring/current_batter_session.h"
#include "scoring/qt/batter_out_dialog.h"
#include "scoring/qt/current_batter_dialog.h"
#include "scoring/qt/edit_fielders_dialog.h"
#include "scoring/qt/indicate_fielder_dialog.h"
#include "scoring/qt/modify_at_bat_dialog.h"
#include "scoring/qt/on_base_dialog.h"
#include "scoring/qt/other_out_dialog.h"
#include "scoring/qt/runner_advance_dialog.h"
#include "scoring/qt/runner_base_dialog.h"
#include "scoring/qt/runner_dialog_positions.h"
#include "scoring/qt/runner_out_dialog.h"
#include "stats/qt/pick_team_dialog.h"
#include "stats/qt/select_games_dialog.h"
#include "stats/qt/stats_dialog.h"
#include "support/access_keys.h"
#include "support/recording_prompts.h"
#include "support/recording_repaint.h"
#include "support/sample_records.h"
#include "teams/player_corrections.h"
#include "teams/qt/add_player_dialog.h"
#include "teams/qt/courtesy_dialogs.h"
#include "teams/qt/game_dialog.h"
#include "teams/qt/game_over_dialog.h"
#include "teams/qt/modify_player_dialog.h"
#include "teams/qt/positions_dialog.h"
#include "teams/qt/roster_dialog.h"
#include "teams/qt/select_pitcher_dialog.h"
#include "teams/qt/team_dialog.h"
#include "teams/qt/undo_sub_dialog.h"
#include "teams/substitution_undo.h"

#include <functional>
#include <memory>

#include <QRadioButton>
#include <QtTest>

namespace {

// Stands in where a dialog or context needs a Sound, so that the test plays nothing and needs no
// sound device.
class SilentSound : public Sound {
public:
    void playClip(SoundClip) override {}
};

} // namespace

// Every window of the program, shown offscreen: no two of its controls may
// share an access key, nor two items of one menu.
class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void noWindowSharesAnAccessKey();
    void teamNamesOnButtonsKeepTheirAmpersands();

private:
    // Shows the window, notes its clashes under `name`, and closes it.
    void look(const QString& name, QWidget& window);

    // Grows with each call of look() and is not cleared between windows. An entry is one line of
    // text naming the window or menu, the key and the captions, as in "Current Batter: Alt+U: O&ut
    // | R&unners".
    QStringList m_clashes;
};

// A failed QVERIFY in here leaves look() but not its caller: the test is marked as failed, the
// remaining windows are still looked at, and this one adds nothing to the list.
void AccessKeysTest::look(const QString& name, QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_clashes << access_keys::clashes(name, window);
    window.hide();
}

// The sample objects are declared before the windows that use them and so outlive them. Windows
// needing a special setup are built in blocks of their own; the others go through the check
// lambda.
void AccessKeysTest::noWindowSharesAnAccessKey() {
    SilentSound sound;
    RecordingPrompts prompts;
    RecordingRepaint repaint;
    // Gives the main window, Select Games and Print Game a folder that starts empty and is deleted
    // with its contents at the end, so files the user has do not influence the test.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::filesystem::path gameFolder = folder.path().toStdString();

    // The top of the 2nd inning of a game being scored.
    GameDocument game = threeAtBatGame();
    ProgramValues values = scoringValues();
    // Has to agree with the at-bat below: in a top half the visitors bat, so the batter comes from
    // the visitors and the pitcher from the home team. Innings count from 0, which makes the 1
    // given to atBatIn the 2nd inning.
    values.state.topHalf = 1;
    ScoringContext context{game, values, prompts, sound, repaint};
    AtBat working = atBatIn(1, game.visitor.players[3]);
    working.pitcher = game.home.pitcher;

    {
        MainWindow window(MainWindow::Setup{values, sound, gameFolder / "kvbopt.ini", QString()});
        look(QStringLiteral("Main window"), window);
    }
    {
        ViewFlags flags;
        // Declared before the panel, which works on it: locals are destroyed in reverse order, so
        // the panel goes first.
        CurrentBatterSession session(context, working, flags);
        TCurrentBatterDialog panel(nullptr, session, PanelDialogs{},
                                   [] { return AtBatPictureNames{}; });
        look(QStringLiteral("Current Batter"), panel);
    }
    // Takes a function that makes the window rather than the window itself, so that each is built
    // just before it is looked at. The windows are made without a parent, so the unique_ptr is
    // their sole owner and deletes them before check returns. The lambdas run within the call,
    // which is why they may capture locals by reference.
    const auto check = [this](const QString& name, const std::function<QWidget*()>& make) {
        const std::unique_ptr<QWidget> window(make());
        look(name, *window);
    };
    const std::vector<std::string> rows = {"#3, Riv Batter 1", "#6, Riv Batter 2"};
    RunnerDialogPositions positions;
    check(QStringLiteral("On Base"), [] { return new TOnBaseDialog(nullptr); });
    check(QStringLiteral("Batter Out"), [] { return new TBatterOutDialog(nullptr); });
    check(QStringLiteral("Runner Out"),
          [&positions] { return new TRunnerOutDialog(nullptr, positions); });
    check(QStringLiteral("Runner Advance"), [] { return new TRunnerAdvanceDialog(nullptr); });
    check(QStringLiteral("Runner diamond"), [&positions] {
        return new TRunnerBaseDialog(nullptr, "Riv Batter 1", 1, true, positions);
    });
    check(QStringLiteral("Other out"), [&rows] {
        return new TOtherOutDialog(nullptr, "Indicate other player that was out", rows, 1);
    });
    // Both forms are looked at, since their controls may differ. They report under the same name,
    // so a clash line does not tell which form it came from.
    for (const auto form :
         {TEditFieldersDialog::Form::EnterFielders, TEditFieldersDialog::Form::ChargeError}) {
        check(QStringLiteral("Edit Fielders"),
              [&sound, form] { return new TEditFieldersDialog(nullptr, form, sound); });
    }
    check(QStringLiteral("Indicate Fielder"),
          [&rows] { return new TIndicateFielderDialog(nullptr, rows); });
    // Needs a sample game with at least one at-bat of the visitors.
    check(QStringLiteral("Modify At Bat"), [&] {
        return new TModifyAtBatDialog(nullptr, game.visitorAtBats[0], game.visitor, game.home);
    });

    check(QStringLiteral("Edit Game"),
          [&] { return new TGameDialog(nullptr, game, values, sound); });
    check(QStringLiteral("Team"), [&] { return new TTeamDialog(nullptr, game.home, true, sound); });
    check(QStringLiteral("Edit Roster"),
          [&] { return new TRosterDialog(nullptr, game.home, sound); });
    check(QStringLiteral("Select Pitcher"),
          [&rows] { return new TSelectPitcherDialog(nullptr, rows); });
    check(QStringLiteral("Game Over"),
          [&rows] { return new TGameOverDialog(nullptr, rows, rows, rows); });
    check(QStringLiteral("Lineup Changes"),
          [&] { return new TPositionsDialog(nullptr, context, working); });
    check(QStringLiteral("Courtesy Batter"),
          [&rows] { return new TCourtesyBatterDialog(nullptr, "Courtesy Batter", rows); });
    check(QStringLiteral("Courtesy Runner"),
          [&rows] { return new TCourtesyRunnerDialog(nullptr, "Courtesy Runner", rows); });
    // Copies both lineup histories when built but keeps a reference to the game, so the game has
    // to outlive it.
    SubstitutionUndo undo(game);
    check(QStringLiteral("Undo Substitution"),
          [&] { return new TUndoSubDialog(nullptr, undo, prompts); });
    check(QStringLiteral("Add Player"),
          [&] { return new TAddPlayerDialog(nullptr, game, Side::Visitor); });
    PlayerCorrections corrections(game, values);
    check(QStringLiteral("Modify Player"),
          [&] { return new TModifyPlayerDialog(nullptr, corrections); });

    // One service is shared by the windows below that can print. Its callback returns at once and
    // opens no window of its own.
    PrintService printer([](QWidget*, const QString&) { return QString(); });
    for (const auto purpose :
         {TSelectGamesDialog::Purpose::Statistics, TSelectGamesDialog::Purpose::Plots}) {
        check(QStringLiteral("Select Games"), [&gameFolder, purpose] {
            return new TSelectGamesDialog(nullptr, purpose, gameFolder);
        });
    }
    check(QStringLiteral("Pick Team"),
          [] { return new TPickTeamDialog(nullptr, "Harbor Cats", "River Hawks", true); });
    // A default context will do, here and for the plots: the captions are under test, not the
    // figures.
    StatsContext stats;
    check(QStringLiteral("Statistics"), [&] { return new TStatsDialog(nullptr, stats, printer); });
    PlotContext plots;
    check(QStringLiteral("Scatter Plots"),
          [&] { return new ScatterPlotsDialog(nullptr, plots, printer); });
    check(QStringLiteral("Box Score"), [&] { return new BoxScoreWindow(nullptr, printer); });
    const QString printFolder = folder.path();
    check(QStringLiteral("Print Game"),
          [&] { return new PrintGameDialog(nullptr, printer, printFolder); });
    check(QStringLiteral("Blank Sheets"), [&] { return new BlankSheetsDialog(nullptr, printer); });
    check(QStringLiteral("Select Printer"),
          [&] { return new SelectPrinterDialog(nullptr, printer); });
    check(QStringLiteral("Printing"), [] {
        return new PrintingBox(nullptr, QStringLiteral("Printing"), QStringLiteral("PDF"),
                               QStringLiteral("FILE:"));
    });
    check(QStringLiteral("About"), [] { return new AboutDialog(nullptr); });
    check(QStringLiteral("Help"), [] { return new HelpWindow(nullptr, QString()); });

    // Pairs whose captions are both the program's own, each with its key
    // where it has always been: Alt with that key moves between the two.
    const QStringList ownCaptions = {
        QStringLiteral("Main window > &File: Alt+P: &Print | &Printer Setup..."),
        QStringLiteral("Main window > &Edit: Alt+A: &At Bat | &Add Player..."),
        QStringLiteral("Current Batter: Alt+U: O&ut | R&unners"),
        QStringLiteral("On Base: Alt+C: &Cancel | Sa&crifice With Error"),
        QStringLiteral("Batter Out: Alt+C: Sa&crifice Bunt | &Cancel"),
        QStringLiteral("Runner Out: Alt+C: &Caught Stealing | &Cancel"),
        QStringLiteral("Statistics: Alt+P: &Pitching | &Print"),
    };
    // Collected in full before failing, so that one run reports each new clash on a line of its
    // own instead of stopping at the first.
    QStringList unexpected;
    for (const QString& clash : m_clashes) {
        // Entries are compared as whole strings. Changing a caption, or the name passed to look(),
        // therefore makes an accepted clash count as unexpected and its old entry as no longer
        // seen.
        if (!ownCaptions.contains(clash)) {
            unexpected << clash;
        }
    }
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(QStringLiteral("\n") + unexpected.join(QStringLiteral("\n"))));
    // Keeps the accepted list from going stale: an entry whose clash has been resolved fails here
    // until it is taken out of the list.
    for (const QString& own : ownCaptions) {
        QVERIFY2(m_clashes.contains(own), qPrintable(QStringLiteral("no longer seen: ") + own));
    }
}

// The dialogs whose radio buttons bear the teams' names show an "&" in a
// name as it is, and take no access key from it.
void AccessKeysTest::teamNamesOnButtonsKeepTheirAmpersands() {
    SilentSound sound;
    RecordingPrompts prompts;
    RecordingRepaint repaint;
    GameDocument game = threeAtBatGame();
    // The names are set before any dialog is built from the game. Handed to a radio button as it
    // is, "A&M Aggies" would show without its ampersand and claim Alt+M.
    setText(game.home.header.name, "A&M Aggies");
    setText(game.visitor.header.name, "Sons & Daughters");
    ProgramValues values = scoringValues();
    ScoringContext context{game, values, prompts, sound, repaint};
    AtBat working = atBatIn(1, game.visitor.players[3]);

    // Checks one dialog. A failure returns from the lambda alone, so the other dialogs are still
    // checked.
    const auto shown = [](QWidget& dialog) {
        QStringList names;
        for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            QVERIFY2(access_keys::keyOf(radio->text()).isEmpty(), qPrintable(radio->text()));
            // Qt writes a literal ampersand in a caption as two. Turning "A&&M Aggies" back into
            // "A&M Aggies" gives the text the user sees.
            names << radio->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        }
        // Sorted so that it does not matter which team a dialog lists first. The comparison also
        // demands exactly two radio buttons in the dialog.
        names.sort();
        QCOMPARE(names,
                 (QStringList{QStringLiteral("A&M Aggies"), QStringLiteral("Sons & Daughters")}));
    };
    TAddPlayerDialog addPlayer(nullptr, game, Side::Visitor);
    shown(addPlayer);
    TPositionsDialog positions(nullptr, context, working);
    shown(positions);
    // This dialog is given the names directly instead of through the game, so they are repeated
    // here.
    TPickTeamDialog pickTeam(nullptr, "A&M Aggies", "Sons & Daughters", true);
    shown(pickTeam);
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
