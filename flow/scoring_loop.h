#pragma once

#include "data/file_result.h"
#include "scoring/current_batter_result.h"
#include "scoring/current_batter_session.h"
#include "scoring/scoring_context.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

// The scoring loop walks the scorer through a game one at-bat at a time. A
// turn fills the working copy of the at-bat on show (the next batter in the
// order, or a stored at-bat being looked at again) and opens the Current
// Batter panel on it; when the panel closes, the copy is stored and the loop
// moves where the panel's result asks. The driver (the desktop panel, or a
// script) runs:
//
//     loop.start();
//     while (loop.running()) {
//         loop.beginTurn();
//         ... buttons on loop.session() until it gives a result ...
//         loop.endTurn(result);
//     }
//     loop.finish();
//
// Menu commands act between the panel's buttons on the working copy and the
// document (inning marks, Delete Last At Bat, Modify At Bat, Save).
//
// After every stored at-bat the game is written to its recovery file
// (game_recovery.h); finish removes it unless the game could not be saved.
class ScoringLoop {
public:
    explicit ScoringLoop(const ScoringContext& context);
    ScoringLoop(const ScoringLoop&) = delete;
    ScoringLoop& operator=(const ScoringLoop&) = delete;

    // Resumes a saved game at its position when `gameActive` is set and the
    // visitors have batted, otherwise starts at the first at-bat.
    void start();
    bool running() const { return m_running; }
    // A menu command changed at-bats beyond the one on show (an inning mark
    // moved, the last at-bat deleted): the next turn counts every half's
    // runs again, not only those of the half scored, and the side's at-bats
    // are searched again from the first.
    void atBatsChanged();

    // Fills the working copy and opens the panel's session on it.
    void beginTurn();
    // The open panel; only between beginTurn and endTurn.
    CurrentBatterSession& session() { return *m_session; }
    bool panelOpen() const { return m_session.has_value(); }
    // Stores the working copy and moves on by the panel's result.
    void endTurn(CurrentBatterResult result);

    // The scorecard's double click: the at-bat (of the side at bat) to show
    // when the panel closes with JumpToAtBat.
    void jumpToAtBat(int16_t index) { m_jumpIndex = index; }

    // Asks whether to save, runs Game Over when the game is over, writes the
    // game and leaves scoring. The result of the write, or success when
    // nothing was written.
    FileResult finish();

    ScoringContext& context() { return m_context; }
    AtBat& workingAtBat() { return m_working; }
    bool isNewAtBat() const { return m_newAtBat; }
    // Puts a stored at-bat of the side at bat on show in the open panel.
    void showAtBat(int16_t index);
    // `outs` := the outs of the half being scored.
    void countOuts();
    // "River Hawks (Visitors)"; the program's name once scoring has ended.
    std::string mainCaption() const;

private:
    void loadAtBat();
    void pickBatter();
    int batterSlotAt(int16_t index);
    void placeRunners();
    void passPlacedRunners();
    void takeBackUnplayedHalf();
    void storeWorkingCopy();
    void nextAtBat();
    int16_t lastAtBatOfHalf();
    // The at-bat at `index` of the side at bat was written: the count of
    // at-bats known to be in inning order ends before it when it went later.
    void keepInningOrderAt(std::size_t index);
    void previousAtBat();
    void nextHalfInning();
    void previousHalfInning();
    void jump();
    bool confirmEndOfHalf(int16_t leftInning);
    void closeHalfOf(Side side, int16_t inning);
    void startNewHalfAt(int16_t index);
    void showLastOfHalf(int16_t lastAtBat);
    void keepRecoveryFile();

    ScoringContext m_context;
    AtBat m_working;
    ViewFlags m_flags;
    std::optional<CurrentBatterSession> m_session;
    bool m_newAtBat = true;
    bool m_running = false;
    std::optional<CurrentBatterResult> m_lastResult;
    int16_t m_jumpIndex = 0;
    bool m_recoveryFailureTold = false;
    // The half the last turn scored, whose runs are counted again at the next
    // turn; none when every half's runs are to be counted.
    std::optional<std::pair<Side, int16_t>> m_halfScored;
    // For each side (visitors first), a count of its first at-bats that are
    // all of innings up to the one given, as GameDocument::lastAtBatUpTo
    // would walk them; its walk goes on from there. A turn stores its at-bat
    // in the inning being scored and appends only at the end, so the count
    // stays true while the innings go up.
    struct InningOrder {
        int16_t inning = 0;
        std::size_t count = 0;
    };
    std::array<std::optional<InningOrder>, 2> m_inOrder;
};

inline constexpr const char* kProgramCaption = "Quorvel Kestrova";
