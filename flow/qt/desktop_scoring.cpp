/*
 * Runs one game's scoring session on screen. A scoring loop decides what each turn is about, a
 * fresh batter panel collects the scorer's entry, and its result goes back to the loop until the
 * loop stops running. Repaint requests from the engine pass through one listener, which forwards
 * them to whichever windows are present. Menu commands, scorecard clicks and the desk hold
 * callbacks into objects local to the session, so these are connected after the loop is built and
 * cleared before the function returns.
 */
#include "flow/qt/desktop_scoring.h"

#include "data/file_names.h"
#include "flow/game_save.h"
#include "flow/inning_marks.h"
#include "flow/live_pages.h"
#include "flow/qt/score_windows.h"
#include "flow/qt/scoring_dialog_prompts.h"
#include "flow/scoring_loop.h"
#include "kit/menu_marks.h"
#include "kit/qt/dialog_services.h"
#include "kit/qt/program_window.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "scoring/half_inning.h"
#include "scoring/qt/batter_out_dialog.h"
#include "scoring/qt/current_batter_dialog.h"
#include "scoring/qt/modify_at_bat_dialog.h"
#include "scoring/qt/on_base_dialog.h"
#include "scoring/qt/runner_advance_dialog.h"
#include "scoring/qt/runner_out_dialog.h"
#include "scoring/scorer_prompts.h"
#include "teams/qt/lineup_commands.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTime>

namespace {

// Sends the engine's repaints to whatever shows that part.
class DeskRepaint : public RepaintListener {
public:
    ProgramWindow* window = nullptr;
    // Set only while a turn's panel is up; between turns it is null and panel repaints are
    // dropped.
    TCurrentBatterDialog* panel = nullptr;
    ScorecardWindow* scorecard = nullptr;
    SituationPane* situation = nullptr;
    QWidget* scoreWindow = nullptr;
    QWidget* pitcherWindow = nullptr;
    // Filled in after the scoring loop is built, because the loop's context already needs this
    // listener; until then a caption repaint does nothing.
    std::function<std::string()> mainCaption;
    std::function<void()> scoreChanged;

    void repaint(RepaintArea area) override {
        switch (area) {
        case RepaintArea::AtBatView:
        case RepaintArea::PanelCaption:
            if (panel != nullptr) {
                panel->refresh();
            }
            break;
        case RepaintArea::Scorecard:
            update(scorecard);
            break;
        case RepaintArea::Situation:
            update(situation);
            break;
        case RepaintArea::ScoreWindow:
            update(scoreWindow);
            break;
        case RepaintArea::PitcherWindow:
            update(pitcherWindow);
            break;
        case RepaintArea::MainCaption:
            if (window != nullptr && mainCaption) {
                window->setWindowTitle(QString::fromStdString(mainCaption()));
            }
            break;
        // Redraws every part except the main window's title, which needs its own MainCaption
        // request, and is the one area that also reports the changed score.
        case RepaintArea::MainWindow:
            for (QWidget* part : {static_cast<QWidget*>(scorecard),
                                  static_cast<QWidget*>(situation), scoreWindow, pitcherWindow}) {
                update(part);
            }
            if (panel != nullptr) {
                panel->refresh();
            }
            changed();
            break;
        }
    }

    void all() { repaint(RepaintArea::MainWindow); }

private:
    void changed() const {
        if (scoreChanged) {
            scoreChanged();
        }
    }

    static void update(QWidget* part) {
        if (part == nullptr) {
            return;
        }
        // A scroll area draws its content on its viewport, a separate widget, so updating the area
        // alone would leave the old content showing.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(part)) {
            area->viewport()->update();
        }
        part->update();
    }
};

