#include "flow/scoring_loop.h"

#include "data/cp1252.h"
#include "data/game_file.h"
#include "flow/game_over.h"
#include "flow/game_recovery.h"
#include "flow/game_save.h"
#include "flow/half_innings.h"
#include "flow/placed_runners.h"
#include "scorecard/current_score.h"

#include <algorithm>

namespace {

// Innings are numbered from 0, so the last one is one less than their count.
constexpr int16_t kLastInning = kInningCount - 1;

} // namespace

ScoringLoop::ScoringLoop(const ScoringContext& context) : m_context(context) {}

void ScoringLoop::start() {
    ProgramValues& values = m_context.values;
    GameDocument& document = m_context.document;
    m_working = AtBat{};
    m_lastResult.reset();
    atBatsChanged();
    if (values.gameActive == 1 && !document.visitorAtBats.empty()) {
        m_newAtBat = false;
        const auto& atBats = m_context.battingAtBats();
        const int16_t index = m_context.batterIndex();
        const bool stored = index >= 0 && index < static_cast<int>(atBats.size());
        // A game saved right after Next Inning, before the new half's first
        // at-bat was stored, names the previous half's last at-bat: the new
        // half starts afresh instead of taking that at-bat into this inning.
        if (!stored ||
            atBats[static_cast<std::size_t>(index)].inning < values.state.currentInning) {
            startNewHalfAt(static_cast<int16_t>(atBats.size()));
        } else {
            loadAtBat();
            passPlacedRunners();
        }
    } else {
        values.state.currentInning = 0;
        values.state.topHalf = 1;
        values.state.outs = 0;
        document.homeSkipCount = 0;
        document.visitorSkipCount = 0;
        values.homeIndex = 0;
        values.visitorIndex = 0;
        m_newAtBat = true;
    }
    values.gameActive = 1;
    m_flags = ViewFlags{};
    m_running = true;
    m_context.repaint.repaint(RepaintArea::MainWindow);
    m_context.repaint.repaint(RepaintArea::MainCaption);
}

void ScoringLoop::atBatsChanged() {
    m_halfScored.reset();
    m_inOrder = {};
}

// GameDocument::lastAtBatUpTo for the half being scored, its walk over the
// side's at-bats going on from where the last one stopped.
int16_t ScoringLoop::lastAtBatOfHalf() {
    const Side side = m_context.battingSide();
    const int16_t inning = m_context.values.state.currentInning;
    const auto& atBats = m_context.battingAtBats();
    auto& known = m_inOrder[side == Side::Visitor ? 0 : 1];
    std::size_t i = known && known->inning <= inning ? std::min(known->count, atBats.size()) : 0;
    while (i < atBats.size() && atBats[i].inning <= inning) {
        ++i;
    }
    known = InningOrder{inning, i};
    return static_cast<int16_t>(static_cast<int>(i) - 1);
}

// Makes the working copy from the at-bat at the side's index. A found at-bat leaves m_newAtBat
// alone, so the caller clears it beforehand; an index that names nothing, -1 included, turns the
// move into a new at-bat. With 12 stored at-bats that one gets index 12.
void ScoringLoop::loadAtBat() {
    auto& atBats = m_context.battingAtBats();
    int16_t& index = m_context.batterIndex();
    if (index >= 0 && index < static_cast<int>(atBats.size())) {
        m_working = atBats[static_cast<std::size_t>(index)];
        return;
    }
    // Nothing stored there: the at-bat on show is a new one.
    index = static_cast<int16_t>(atBats.size());
    m_working = AtBat{};
    m_newAtBat = true;
}

void ScoringLoop::startNewHalfAt(int16_t index) {
    HalfInningEntry& half = m_context.battingHalf();
    const auto& atBats = m_context.battingAtBats();
    // Runners already placed for this half (a game saved before its leadoff
    // man's at-bat was stored) open it.
    int16_t first = index;
    while (first > 0 && first <= static_cast<int>(atBats.size()) &&
           isPlacedRunner(atBats[static_cast<std::size_t>(first - 1)].reachCode) &&
           atBats[static_cast<std::size_t>(first - 1)].inning ==
               m_context.values.state.currentInning) {
        --first;
    }
    half.firstAtBat = first;
    half.lastAtBat = index;
    m_context.batterIndex() = index;
    m_working = AtBat{};
    m_newAtBat = true;
    if (first == index) {
        placeRunners();
    }
}

