/*
 * Turns the presses of the Current Batter panel into changes on one at-bat, the loop's working
 * copy. For plays that need a dialog, a press call first tests whether the play is allowed and the
 * action list has room. The matching choose call then records the choice without repeating the
 * tests for a batter already out, scored or on base, so the press must come first. Plays change
 * the at-bat's fields and also append an action, and Clear Last reads that list to know what to
 * undo. The views are repainted after the change, and a batted ball may then ask where it was hit.
 */
#include "scoring/current_batter_session.h"

#include "data/cp1252.h"
#include "scoring/action_limit.h"
#include "scoring/batter_out.h"
#include "scoring/clear_actions.h"
#include "scoring/half_inning.h"
#include "scoring/on_base.h"
#include "scoring/other_outs.h"
#include "scoring/pitch_rules.h"
#include "scoring/runner_moves.h"

#include <algorithm>

namespace {

constexpr const char* kHitPrompt = "Where was ball hit?";

} // namespace

// A plain whitelist: a code not listed, OutCode::None among them, answers false, so a new
// runner-out code has to be added here to be accepted.
bool isRunnerOutChoice(OutCode code) {
    switch (code) {
    case OutCode::ForcedOut:
    case OutCode::TaggedOut:
    case OutCode::CaughtStealing:
    case OutCode::LeftBaseEarly:
    case OutCode::Interference:
    case OutCode::DidNotTagUp:
    case OutCode::PickedOff:
    case OutCode::LeftBasePath:
    case OutCode::MissedBase:
    case OutCode::HitByFairBall:
    case OutCode::CalledOut:
    case OutCode::CircleViolation:
    case OutCode::LeadingOffViolation:
    case OutCode::HeadFirstSlide:
        return true;
    default:
        return false;
    }
}

// The out number is copied before any press can change it. Both clear calls restore this copy, so
// the session must be built before the at-bat is altered.
CurrentBatterSession::CurrentBatterSession(ScoringContext& context, AtBat& batter, ViewFlags& flags)
    : m_context(context), m_batter(batter), m_flags(flags), m_outNumberAtOpen(batter.outNumber) {}

// The capturing flag is tested first, so the question also shows when a landing spot was already
// taken earlier in the same session.
std::string CurrentBatterSession::caption() const {
    if (m_capturingHit) {
        return kHitPrompt;
    }
    const std::string name = utf8FromCp1252(textOf(m_batter.runner.name));
    // Once the ball's landing spot is taken the panel is titled with the
    // runner alone until it closes.
    if (m_hitTaken) {
        return name;
    }
    return uniformText(m_batter.runner.uniformNumber) + " - " + name;
}

// Leaves out the panel's caption, which takeHitLocation repaints itself because only the hit
// capture changes it here.
void CurrentBatterSession::playChanged() {
    for (const auto area : {RepaintArea::AtBatView, RepaintArea::Scorecard,
                            RepaintArea::ScoreWindow, RepaintArea::PitcherWindow}) {
        m_context.repaint.repaint(area);
    }
}

// The flag is set and the caption repainted before the prompt, so that the question is on the
// title while the scorer answers. With no answer the old hitX and hitY stay, yet the hit still
// counts as taken and the caption drops the uniform number.
void CurrentBatterSession::takeHitLocation() {
    m_capturingHit = true;
    m_context.repaint.repaint(RepaintArea::PanelCaption);
    if (const auto location = m_context.prompts.askHitLocation()) {
        m_batter.hitX = location->x;
        m_batter.hitY = location->y;
    }
    m_capturingHit = false;
    m_hitTaken = true;
    m_context.repaint.repaint(RepaintArea::AtBatView);
    m_context.repaint.repaint(RepaintArea::PanelCaption);
}

// The full list is tested before anything is appended, so a refused strike leaves the count as it
// was. Replay::Pressed marks a live press; the clear code runs the same rule with Replay::Quiet to
// rebuild a count.
void CurrentBatterSession::strike() {
    if (actionListFull(m_batter)) {
        refuseStrikeForLimit(m_context.prompts);
        return;
    }
    AppendAction(m_batter, ScoringAction::Strike);
    strikeRule(m_context, m_batter, Replay::Pressed);
    playChanged();
}

