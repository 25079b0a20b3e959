#pragma once

#include "data/game_file.h"
#include "flow/game_save.h"
#include "flow/inning_marks.h"
#include "flow/pitcher_line.h"
#include "flow/scoring_loop.h"
#include "kit/sound.h"
#include "scorecard/current_score.h"
#include "scorecard/lineup_slots.h"
#include "scorecard/scorecard_layout.h"
#include "scoring/modify_at_bat.h"
#include "scoring/scorer_prompts.h"
#include "teams/lineup_check.h"

#include <string>
#include <vector>

// A scorer who answers every question, each the same way every time: Yes to
// every question, the next base for every runner, the first row of every
// list, fielders 6-4-3 and errors on the shortstop.
class SteadyPrompts : public ScorerPrompts {
public:
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, const std::string&, MessageIcon) override { return true; }
    std::optional<int> choosePitcher(const std::vector<std::string>& rows) override {
        return rows.empty() ? std::nullopt : std::optional<int>(0);
    }
    RunnerBaseAnswer askRunnerBase(const std::string&, int16_t base, bool outOffered) override {
        // The count goes up before the test and whether or not an out is offered. Questions 1 to 4
        // advance the runner and question 5 puts him out. If no out is offered at question 5, he
        // advances and the next chance is question 10.
        if (++m_runnerQuestions % 5 == 0 && outOffered) {
            return RunnerBaseAnswer::out();
        }
        // `base + 1` is an int, hence `min<int>` and the cast back. The cap keeps a runner's
        // answer from going past `kHomePlate`.
        return RunnerBaseAnswer::toBase(static_cast<int16_t>(std::min<int>(base + 1, kHomePlate)));
    }
    std::optional<OutCode> askRunnerOut(const std::string&) override { return OutCode::TaggedOut; }
    std::vector<PositionCode> enterFielders() override {
        return {PositionCode::ShortStop, PositionCode::Second, PositionCode::First};
    }
    std::optional<PositionCode> chargeError() override { return PositionCode::ShortStop; }
    std::optional<HitLocation> askHitLocation() override { return HitLocation{120, 40}; }
    std::optional<std::vector<int>>
    chooseOtherOuts(const std::string&, const std::vector<std::string>& rows, int most) override {
        // With no rows, or no room for an out, the answer is empty. Otherwise row 0 alone is
        // picked, even when `most` would allow several.
        if (rows.empty() || most < 1) {
            return std::nullopt;
        }
        return std::vector<int>{0};
    }
    int indicateFielder(const std::vector<std::string>&) override { return 0; }
    std::optional<GameOverChoice>
    chooseGameOver(const std::vector<std::string>& winningRows,
                   const std::vector<std::string>& saveRows,
                   const std::vector<std::string>& losingRows) override {
        // An empty list gives no pick for that decision, but the choice itself is still returned,
        // so the question counts as answered. With one winning row and no save rows the result is
        // 0 for the winner and nothing for the save.
        const auto first = [](const std::vector<std::string>& rows) {
            return rows.empty() ? std::nullopt : std::optional<int>(0);
        };
        return GameOverChoice{first(winningRows), first(saveRows), first(losingRows)};
    }

private:
    // Lives as long as the prompts object. `scoreSteadily` makes a new one for each run, so the
    // fifth-question out falls at the same place when the same game is run again.
    int m_runnerQuestions = 0;
};

class SilentSound : public Sound {
public:
    void playClip(SoundClip) override {}
};

// What the displays ask of the document between two presses: the scorecard,
// the lineup pane, the score and pitcher windows.
inline void drawDisplays(ScoringLoop& loop) {
    ScoringContext& context = loop.context();
    // The results are thrown away. The calls are made so that the code behind the displays runs
    // over whatever state the last press left, for both sides and not just the one at bat.
    for (const Side side : {Side::Visitor, Side::Home}) {
        (void)scorecardCells(context.document, side, context.batterIndex());
        // Slots count from 1 here, so the loop covers 1 to 20 inclusive.
        for (int16_t slot = 1; slot <= 20; ++slot) {
            (void)slotHolders(context.document.history(side), slot,
                              context.values.state.currentInning);
        }
    }
    (void)scoreTitle(context.values);
    (void)scoreCaption(lineScore(context.document, context.values));
    (void)atBatStatus(loop.workingAtBat());
    (void)pitcherLine(context.document, context.values, loop.workingAtBat());
    (void)gameLine(context.document, context.values);
}

// One press of the fixed list below.
enum class Press {
    Strike,
    Ball,
    Foul,
    Single,
    Double,
    Walk,
    StolenBase,
    GroundOut,
    RunnerOut,
    Rbi,
    EarnedRun,
    OutNumberUp,
    OutNumberDown,
    ClearLast,
    ClearAll,
    NextAtBat,
    PreviousAtBat,
    NextInning,
    PreviousInning,
    JumpToFirst,
    MoveMarkForward,
    MoveMarkBackward,
    DeleteLastMark,
    DeleteLastAtBat,
    ModifyBatter,
    Save,
};