void ScoringLoop::placeRunners() {
    GameDocument& document = m_context.document;
    const Side side = m_context.battingSide();
    const int16_t inning = m_context.values.state.currentInning;
    const auto& atBats = document.atBats(side);
    int16_t& index = m_context.batterIndex();
    // Only a half that starts at the end of the array, and has nothing yet.
    if (index != static_cast<int>(atBats.size()) ||
        std::any_of(atBats.begin(), atBats.end(),
                    [inning](const AtBat& atBat) { return atBat.inning == inning; })) {
        return;
    }
    const int order = std::max<int>(document.team(side).header.batterCount, 1);
    const std::vector<AtBat> placed =
        placedRunnersFor(document, side, inning, batterSlotAt(index), order,
                         document.team(m_context.fieldingSide()).pitcher);
    bool noSkip = false;
    for (const AtBat& runner : placed) {
        if (document.appendAtBat(side, runner, noSkip) != AppendResult::Appended) {
            break;
        }
        ++index;
    }
    m_context.battingHalf().lastAtBat = index;
}

// Scoring stopped as a half with placed runners began, before its first
// pitch (the game was over, or is left for later): the half was not played,
// and resuming places its runners again.
void ScoringLoop::takeBackUnplayedHalf() {
    auto& atBats = m_context.battingAtBats();
    const int16_t inning = m_context.values.state.currentInning;
    if (!m_newAtBat || m_working.lastAction != -1 || atBats.empty() ||
        !untouchedPlacedRunner(atBats.back()) || atBats.back().inning != inning) {
        return;
    }
    HalfInningEntry& half = m_context.battingHalf();
    if (half.firstAtBat < 0 || half.firstAtBat >= static_cast<int>(atBats.size()) ||
        !std::all_of(atBats.begin() + half.firstAtBat, atBats.end(), untouchedPlacedRunner)) {
        return;
    }
    atBats.erase(atBats.begin() + half.firstAtBat, atBats.end());
    m_context.batterIndex() = half.firstAtBat;
    half.lastAtBat = -1;
    // Nothing of the half is stored, the empty at-bat on show neither.
    m_newAtBat = false;
}

// Where scoring resumes or a half is come back to, a placed runner is not
// the at-bat on show: the panel goes on to the batter after him. (The
// scorer still goes back to him with Previous At Bat or a double click to
// record a base he steals.)
void ScoringLoop::passPlacedRunners() {
    const auto& atBats = m_context.battingAtBats();
    while (!m_newAtBat && isPlacedRunner(m_working.reachCode)) {
        ++m_context.batterIndex();
        const int16_t index = m_context.batterIndex();
        if (index < static_cast<int>(atBats.size()) &&
            atBats[static_cast<std::size_t>(index)].inning != m_working.inning) {
            // The half holds nothing but its placed runners: its leadoff
            // man's at-bat goes at the end of the array.
            m_context.batterIndex() = static_cast<int16_t>(atBats.size());
        }
        loadAtBat();
    }
}

void ScoringLoop::showLastOfHalf(int16_t lastAtBat) {
    m_newAtBat = false;
    m_context.batterIndex() = lastAtBat;
    loadAtBat();
    passPlacedRunners();
    m_context.document.currentSlot = m_working.batter.battingOrder;
}

void ScoringLoop::closeHalfOf(Side side, int16_t inning) {
    GameDocument& document = m_context.document;
    closeHalf(document, side, inning);
    // Closing may drop the empty at-bat the side was on; it then stands on
    // the half's last at-bat.
    int16_t& index =
        side == Side::Home ? m_context.values.homeIndex : m_context.values.visitorIndex;
    if (index >= static_cast<int>(document.atBats(side).size())) {
        // With 12 at-bats remaining, an index of 12 falls back to the half's last at-bat, 11. A
        // half without at-bats has -1 there, which becomes 0.
        index = std::max<int16_t>(
            document.innings[static_cast<std::size_t>(inning)].half(side).lastAtBat, 0);
    }
}

// Counts from the stored at-bats of the side at bat, so the result is right only after the working
// copy has been stored and before topHalf changes.
void ScoringLoop::countOuts() {
    m_context.values.state.outs = outsInHalf(m_context.document, m_context.battingSide(),
                                             m_context.values.state.currentInning);
}