void CurrentBatterSession::ball() {
    if (!roomForActions(m_batter, 1, m_context.prompts)) {
        return;
    }
    // Ball four forces the runners and may force in a run.
    recordWholeStep(m_context, m_batter, [this] {
        AppendAction(m_batter, ScoringAction::Ball);
        ballRule(m_context, m_batter, Replay::Pressed);
    });
    playChanged();
}

void CurrentBatterSession::foul() {
    if (!roomForActions(m_batter, 1, m_context.prompts)) {
        return;
    }
    // The action goes in even when two strikes keep the count from rising: Clear Last needs it to
    // take back the extra pitch.
    AppendAction(m_batter, ScoringAction::Foul);
    foulRule(m_context, m_batter);
    playChanged();
}

void CurrentBatterSession::refuse(const char* caption, const char* text) {
    m_context.play(SoundClip::Refusal);
    m_context.prompts.showMessage(caption, text, MessageIcon::Exclamation);
}

// Tells the scorer itself when it returns true, so callers just leave without a message of their
// own.
bool CurrentBatterSession::refusedForOut() {
    if (m_batter.isOut == 1) {
        refuse("Player Out", "This Player is already out!");
        return true;
    }
    return false;
}

bool CurrentBatterSession::refusedForScore() {
    if (m_batter.scored == 1) {
        refuse("Player Scored", "This player already scored!");
        return true;
    }
    return false;
}

// A score is tested before an out and before being on base, so a runner who has come home is told
// that he scored, not that he is on base.
bool CurrentBatterSession::pressOnBase() {
    if (refusedForScore() || refusedForOut()) {
        return false;
    }
    if (m_batter.onBase == 1) {
        refuse("Player On Base", "This player is already on base!");
        return false;
    }
    return roomForActions(m_batter, 1, m_context.prompts);
}

void CurrentBatterSession::chooseOnBase(ReachCode choice) {
    const bool recorded =
        recordWholeStep(m_context, m_batter, [&] { recordOnBase(m_context, m_batter, choice); });
    playChanged();
    // The landing spot is asked for only when the step was recorded, the reach came from a batted
    // ball and the hitToOn setting is on. It comes after the repaint, so the play is already on
    // view.
    if (recorded && isBattedBallReach(choice) && m_context.values.settings.hitToOn != 0) {
        takeHitLocation();
    }
}

OutDialog CurrentBatterSession::pressOut() {
    if (refusedForOut()) {
        return OutDialog::None;
    }
    if (refusedForScore()) {
        // The Out button sounds its refusal of a scored runner twice.
        m_context.play(SoundClip::Refusal);
        return OutDialog::None;
    }
    if (!roomForActions(m_batter, 1, m_context.prompts)) {
        return OutDialog::None;
    }
    // Being on base decides between the two dialogs. Clear Last makes the same test on onBase to
    // tell a runner's out from a batter's, so the two must agree.
    return m_batter.onBase == 1 ? OutDialog::RunnerOut : OutDialog::BatterOut;
}

void CurrentBatterSession::chooseRunnerOut(OutCode choice) {
    // The Out action goes in after the play's other changes. Clear Last looks only at the latest
    // action, so one appended after it would be undone first.
    recordWholeStep(m_context, m_batter, [&] {
        putRunnerOut(m_context, m_batter, choice);
        outNumberUpRule(m_batter);
        recordOwnAction(ScoringAction::Out);
    });
    playChanged();
}

// Without room the action is left out rather than written past the end of the list.
void CurrentBatterSession::recordOwnAction(ScoringAction action) {
    if (stepHasRoom(m_context, m_batter, 1)) {
        AppendAction(m_batter, action);
    }
}

void CurrentBatterSession::chooseBatterOut(OutCode choice) {
    const bool recorded = recordWholeStep(m_context, m_batter, [&] {
        recordBatterOut(m_context, m_batter, choice);
        outNumberUpRule(m_batter);
        recordOwnAction(ScoringAction::Out);
        // Shows the batter's own out before the other outs of a double or triple play are dealt
        // with.
        playChanged();
        if (isDoublePlay(choice) || choice == OutCode::TriplePlay) {
            recordOtherOuts(m_context, m_batter);
            playChanged();
        }
        // Numbered before the hit location is taken, so that the picture,
        // the scorecard and the score window show the whole play while the
        // scorer clicks where the ball went.
        m_batter.outNumber = static_cast<int16_t>(
            std::min(OutsInHalfInning(m_context.document, m_context.values) + 1, 3));
    });
    playChanged();
    if (recorded && isBattedBallOut(choice) && m_context.values.settings.hitToOn != 0) {
        takeHitLocation();
    }
}