// The names the panel's picture shows when its check boxes ask for them.
AtBatPictureNames pictureNames(const GameDocument& game, const ProgramValues& values,
                               const AtBat& working, const ViewFlags& flags) {
    AtBatPictureNames names;
    const Side fielding = battingSide(values) == Side::Visitor ? Side::Home : Side::Visitor;
    if (flags.showFielders) {
        // The pitcher comes from the at-bat on show, not from the fielding history, so an older
        // at-bat shows the pitcher it was recorded with.
        names.fielders[0] = textOf(working.pitcher.name);
        // Position numbers start at 1 and the array at 0: position 6 goes to index 5. Position 1
        // is the pitcher set above, and a position without a player keeps its empty name.
        for (int position = 2; position <= 10; ++position) {
            const Player fielder = game.historyPlayerAt(
                fielding, static_cast<PositionCode>(position), values.state.currentInning);
            if (!isBlankPlayer(fielder)) {
                names.fielders[static_cast<std::size_t>(position - 1)] = textOf(fielder.name);
            }
        }
    }
    if (flags.showRunners) {
        // The runner list holds indexes into the batting side's at-bats, so both must be taken for
        // the same side.
        const auto runners = RunnersOnBase(game, values);
        const auto& atBats = game.atBats(battingSide(values));
        for (int i = 0; i < runners.count; ++i) {
            const AtBat& runner =
                atBats[static_cast<std::size_t>(runners.index[static_cast<std::size_t>(i)])];
            // Only first to third have a place in the picture; another base value would index
            // outside the three names meant here.
            if (runner.base >= 1 && runner.base <= 3) {
                names.runners[static_cast<std::size_t>(runner.base - 1)] =
                    textOf(runner.runner.name);
            }
        }
    }
    return names;
}

// Does nothing for a successful result, so callers can pass any result without checking it first.
void showFailure(QWidget* owner, const FileResult& result) {
    if (!result) {
        messageBox(owner, QString::fromStdString(result.reason()), QStringLiteral("Not Saved"),
                   kBoxOk | kIconExclamation);
    }
}

// A save from the menu says in the status line that it was done, and when.
void tellSaved(ProgramWindow& window, const GameDocument& game, const FileResult& result) {
    if (!result) {
        showFailure(&window, result);
        return;
    }
    const QString name = QFileInfo(QString::fromStdString(game.fileName)).fileName();
    window.statusBar()->showMessage(
        QStringLiteral("Saved %1 at %2")
            .arg(name, QTime::currentTime().toString(QStringLiteral("HH:mm"))));
}

// Keeps the live pages of the game in the folder the options name, after
// each stored at-bat and each correction. A page that cannot be written is
// told once on the main window's status line and scoring goes on: the game
// file and its recovery file are what keep the game.
class LivePagesKeeper {
public:
    LivePagesKeeper(ProgramWindow& window, const GameDocument& game)
        : m_window(window), m_game(game) {}

    void write() {
        // Read at each write, so a folder chosen or emptied during the game counts from the next
        // write on; an empty one turns the live pages off.
        const std::string& folder = m_window.values().settings.livePagesFolder;
        if (folder.empty()) {
            return;
        }
        const std::vector<std::string> failures = writeLivePages(folder, m_game);
        // The flag is not reset, so later failures in the same session stay silent even if a write
        // succeeded in between. Only the first reason of the list is shown.
        if (!failures.empty() && !m_failureTold) {
            m_failureTold = true;
            m_window.statusBar()->showMessage(
                QStringLiteral("Live pages not written to %1: %2")
                    .arg(QString::fromStdString(folder), QString::fromStdString(failures.front())));
        }
    }

private:
    // Both are references: the window and the game must outlive the keeper.
    ProgramWindow& m_window;
    const GameDocument& m_game;
    bool m_failureTold = false;
};