// Turns a `Press` into the calls that the buttons and menu commands lead to. `panel` is the
// session as it stood before the press; after a turn has been closed it is not used again, and
// `drawDisplays` goes back to `loop` for the current at-bat.
inline void press(ScoringLoop& loop, Press pressed, const std::string& savePath) {
    CurrentBatterSession& panel = loop.session();
    ScoringContext& context = loop.context();
    // Ending a turn and beginning the next belong together: the following press works on
    // `loop.session()` and expects an open turn.
    const auto close = [&loop](CurrentBatterResult result) {
        loop.endTurn(result);
        loop.beginTurn();
    };
    switch (pressed) {
    case Press::Strike:
        panel.strike();
        break;
    case Press::Ball:
        panel.ball();
        break;
    case Press::Foul:
        panel.foul();
        break;
    case Press::Single:
    case Press::Double:
    case Press::Walk:
        // The kind of hit is chosen only if the session accepts the button. When it refuses, the
        // press changes nothing further and the displays are still read.
        if (panel.pressOnBase()) {
            panel.chooseOnBase(pressed == Press::Single   ? ReachCode::Single
                               : pressed == Press::Double ? ReachCode::Double
                                                          : ReachCode::BaseOnBalls);
        }
        break;
    case Press::StolenBase:
        // Works like the on-base button: the stolen base is chosen only after the session has
        // accepted the advance.
        if (panel.pressAdvance()) {
            panel.chooseAdvance(AdvanceChoice::StolenBase);
        }
        break;
    case Press::GroundOut:
    case Press::RunnerOut:
        // The session, not the press, decides which dialog applies. A `RunnerOut` press that gets
        // the batter's dialog therefore records `StrikeOutLooking`, and a `GroundOut` press that
        // gets the runner's dialog records `CaughtStealing`. With `None` there is nothing to
        // choose.
        switch (panel.pressOut()) {
        case OutDialog::BatterOut:
            panel.chooseBatterOut(pressed == Press::GroundOut ? OutCode::GroundOut
                                                              : OutCode::StrikeOutLooking);
            break;
        case OutDialog::RunnerOut:
            panel.chooseRunnerOut(OutCode::CaughtStealing);
            break;
        case OutDialog::None:
            break;
        }
        break;
    case Press::Rbi:
        panel.rbi();
        break;
    case Press::EarnedRun:
        panel.earnedRun();
        break;
    case Press::OutNumberUp:
        panel.outNumberUp();
        break;
    case Press::OutNumberDown:
        panel.outNumberDown();
        break;
    case Press::ClearLast:
        panel.clearLast();
        break;
    case Press::ClearAll:
        panel.clearAll();
        break;
    case Press::NextAtBat:
        // The turn is ended with the value `navigate` returns, not with the constant passed in, so
        // the session has the last word on how the turn closes. The next three cases work the same
        // way.
        close(panel.navigate(CurrentBatterResult::NextAtBat));
        break;
    case Press::PreviousAtBat:
        close(panel.navigate(CurrentBatterResult::PreviousAtBat));
        break;
    case Press::NextInning:
        close(panel.navigate(CurrentBatterResult::NextInning));
        break;
    case Press::PreviousInning:
        close(panel.navigate(CurrentBatterResult::PreviousInning));
        break;
    case Press::JumpToFirst:
        // The target, at-bat 0, is handed to the loop before the turn is closed with
        // `JumpToAtBat`. The result code carries no index of its own.
        loop.jumpToAtBat(0);
        close(CurrentBatterResult::JumpToAtBat);
        break;
    case Press::MoveMarkForward:
        moveMarkForward(loop);
        break;
    case Press::MoveMarkBackward:
        moveMarkBackward(loop);
        break;
    case Press::DeleteLastMark:
        deleteLastMark(loop);
        break;
    case Press::DeleteLastAtBat:
        deleteLastAtBat(loop);
        break;
    case Press::ModifyBatter:
        // The batting team goes in before the fielding team. Both arguments have the same type, so
        // the compiler would not notice if they were swapped. Three fields are changed in a single
        // call.
        modifyAtBat(
            loop.workingAtBat(), context.document.team(context.battingSide()),
            context.document.team(context.fieldingSide()),
            {{ModifyField::Batter, 0}, {ModifyField::Fielder1, 0}, {ModifyField::Error1, 0}});
        break;
    case Press::Save:
        // The result is not looked at here. `scoreSteadily` learns how the save went by reading
        // the file back after this press.
        saveGameAs(loop, savePath);
        break;
    }
    drawDisplays(loop);
}