// The batting slot of a new at-bat at `index` of the side at bat. Placed
// runners took no turn at bat.
int ScoringLoop::batterSlotAt(int16_t index) {
    GameDocument& document = m_context.document;
    const Side side = m_context.battingSide();
    const int16_t skips = skipCount(document, side, m_context.values.state.currentInning);
    (side == Side::Home ? document.homeSkipCount : document.visitorSkipCount) = skips;
    const int16_t batterCount = document.team(side).header.batterCount;
    document.info.lineupLength = batterCount;

    const int order = std::max<int>(batterCount, 1);
    const int turns = index - placedBefore(document.atBats(side), index);
    int slot = ((turns + 1 - skips) % order + order) % order;
    if (slot == 0) {
        slot = order;
    }
    return slot;
}

void ScoringLoop::pickBatter() {
    GameDocument& document = m_context.document;
    const Side side = m_context.battingSide();
    const int slot = batterSlotAt(m_context.batterIndex());
    m_working.batter = document.batterForSlot(side, static_cast<int16_t>(slot));
    m_working.runner = m_working.batter;
    m_working.pitcher = document.team(m_context.fieldingSide()).pitcher;
}

void ScoringLoop::beginTurn() {
    m_working.inning = m_context.values.state.currentInning;
    countOuts();
    if (m_newAtBat) {
        pickBatter();
    }
    // A turn changes the runs of its own half only: its batter and the
    // runners of its inning.
    const std::pair half{m_context.battingSide(), m_context.values.state.currentInning};
    if (m_halfScored) {
        recountRunsOfHalf(m_context.document, m_halfScored->first, m_halfScored->second);
        recountRunsOfHalf(m_context.document, half.first, half.second);
    } else {
        recountRuns(m_context.document);
    }
    m_halfScored = half;
    m_context.repaint.repaint(RepaintArea::ScoreWindow);
    m_context.repaint.repaint(RepaintArea::PitcherWindow);
    m_context.document.currentSlot = m_working.batter.battingOrder;
    m_context.repaint.repaint(RepaintArea::Scorecard);
    m_context.repaint.repaint(RepaintArea::Situation);
    if (m_lastResult == CurrentBatterResult::NextInning ||
        m_lastResult == CurrentBatterResult::PreviousInning) {
        m_context.repaint.repaint(RepaintArea::MainCaption);
    }
    if (m_working.isOut == 0) {
        // Outs recorded beyond the third do not make a fourth.
        m_working.outNumber = std::min<int16_t>(m_context.values.state.outs, 3);
    }
    m_session.emplace(m_context, m_working, m_flags);
    m_context.repaint.repaint(RepaintArea::PanelCaption);
}

void ScoringLoop::storeWorkingCopy() {
    auto& atBats = m_context.battingAtBats();
    if (m_newAtBat) {
        // The runners placed for the half are the pitcher's who starts it,
        // as runners he inherits: a pitching change before the leadoff
        // man's at-bat takes them over.
        for (auto placed = atBats.rbegin();
             placed != atBats.rend() && isPlacedRunner(placed->reachCode) &&
             placed->inning == m_working.inning;
             ++placed) {
            placed->pitcher = m_working.pitcher;
        }
        const AppendResult appended = m_context.document.appendAtBat(
            m_context.battingSide(), m_working, m_context.values.skipNextAppend);
        if (appended == AppendResult::Appended) {
            ++m_context.battingHalf().lastAtBat;
            keepInningOrderAt(atBats.size() - 1);
        } else if (appended == AppendResult::OutOfMemory) {
            m_context.prompts.showMessage("Error # 101", "Not enough memory to allocate at bat!",
                                          MessageIcon::Exclamation);
        } else if (appended == AppendResult::Full) {
            m_context.prompts.showMessage(
                "Game Full",
                "No more at-bats fit in this game: a game file holds at most " +
                    std::to_string(kMaxAtBats) + " for each team. This at-bat is not stored.",
                MessageIcon::Exclamation);
        }
        m_newAtBat = false;
        return;
    }
    // A skip asked for a pending new at-bat has nothing left to skip once
    // a stored at-bat is on show; kept, it would swallow a later one.
    m_context.values.skipNextAppend = false;
    const int16_t index = m_context.batterIndex();
    if (index >= 0 && index < static_cast<int>(atBats.size())) {
        atBats[static_cast<std::size_t>(index)] = m_working;
        keepInningOrderAt(static_cast<std::size_t>(index));
    }
}