// The menu commands that act on the game while it is scored.
void connectScoringCommands(ProgramWindow& window, ScoringLoop& loop, DeskRepaint& repaint,
                            LivePagesKeeper& livePages, std::function<void()> modifyAtBat) {
    // The handlers capture the caller's objects by reference and stay in the window's command
    // table after this function returns; disconnectScoringCommands must replace them before those
    // objects go.
    CommandTable& commands = window.commands();
    const GameDocument& game = loop.context().document;
    commands.connect(Command::SaveGame,
                     [&window, &loop, &game] { tellSaved(window, game, saveGame(loop)); });
    commands.connect(Command::SaveGameAs, [&window, &loop, &game] {
        const auto path = chooseFile(&window, QStringLiteral("Save Game As..."),
                                     QStringLiteral("*.gam"), FileDialogPurpose::Save);
        // No path means the scorer cancelled the dialog, and nothing is saved or reported.
        if (path) {
            tellSaved(window, game, saveGameAs(loop, path->toStdString()));
        }
    });
    // Wraps a correction from inning_marks.h as a menu handler. The correction returns false when
    // it changed nothing, and then neither the windows nor the live pages are touched.
    const auto correction = [&loop, &repaint, &livePages](bool (*command)(ScoringLoop&)) {
        return [&loop, &repaint, &livePages, command] {
            if (command(loop)) {
                repaint.all();
                livePages.write();
            }
        };
    };
    commands.connect(Command::DeleteLastAtBat, correction(deleteLastAtBat));
    commands.connect(Command::InningMarkForward, correction(moveMarkForward));
    commands.connect(Command::InningMarkBackward, correction(moveMarkBackward));
    commands.connect(Command::InningMarkDeleteLast, correction(deleteLastMark));
    // Unlike the corrections, the dialog reports no result here, so the windows and pages are
    // refreshed after it in either case.
    commands.connect(Command::ModifyAtBat, [modifyAtBat, &repaint, &livePages] {
        if (modifyAtBat) {
            modifyAtBat();
            repaint.all();
            livePages.write();
        }
    });
}

// An empty handler takes the place of each one set by connectScoringCommands; a command added
// there must be added here too, or it would keep references to a finished session.
void disconnectScoringCommands(ProgramWindow& window) {
    for (const Command command : {Command::SaveGame, Command::SaveGameAs, Command::DeleteLastAtBat,
                                  Command::InningMarkForward, Command::InningMarkBackward,
                                  Command::InningMarkDeleteLast, Command::ModifyAtBat}) {
        window.commands().connect(command, {});
    }
}

// The first panel of the run stands at the desktop's right edge below the
// menu, clear of the menu and of the score windows at the bottom; the
// scorer's own place is kept from then on.
QPoint firstPanelPosition(const ProgramWindow& window, const QWidget& panel) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the main window's own rectangle stands in for the desktop.
    const QRect desktop = screen != nullptr ? screen->availableGeometry() : window.geometry();
    // With the desktop's right edge at 1919 and a panel 400 wide, x is 1919 - 400 - 5 = 1514; a
    // main window whose top is at 0 gives y 40.
    return {desktop.right() - panel.frameGeometry().width() - 5, window.geometry().top() + 40};
}

} // namespace