// The fixed session: first the buttons that take back what the file holds,
// then a little of every kind of play, the menu commands between them, and
// the moves back and forth through the game.
inline const std::vector<Press>& steadySession() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order is part of the test: the opening `ClearLast` presses act on plays
    // that came from the file, and moving them after the new plays would make them take back
    // something else.
    static const std::vector<Press> presses = {
        Press::ClearLast,
        Press::ClearLast,
        Press::OutNumberDown,
        Press::Save,
        Press::PreviousInning,
        Press::ClearLast,
        Press::PreviousAtBat,
        Press::ClearLast,
        Press::NextInning,
        Press::ClearLast,
        Press::JumpToFirst,
        Press::ClearLast,
        Press::ModifyBatter,
        Press::NextAtBat,
        Press::Strike,
        Press::Ball,
        Press::Foul,
        Press::Single,
        Press::Rbi,
        Press::EarnedRun,
        Press::NextAtBat,
        Press::Double,
        Press::StolenBase,
        Press::ClearLast,
        Press::NextAtBat,
        Press::Walk,
        Press::NextAtBat,
        Press::GroundOut,
        Press::RunnerOut,
        Press::OutNumberUp,
        Press::NextAtBat,
        Press::Save,
        Press::MoveMarkBackward,
        Press::MoveMarkForward,
        Press::DeleteLastMark,
        Press::NextInning,
        Press::Strike,
        Press::Strike,
        Press::Strike,
        Press::NextAtBat,
        Press::DeleteLastAtBat,
        Press::NextAtBat,
        Press::ClearAll,
        Press::PreviousInning,
        Press::PreviousInning,
        Press::NextInning,
        Press::NextInning,
        Press::DeleteLastAtBat,
        Press::ClearLast,
        Press::Save,
    };
    return presses;
}

// Edit Game then Start Game on what a game file held, as the program does
// with `adoptState`; then the fixed session, saving to `savePath` now and
// then, and Stop Game. The result of the last save, and of reading it back.
inline FileResult scoreSteadily(const GameFileContents& read, const std::string& savePath) {
    // A working copy, since the presses change the document and `read` belongs to the caller.
    GameDocument document = read.document;
    // `loop.finish()` is given no path, and the file read back after it is `savePath`, so the
    // document itself has to carry that name.
    document.fileName = savePath;
    ProgramValues values;
    values.settings.hitToOn = 1;
    // A nonzero flag means the file holds a position to resume from: inning, half, outs and the
    // batter index of both sides. With zero the defaults of `ProgramValues` stand.
    if (read.stateFlag != 0) {
        values.state.currentInning = read.state.currentInning;
        values.state.topHalf = read.state.topHalf;
        values.state.outs = read.state.outs;
        values.visitorIndex = read.visitorIndex;
        values.homeIndex = read.homeIndex;
    }
    SteadyPrompts prompts;
    SilentSound sound;
    NoRepaint repaint;
    // The visitors are checked first, and if they fail the home lineup is not looked at. Questions
    // raised by the checks are answered Yes by `prompts`.
    if (document.isNew == 1) {
        // The start-of-game checks run before a game not yet scored.
        if (!CheckLineup(document.visitor, prompts) || !CheckLineup(document.home, prompts)) {
            // A refused lineup is a normal end, not a failure. Nothing has been written to
            // `savePath` at this point, so success here does not mean that a file exists.
            return FileResult::success();
        }
        // Built once both lineups have passed, and before the first `drawDisplays`, which looks up
        // slot holders in the histories.
        document.buildLineupHistories();
    }
    values.gameActive = 1;
    ScoringContext context{document, values, prompts, sound, repaint};
    ScoringLoop loop(context);
    // The order matters: the loop is started, then a turn is opened, and only then are the
    // displays read, because they ask for the working at-bat.
    loop.start();
    loop.beginTurn();
    drawDisplays(loop);
    for (const Press pressed : steadySession()) {
        press(loop, pressed, savePath);
        // A fresh document and fresh values for each pass, so the reading starts from nothing and
        // leaves the game in progress untouched.
        GameDocument again;
        ProgramValues readValues;
        if (pressed == Press::Save) {
            // A file that cannot be read ends the run at once with that failure, which ties it to
            // the save that produced it instead of to a later one.
            const FileResult reread = readGameFile(again, savePath, true, readValues);
            if (!reread) {
                return reread;
            }
        }
    }
    // Without a result the turn is left as it is. With one the turn is ended, and unlike in
    // `press` no new turn is begun, since `finish` comes next.
    if (const auto stop = loop.session().stopGame()) {
        loop.endTurn(*stop);
    }
    // A failed write is returned before the file is read. Otherwise the file left by an earlier
    // `Save` press could be read successfully and hide the failure.
    const FileResult written = loop.finish();
    if (!written) {
        return written;
    }
    GameDocument again;
    ProgramValues readValues;
    return readGameFile(again, savePath, true, readValues);
}
