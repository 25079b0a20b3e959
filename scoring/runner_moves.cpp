/*
 * Finds the runners ahead of the batter and moves them, scores them or puts them out. runnersAhead
 * makes a list of indexes into the batting side's at-bats, and the three functions that take the
 * list change those stored records in place, while runs batted in go to the batter's working copy.
 * Each change is matched by an entry in the player's action list, and room for it is checked
 * before anything is altered.
 */
#include "scoring/runner_moves.h"

#include "data/cp1252.h"
#include "scoring/action_limit.h"
#include "scoring/fielders.h"
#include "scoring/score_runner.h"

#include <algorithm>

namespace {

AtBat& runnerAt(ScoringContext& context, int16_t index) {
    return context.battingAtBats()[static_cast<std::size_t>(index)];
}

std::string runnerName(const AtBat& runner) {
    return utf8FromCp1252(textOf(runner.runner.name));
}

} // namespace

// The list runs from the earliest batter to the latest, which ForceAdvanceRunners relies on.
RunnersOnBaseList runnersAhead(ScoringContext& context) {
    RunnersOnBaseList runners;
    const auto& atBats = context.battingAtBats();
    const auto [first, inningEnd] =
        context.document.atBatsOfInning(context.battingSide(), context.values.state.currentInning);
    // A negative batter index becomes 0 before the cast, which would otherwise make it huge. In an
    // inning starting at 9 with the batter at 12, the at-bats 9, 10 and 11 are looked at.
    const std::size_t end = std::min<std::size_t>(
        inningEnd, static_cast<std::size_t>(std::max<int16_t>(context.batterIndex(), 0)));
    for (std::size_t i = first; i < end; ++i) {
        const AtBat& atBat = atBats[i];
        if (atBat.onBase != 1 || atBat.isOut != 0 || atBat.scored != 0) {
            continue;
        }
        // The list is already full when a fourth runner turns up. The first three stay in it, and
        // the search ends after the message.
        if (runners.count == 3) {
            context.prompts.showMessage("Can't Auto Advance Previous Players",
                                        "Detected More than 3 Players On Base!",
                                        MessageIcon::Exclamation);
            break;
        }
        runners.index[static_cast<std::size_t>(runners.count++)] = static_cast<int16_t>(i);
    }
    return runners;
}

bool creditRbi(ScoringContext& context, AtBat& batter) {
    if (!stepHasRoom(context, batter, 1)) {
        return false;
    }
    AppendAction(batter, ScoringAction::Rbi);
    ++batter.rbi;
    return true;
}

// From first to third gains 2: two Advance actions are added and slots 0 and 1 are looked at.
bool moveRunner(ScoringContext& context, AtBat& runner, int16_t toBase, AdvanceCode code) {
    const int gained = toBase - runner.base;
    // Room for the whole gain is checked at once, so a move is never half recorded. A target that
    // isn't ahead of the runner is refused too.
    if (gained <= 0 || !stepHasRoom(context, runner, gained)) {
        return false;
    }
    for (int i = 0; i < gained; ++i) {
        AppendAction(runner, ScoringAction::Advance);
    }
    runner.base = toBase;
    // Starts at second base, not at the runner's old base, so an earlier slot still without a code
    // is filled as well. Codes already entered are kept.
    for (int j = 0; j <= toBase - 2; ++j) {
        auto& slot = runner.advanceCodes[static_cast<std::size_t>(j)];
        if (slot == AdvanceCode::None) {
            slot = code;
        }
    }
    // Comes after the codes, since ScoreRunner decides from them whether the run is earned.
    if (runner.base == kHomePlate) {
        ScoreRunner(runner);
    }
    return true;
}

void putRunnerOut(ScoringContext& context, AtBat& runner, OutCode code) {
    context.play(SoundClip::Click);
    runner.outCode = code;
    enterFielders(context, runner);
    runner.isOut = 1;
}