void scoreGameOnScreen(ProgramWindow& window, Sound& sound, ScoringDesk& desk, GameDocument& game) {
    ProgramValues& values = window.values();
    // The casts give null when the window has no such part, which is why each later use is
    // checked.
    auto* scorecard = dynamic_cast<ScorecardWindow*>(window.scorecardWindow());
    auto* situation = dynamic_cast<SituationPane*>(window.situationPane());

    DeskRepaint repaint;
    repaint.window = &window;
    repaint.scorecard = scorecard;
    repaint.situation = situation;
    // The callbacks below capture this variable by reference, so they see the panel of the current
    // turn, or null between turns.
    TCurrentBatterDialog* panel = nullptr;
    ScoringDialogPrompts prompts(&window, sound, desk.runnerDialogs);
    // The ball's landing spot is clicked on the open panel's picture.
    prompts.setHitLocationHook([&panel, &sound]() -> std::optional<HitLocation> {
        if (panel == nullptr) {
            return std::nullopt;
        }
        return panel->view().captureHitLocation([&sound] { sound.playClip(SoundClip::Refusal); });
    });
    PanelDialogs dialogs;
    dialogs.onBase = [](QWidget* owner, const AtBat&) { return runOnBaseDialog(owner); };
    dialogs.batterOut = [](QWidget* owner, const AtBat&) { return runBatterOutDialog(owner); };
    dialogs.runnerOut = [&desk](QWidget* owner, const AtBat&) {
        return runRunnerOutDialog(owner, desk.runnerDialogs);
    };
    dialogs.runnerAdvance = [](QWidget* owner, const AtBat&) {
        return runRunnerAdvanceDialog(owner);
    };
    // Prompts and repaint must exist before the context, and the context before the loop, since
    // each is handed to the next.
    ScoringContext context{game, values, prompts, sound, repaint};
    ScoringLoop loop(context);
    repaint.mainCaption = [&loop] { return loop.mainCaption(); };
    repaint.scoreChanged = desk.scoreChanged;

    setScoringMenuState(window.menu(), true);
    CurrentScoreWindow scoreWindow(&window, game, values, loop.workingAtBat());
    PitcherStatsWindow pitcherWindow(&window, game, values, loop.workingAtBat());
    scoreWindow.placeOnDesktop(1);
    pitcherWindow.placeOnDesktop(2);
    scoreWindow.show();
    pitcherWindow.show();
    repaint.scoreWindow = &scoreWindow;
    repaint.pitcherWindow = &pitcherWindow;
    if (scorecard != nullptr) {
        scorecard->setGame(&game);
        scorecard->setShownAtBat([&loop, &panel]() -> ScorecardWindow::ShownAtBat {
            if (panel == nullptr) {
                return {};
            }
            return {&loop.workingAtBat(), loop.isNewAtBat()};
        });
        // The loop is told the target first; finishing the panel then ends its run, and the turn
        // closes with the JumpToAtBat result. A click between turns is ignored.
        scorecard->setJumpToAtBat([&loop, &panel](int index) {
            if (panel != nullptr) {
                loop.jumpToAtBat(static_cast<int16_t>(index));
                panel->finish(CurrentBatterResult::JumpToAtBat);
            }
        });
    }
    if (situation != nullptr) {
        situation->setGame(&game, &loop.workingAtBat());
        situation->setFirstRowChanged([scorecard](int row) {
            if (scorecard != nullptr) {
                scorecard->setFirstRow(row);
            }
        });
    }
    LivePagesKeeper livePages(window, game);
    connectScoringCommands(window, loop, repaint, livePages, [&window, &loop, &game, &values] {
        runModifyAtBatDialog(&window, loop.workingAtBat(), game, battingSide(values));
    });

    connectLineupCommands(window, loop.context(), loop.workingAtBat());

    // Published only for the length of the session; the save callback refers to the local loop and
    // is emptied again below.
    desk.game = &game;
    desk.saveGame = [&loop] { return saveGame(loop); };
    loop.start();
    repaint.repaint(RepaintArea::MainCaption);
    // One pass is one turn: the loop prepares the at-bat, the panel runs until it yields a result,
    // and endTurn acts on that result. Pages are written afterwards, so they hold what the turn
    // stored.
    while (loop.running()) {
        loop.beginTurn();
        TCurrentBatterDialog current(&window, loop.session(), dialogs, [&loop, &game, &values] {
            return pictureNames(game, values, loop.workingAtBat(), loop.session().viewFlags());
        });
        // Needs a built panel, because the first position is worked out from its width; later
        // turns and games find a position already set.
        if (!desk.panelPosition) {
            desk.panelPosition = firstPanelPosition(window, current);
        }
        desk.runnerDialogs.panelOpenedAt(QRect(*desk.panelPosition, current.size()));
        panel = &current;
        repaint.panel = &current;
        // Comes after the panel is registered, so the new panel is refreshed along with the other
        // windows.
        repaint.all();
        const CurrentBatterResult result = current.run(*desk.panelPosition);
        // Cleared before endTurn, whose repaints and prompts must not reach a panel that has
        // finished its run and is destroyed at the end of this pass.
        repaint.panel = nullptr;
        panel = nullptr;
        loop.endTurn(result);
        repaint.all();
        repaint.repaint(RepaintArea::MainCaption);
        livePages.write();
    }
    // The final write of the game; a failure is shown in a box, and the teardown below goes on
    // regardless.
    showFailure(&window, loop.finish());
    // The game as it was left: the pitchers of record may have come with it.
    livePages.write();
    desk.game = nullptr;
    desk.saveGame = {};

    disconnectScoringCommands(window);
    disconnectLineupCommands(window);
    // The scorecard and the situation pane belong to the main window and outlive this session, so
    // they must let go of the game, the working at-bat and the callbacks into the local loop.
    if (scorecard != nullptr) {
        scorecard->setGame(nullptr);
        scorecard->setJumpToAtBat({});
        scorecard->setShownAtBat({});
    }
    if (situation != nullptr) {
        situation->setGame(nullptr, nullptr);
    }
    setScoringMenuState(window.menu(), false);
    window.setWindowTitle(QString::fromLatin1(kProgramCaption));
}