void ScoringLoop::keepInningOrderAt(std::size_t index) {
    auto& known = m_inOrder[m_context.battingSide() == Side::Visitor ? 0 : 1];
    const int16_t inning = m_context.battingAtBats()[index].inning;
    if (known && index < known->count && inning > known->inning) {
        known->count = index;
    }
}

void ScoringLoop::endTurn(CurrentBatterResult result) {
    m_session.reset();
    if (result == CurrentBatterResult::StopGame) {
        takeBackUnplayedHalf();
    }
    storeWorkingCopy();
    m_working = AtBat{};
    countOuts();
    switch (result) {
    case CurrentBatterResult::NextAtBat:
        nextAtBat();
        break;
    case CurrentBatterResult::PreviousAtBat:
        previousAtBat();
        break;
    case CurrentBatterResult::NextInning:
        nextHalfInning();
        break;
    case CurrentBatterResult::PreviousInning:
        previousHalfInning();
        break;
    case CurrentBatterResult::JumpToAtBat:
        jump();
        break;
    default:
        m_context.battingHalf().lastAtBat = m_context.document.lastAtBatUpTo(
            m_context.battingSide(), m_context.values.state.currentInning);
        m_running = false;
        break;
    }
    m_lastResult = result;
    if (m_running) {
        keepRecoveryFile();
    }
}

void ScoringLoop::keepRecoveryFile() {
    const FileResult written = writeRecoveryFile(*this);
    // Told once: the scorer knows then that only Save keeps the game.
    if (!written && !m_recoveryFailureTold) {
        m_recoveryFailureTold = true;
        m_context.prompts.showMessage("Recovery File Not Written", written.reason(),
                                      MessageIcon::Exclamation);
    }
}

void ScoringLoop::nextAtBat() {
    HalfInningEntry& half = m_context.battingHalf();
    int16_t& index = m_context.batterIndex();
    m_newAtBat = true;
    ++index;
    half.lastAtBat = lastAtBatOfHalf();
    if (half.closed != 0) {
        // A closed half cannot be extended.
        m_newAtBat = false;
        if (half.lastAtBat < index) {
            --index;
        }
    }
    if (half.lastAtBat >= index) {
        m_newAtBat = false;
    }
    // New at-bats go at the end of the array: a half followed by at-bats of
    // later innings (its mark deleted) is not extended in the middle.
    if (m_newAtBat && index < static_cast<int>(m_context.battingAtBats().size())) {
        m_newAtBat = false;
        --index;
    }
    if (!m_newAtBat) {
        loadAtBat();
    }
}

void ScoringLoop::previousAtBat() {
    m_newAtBat = false;
    int16_t& index = m_context.batterIndex();
    // Stops at the half's first at-bat: if that is 12, stepping back from 12 gives the larger of
    // 11 and 12 and stays there.
    index = std::max<int16_t>(static_cast<int16_t>(index - 1), m_context.battingHalf().firstAtBat);
    loadAtBat();
}

// Called when topHalf has already been turned but the outs are still those of the half being left,
// as endTurn counted them. On No it turns topHalf back before loading, because the batter index
// follows the side at bat.
bool ScoringLoop::confirmEndOfHalf(int16_t leftInning) {
    if (m_context.values.state.outs >= 3) {
        return true;
    }
    if (m_context.prompts.askYesNo("Less than three outs!",
                                   "Do you really want to end the inning now ?",
                                   MessageIcon::Question)) {
        return true;
    }
    m_context.values.state.topHalf = static_cast<int16_t>(1 - m_context.values.state.topHalf);
    // Back in the half that was left, in its own inning: the at-bat on show
    // is stamped with the current inning when the panel opens again.
    m_context.values.state.currentInning = leftInning;
    loadAtBat();
    return false;
}