// Works from first base upward and stops at the first gap. With runners on first and third, the
// one on first moves to second, base 2 then holds only him, and the runner on third stays.
void ForceAdvanceRunners(ScoringContext& context, AtBat& batter, const RunnersOnBaseList& runners) {
    std::array<bool, 3> moved{};
    bool anyMoved = false;
    for (int16_t base = 1; base <= 3; ++base) {
        int found = -1;
        // For a moment two runners can share a base, the one just forced onto it and the one who
        // was there. The one who was there batted earlier, so he comes first in the list and is
        // found first.
        for (int i = 0; i < runners.count; ++i) {
            if (runnerAt(context, runners.index[static_cast<std::size_t>(i)]).base == base) {
                found = i;
                break;
            }
        }
        // No runner on this base, or only the one just forced onto it: the
        // force ends here.
        if (found < 0 || moved[static_cast<std::size_t>(found)]) {
            break;
        }
        AtBat& runner = runnerAt(context, runners.index[static_cast<std::size_t>(found)]);
        if (!stepHasRoom(context, runner, 1)) {
            break;
        }
        moved[static_cast<std::size_t>(found)] = true;
        anyMoved = true;
        ++runner.base;
        AppendAction(runner, ScoringAction::Advance);
        // Unlike moveRunner, this replaces whatever the slot held. `base` has already gone up, so
        // a runner now on second writes slot 0.
        runner.advanceCodes[static_cast<std::size_t>(runner.base - 2)] = AdvanceCode::BattedForward;
        if (runner.base == kHomePlate) {
            ScoreRunner(runner);
            creditRbi(context, batter);
        }
    }
    if (anyMoved) {
        context.repaint.repaint(RepaintArea::Scorecard);
    }
}

void askRunners(ScoringContext& context, AtBat& batter, const RunnersOnBaseList& runners,
                const RunnerQuestion& question) {
    // A list already short spoils the whole step: nobody else is asked.
    for (int i = 0; i < runners.count && !context.actionsShort; ++i) {
        AtBat& runner = runnerAt(context, runners.index[static_cast<std::size_t>(i)]);
        const auto answer = isPlacedRunner(runner.reachCode)
                                ? context.prompts.askPlacedRunnerBase(
                                      runnerName(runner), runner.base, question.outOffered)
                                : context.prompts.askRunnerBase(runnerName(runner), runner.base,
                                                                question.outOffered);
        // An Out that wasn't offered falls through to the check for a base below, which leaves the
        // runner where he is.
        if (answer.kind == RunnerBaseAnswer::Kind::Out && question.outOffered) {
            // Checked before the scorer is asked, so that nobody is put out without room to record
            // it.
            if (!stepHasRoom(context, runner, 1)) {
                continue;
            }
            // Cancel leaves the runner on his base with nothing recorded.
            if (const auto code = context.prompts.askRunnerOut(runnerName(runner))) {
                putRunnerOut(context, runner, *code);
                // His own out is among the stored ones now.
                // A half has three outs, however many the scorer recorded.
                runner.outNumber =
                    std::min<int16_t>(OutsInHalfInning(context.document, context.values), 3);
                AppendAction(runner, ScoringAction::Out);
            }
            continue;
        }
        // Closing the diamond without a choice leaves the runner where he is.
        if (answer.kind != RunnerBaseAnswer::Kind::Base || answer.base <= runner.base ||
            answer.base > kHomePlate) {
            continue;
        }
        // The batter is credited only if the move was really made, it ended at home and the play
        // counts as batted in. A refused move leaves the runner on his old base.
        if (moveRunner(context, runner, answer.base, question.code) && runner.base == kHomePlate &&
            question.battedIn) {
            creditRbi(context, batter);
        }
    }
    if (runners.count > 0) {
        context.repaint.repaint(RepaintArea::Scorecard);
    }
}

void ScoreAllRunners(ScoringContext& context, AtBat& batter, const RunnersOnBaseList& runners) {
    for (int i = 0; i < runners.count; ++i) {
        AtBat& runner = runnerAt(context, runners.index[static_cast<std::size_t>(i)]);
        // A runner whose action list has no room stays where he is and brings no run batted in,
        // while the others still score.
        if (runner.base < kHomePlate &&
            moveRunner(context, runner, kHomePlate, AdvanceCode::BattedForward)) {
            creditRbi(context, batter);
        }
    }
    if (runners.count > 0) {
        context.repaint.repaint(RepaintArea::Scorecard);
    }
}