bool CurrentBatterSession::pressAdvance() {
    if (refusedForOut() || refusedForScore()) {
        return false;
    }
    if (m_batter.onBase != 1) {
        refuse("Player Not on Base", "This player not yet on base!");
        return false;
    }
    if (!roomForActions(m_batter, 1, m_context.prompts)) {
        return false;
    }
    // The Runner Advance dialog opens with the next base's code cleared,
    // whether or not the scorer then picks a way of advancing.
    if (m_batter.base >= 1 && m_batter.base < kHomePlate) {
        m_batter.advanceCodes[static_cast<std::size_t>(m_batter.base - 1)] = AdvanceCode::None;
    }
    return true;
}

void CurrentBatterSession::chooseAdvance(AdvanceChoice choice) {
    recordWholeStep(m_context, m_batter, [&] {
        recordRunnerAdvance(m_context, m_batter, choice);
        recordOwnAction(ScoringAction::Advance);
    });
    playChanged();
}

void CurrentBatterSession::rbi() {
    m_context.play(SoundClip::Click);
    if (!roomForActions(m_batter, 1, m_context.prompts)) {
        return;
    }
    AppendAction(m_batter, ScoringAction::Rbi);
    // Cycles 0, 1, 2, 3, 4 and back to 0. Clear Last steps the same cycle backwards, so the two
    // must change together.
    m_batter.rbi = m_batter.rbi > 3 ? int16_t{0} : static_cast<int16_t>(m_batter.rbi + 1);
    playChanged();
}

// Flips between 0 and 1. No action is appended, so no room is needed and Clear Last has no step
// for this press; a second press is what reverses it.
void CurrentBatterSession::earnedRun() {
    m_context.play(SoundClip::Click);
    m_batter.earned = static_cast<int16_t>(1 - m_batter.earned);
    playChanged();
}

void CurrentBatterSession::outNumberUp() {
    m_context.play(SoundClip::Click);
    if (!roomForActions(m_batter, 1, m_context.prompts)) {
        return;
    }
    // Recorded as its own kind of action, because Clear Last undoes it by running the opposite
    // rule.
    AppendAction(m_batter, ScoringAction::OutNumberUp);
    outNumberUpRule(m_batter);
    playChanged();
}

void CurrentBatterSession::outNumberDown() {
    m_context.play(SoundClip::Click);
    if (!roomForActions(m_batter, 1, m_context.prompts)) {
        return;
    }
    AppendAction(m_batter, ScoringAction::OutNumberDown);
    outNumberDownRule(m_batter);
    playChanged();
}

void CurrentBatterSession::clearLast() {
    m_context.play(SoundClip::Click);
    // The number from the panel's opening is handed over because an out may have been renumbered
    // from the half inning's count, so taking one off would not reliably restore it.
    clearLastAction(m_context, m_batter, m_outNumberAtOpen);
    playChanged();
}

void CurrentBatterSession::clearAll() {
    m_context.play(SoundClip::Click);
    clearAllActions(m_batter, m_outNumberAtOpen);
    playChanged();
}

void CurrentBatterSession::toggleViewFielders() {
    // The flags belong to the scoring loop, so the setting carries over to the next at-bat's
    // session. Only the at-bat picture is repainted.
    m_flags.showFielders = !m_flags.showFielders;
    m_context.repaint.repaint(RepaintArea::AtBatView);
}

void CurrentBatterSession::toggleViewRunners() {
    m_flags.showRunners = !m_flags.showRunners;
    m_context.repaint.repaint(RepaintArea::AtBatView);
}

// Hands the result back unchanged and leaves the at-bat alone; closing the panel is up to the
// caller.
CurrentBatterResult CurrentBatterSession::navigate(CurrentBatterResult result) {
    m_context.play(SoundClip::Click);
    return result;
}

std::optional<CurrentBatterResult> CurrentBatterSession::stopGame() {
    m_context.play(SoundClip::Click);
    if (m_context.prompts.askYesNo("Quit Now?", "Do you really want to quit now?",
                                   MessageIcon::Question)) {
        return CurrentBatterResult::StopGame;
    }
    // An empty result means the scorer declined, and the panel stays open.
    return std::nullopt;
}