void ScoringLoop::nextHalfInning() {
    GameDocument& document = m_context.document;
    ProgramState& state = m_context.values.state;
    const HalfInningEntry& half = m_context.battingHalf();
    // A half just opened, with nothing recorded yet, is not left.
    const auto& battingAtBats = m_context.battingAtBats();
    if (half.closed == 0 &&
        static_cast<int>(battingAtBats.size()) ==
            half.firstAtBat + placedAtStart(battingAtBats, half.firstAtBat) + 1) {
        loadAtBat();
        return;
    }
    m_newAtBat = false;
    if (state.currentInning == kLastInning) {
        m_context.prompts.showMessage("Maximum Inning Reached",
                                      "Reached maximum number of innings allowed.",
                                      MessageIcon::Exclamation);
        // Stay on the at-bat shown rather than on an empty copy.
        loadAtBat();
        return;
    }
    const int16_t leftInning = state.currentInning;
    const Side leaving = m_context.battingSide();
    state.topHalf = static_cast<int16_t>(1 - state.topHalf);
    const Side coming = m_context.battingSide();

    // The scorer is asked before anything is closed: No leaves the half
    // being scored as it was.
    if (!confirmEndOfHalf(leftInning)) {
        return;
    }
    // The side coming to bat fell behind: its next half is the one after its
    // last at-bat.
    const auto& comingAtBats = document.atBats(coming);
    if (!comingAtBats.empty() && comingAtBats.back().inning < leftInning) {
        closeHalfOf(leaving, leftInning);
        const int16_t last = comingAtBats.back().inning;
        state.currentInning = static_cast<int16_t>(
            last + (document.innings[static_cast<std::size_t>(last)].half(coming).closed ? 1 : 0));
    }

    auto inningAt = [&document](int inning) -> InningEntry& {
        return document.innings[static_cast<std::size_t>(inning)];
    };
    if (coming == Side::Home) {
        HalfInningEntry& homeHalf = inningAt(state.currentInning).home;
        if (homeHalf.closed != 0 && homeHalf.lastAtBat != -1 &&
            homeHalf.lastAtBat < document.homeAtBatCount()) {
            closeHalfOf(Side::Visitor, leftInning);
            m_context.values.homeIndex = homeHalf.lastAtBat;
            loadAtBat();
            return;
        }
        m_newAtBat = true;
        closeHalfOf(Side::Visitor, leftInning);
        if (state.currentInning > 0) {
            const HalfInningEntry& previous = inningAt(state.currentInning - 1).home;
            if (previous.closed != 0 && homeHalf.lastAtBat == -1) {
                startNewHalfAt(static_cast<int16_t>(previous.lastAtBat + 1));
                return;
            }
            showLastOfHalf(homeHalf.lastAtBat);
        } else if (homeHalf.lastAtBat == -1) {
            m_context.values.homeIndex = homeHalf.firstAtBat;
        } else {
            showLastOfHalf(homeHalf.lastAtBat);
        }
        return;
    }

    const int16_t following =
        std::min<int16_t>(static_cast<int16_t>(state.currentInning + 1), kLastInning);
    const HalfInningEntry& nextVisitorHalf = inningAt(following).visitor;
    if (nextVisitorHalf.closed != 0 && nextVisitorHalf.lastAtBat != -1 &&
        nextVisitorHalf.lastAtBat < document.visitorAtBatCount()) {
        closeHalfOf(Side::Home, leftInning);
        state.currentInning = following;
        m_context.values.visitorIndex = nextVisitorHalf.lastAtBat;
        loadAtBat();
        return;
    }
    m_newAtBat = true;
    closeHalfOf(Side::Home, leftInning);
    if (inningAt(state.currentInning).visitor.closed != 0 && state.currentInning < kLastInning) {
        ++state.currentInning;
    }
    const HalfInningEntry& visitorHalf = inningAt(state.currentInning).visitor;
    if (visitorHalf.lastAtBat == -1) {
        const int16_t previousLast =
            state.currentInning > 0 ? inningAt(state.currentInning - 1).visitor.lastAtBat : -1;
        startNewHalfAt(static_cast<int16_t>(previousLast + 1));
        return;
    }
    showLastOfHalf(visitorHalf.lastAtBat);
}

void ScoringLoop::previousHalfInning() {
    GameDocument& document = m_context.document;
    ProgramState& state = m_context.values.state;
    if (state.topHalf == 1 && state.currentInning == 0) {
        loadAtBat();
        return;
    }
    m_newAtBat = false;
    const int16_t leftInning = state.currentInning;
    state.topHalf = static_cast<int16_t>(1 - state.topHalf);
    const Side side = m_context.battingSide();
    const Side left = side == Side::Home ? Side::Visitor : Side::Home;
    const auto& atBats = document.atBats(side);

    if (!atBats.empty() &&
        (atBats.back().inning == 0 || atBats.back().inning < state.currentInning)) {
        state.currentInning = atBats.back().inning;
    } else if (state.topHalf == 0) {
        state.currentInning = std::max<int16_t>(static_cast<int16_t>(state.currentInning - 1), 0);
    }
    m_context.batterIndex() = m_context.battingHalf().lastAtBat;
    loadAtBat();
    passPlacedRunners();
    document.innings[static_cast<std::size_t>(leftInning)].half(left).lastAtBat =
        document.lastAtBatUpTo(left, leftInning);
}

