#pragma once

#include "scoring/current_batter_result.h"
#include "scoring/runner_advance.h"
#include "scoring/scoring_context.h"

#include <optional>
#include <string>

// Which dialog the Out button opens for the batter as he stands.
enum class OutDialog { None, BatterOut, RunnerOut };

// The rules of the Current Batter panel for one at-bat: one call a button.
// The panel shows the working copy and the caption, and opens the On Base,
// Batter Out, Runner Out and Runner Advance dialogs when the press* calls
// say so, handing their choice to the matching choose* call; a dialog
// cancelled records nothing and needs no call. Every question is asked
// through the context's prompts.
class CurrentBatterSession {
public:
    // `batter` (the loop's working copy) and `flags` outlive the session.
    CurrentBatterSession(ScoringContext& context, AtBat& batter, ViewFlags& flags);

    const AtBat& atBat() const { return m_batter; }
    const ViewFlags& viewFlags() const { return m_flags; }
    int16_t outNumberAtOpen() const { return m_outNumberAtOpen; }
    // "12 - Sam Reyes", or "Where was ball hit?" while the hit location is
    // being taken, and "Sam Reyes" once it was taken.
    std::string caption() const;
    bool capturingHitLocation() const { return m_capturingHit; }

    void strike();
    void ball();
    void foul();

    // True when the On Base dialog may open; otherwise the refusal was told.
    bool pressOnBase();
    void chooseOnBase(ReachCode choice);

    OutDialog pressOut();
    void chooseBatterOut(OutCode choice);
    void chooseRunnerOut(OutCode choice);

    bool pressAdvance();
    void chooseAdvance(AdvanceChoice choice);

    void rbi();
    void earnedRun();
    void outNumberUp();
    void outNumberDown();
    void clearLast();
    void clearAll();
    void toggleViewFielders();
    void toggleViewRunners();

    // Next At Bat, Previous At Bat, Next Inning, Previous Inning: the result
    // that closes the panel.
    CurrentBatterResult navigate(CurrentBatterResult result);
    // Stop Game: StopGame once the scorer confirmed, otherwise nothing.
    std::optional<CurrentBatterResult> stopGame();

private:
    // A press refused: the refusal clip and the message.
    void refuse(const char* caption, const char* text);
    bool refusedForOut();
    bool refusedForScore();
    void takeHitLocation();
    // The play's own action, as the last of its step (see recordWholeStep).
    void recordOwnAction(ScoringAction action);
    void playChanged();

    ScoringContext& m_context;
    AtBat& m_batter;
    ViewFlags& m_flags;
    int16_t m_outNumberAtOpen;
    bool m_capturingHit = false;
    bool m_hitTaken = false;
};

// The runner-out codes the Runner Out dialog offers.
bool isRunnerOutChoice(OutCode code);