void ScoringLoop::jump() {
    m_newAtBat = false;
    // Brings the half being left up to date first, because currentInning may change below.
    m_context.battingHalf().lastAtBat = m_context.document.lastAtBatUpTo(
        m_context.battingSide(), m_context.values.state.currentInning);
    const auto& atBats = m_context.battingAtBats();
    // An index outside the side's list is ignored, and the at-bat that was on show is loaded
    // again.
    if (m_jumpIndex >= 0 && m_jumpIndex < static_cast<int>(atBats.size())) {
        m_context.batterIndex() = m_jumpIndex;
    }
    loadAtBat();
    // The position follows the at-bat jumped to; otherwise beginTurn would stamp it with the
    // inning the scorer came from.
    if (!m_newAtBat && m_working.inning >= 0 && m_working.inning < kInningCount) {
        m_context.values.state.currentInning = m_working.inning;
    }
}

// Changes the at-bat inside a running turn, unlike jump, so the session stays open and the panel
// is told to redraw. An index outside the list changes nothing, and nothing is stored here.
void ScoringLoop::showAtBat(int16_t index) {
    const auto& atBats = m_context.battingAtBats();
    if (index < 0 || index >= static_cast<int>(atBats.size())) {
        return;
    }
    m_context.batterIndex() = index;
    m_working = atBats[static_cast<std::size_t>(index)];
    // The panel now shows a stored at-bat; it is written back over itself.
    m_newAtBat = false;
    m_context.document.currentSlot = m_working.batter.battingOrder;
    m_context.repaint.repaint(RepaintArea::PanelCaption);
    m_context.repaint.repaint(RepaintArea::AtBatView);
}

FileResult ScoringLoop::finish() {
    GameDocument& document = m_context.document;
    ProgramValues& values = m_context.values;
    const bool save = m_context.prompts.askYesNo("Save Game?", "Do you want to save the game?",
                                                 MessageIcon::Question);
    // The first at-bat is made as scoring starts: a game stopped there is
    // kept without asking, and is not over.
    const bool onlyFirstAtBat = document.visitorAtBatCount() == 1 && document.homeAtBatCount() == 0;
    // Starts as success, so a scorer who chooses not to save also has the recovery file removed
    // below.
    FileResult written = FileResult::success();
    if (save || onlyFirstAtBat) {
        // The end-of-game work needs at-bats from both sides. It runs before the game is written,
        // so what it changes in the document reaches the file.
        if (!onlyFirstAtBat &&
            m_context.prompts.askYesNo("Game Over?", "Is this the end of the game?",
                                       MessageIcon::Question) &&
            !document.visitorAtBats.empty() && !document.homeAtBats.empty()) {
            runGameOver(m_context);
        }
        written = writeGameFile(document, document.fileName, values);
        if (!written) {
            m_context.prompts.showMessage("Game Not Saved", written.reason(),
                                          MessageIcon::Exclamation);
        }
    }
    // Scoring ends as the scorer chose; only a failed save keeps the
    // recovery file, the one copy of what was scored.
    if (written) {
        removeRecoveryFile(document.fileName);
    }
    m_session.reset();
    m_working = AtBat{};
    // Cleared before the caption is repainted, so that the title goes back to the plain program
    // caption.
    m_running = false;
    // The position is reset only now because writeGameFile was given these same values above.
    values.gameActive = 0;
    values.visitorIndex = 0;
    values.homeIndex = 0;
    values.state.topHalf = 1;
    m_context.repaint.repaint(RepaintArea::MainWindow);
    m_context.repaint.repaint(RepaintArea::MainCaption);
    return written;
}

std::string ScoringLoop::mainCaption() const {
    if (!m_running) {
        return kProgramCaption;
    }
    const GameInfo& info = m_context.document.info;
    if (m_context.values.state.topHalf == 1) {
        // Team names are stored in code page 1252, while the window title is read as UTF-8;
        // without the conversion, accented letters would come out wrong.
        return utf8FromCp1252(textOf(info.visitorTeamName)) + " (Visitors)";
    }
    return utf8FromCp1252(textOf(info.homeTeamName)) + " (Home)";
}
