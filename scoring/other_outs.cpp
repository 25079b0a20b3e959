/*
 * Records the further outs of a double or triple play on the runners' stored at-bats. The batter's
 * outCode must be set first, as it decides how many runners are needed. pickRunners settles who
 * they are, and each one then gets an out number, the forced-out code, his fielders and an Out
 * action of his own. After a double play that leaves the half-inning open, the scorer is asked
 * about the runners still on base.
 */
#include "scoring/other_outs.h"

#include "data/cp1252.h"
#include "scoring/action_limit.h"
#include "scoring/batter_out.h"
#include "scoring/fielders.h"
#include "scoring/half_inning.h"
#include "scoring/runner_moves.h"

#include <algorithm>

namespace {

// The caller writes the digit in front, so base 2 reads "2nd base".
std::string baseSuffix(int16_t base) {
    switch (base) {
    case 1:
        return "st base";
    case 2:
        return "nd base";
    default:
        return "rd base";
    }
}

// The picked runners in pick order, at most `most`; empty after Cancel. With
// exactly as many runners as the play needs there is nothing to pick.
std::vector<int> pickRunners(ScoringContext& context, const RunnersOnBaseList& runners,
                             bool doublePlay) {
    // The batter is one of the outs, so a double play needs one runner and a triple play two.
    const int most = doublePlay ? 1 : 2;
    std::vector<int> picked;
    // With fewer runners than needed, such as one on a triple play, the dialog still opens.
    if (runners.count == most) {
        for (int i = 0; i < most; ++i) {
            picked.push_back(i);
        }
        return picked;
    }
    std::vector<std::string> rows;
    for (int i = 0; i < runners.count; ++i) {
        rows.push_back(otherOutRow(context.battingAtBats()[static_cast<std::size_t>(
            runners.index[static_cast<std::size_t>(i)])]));
    }
    const std::string caption =
        doublePlay ? "Indicate other player that was out" : "Indicate other players that were out";
    const auto chosen = context.prompts.chooseOtherOuts(caption, rows, most);
    if (!chosen) {
        return picked;
    }
    for (const int row : *chosen) {
        // Repeated and out-of-range rows are dropped: with two wanted and two on base, rows 1, 1,
        // 0 give 1, 0.
        const bool fresh = std::find(picked.begin(), picked.end(), row) == picked.end();
        if (row >= 0 && row < runners.count && fresh && static_cast<int>(picked.size()) < most) {
            picked.push_back(row);
        }
    }
    return picked;
}

} // namespace

std::string otherOutRow(const AtBat& runner) {
    return utf8FromCp1252(textOf(runner.runner.name)) + " from " + std::to_string(runner.base) +
           baseSuffix(runner.base);
}

void recordOtherOuts(ScoringContext& context, AtBat& batter) {
    const bool doublePlay = isDoublePlay(batter.outCode);
    const RunnersOnBaseList runners = RunnersOnBase(context.document, context.values);
    if (runners.count == 0) {
        return;
    }
    int16_t outNumber = 0;
    for (const int row : pickRunners(context, runners, doublePlay)) {
        AtBat& runner = context.battingAtBats()[static_cast<std::size_t>(
            runners.index[static_cast<std::size_t>(row)])];
        // A runner without room for the action ends the loop, so later picks are not put out
        // either, while earlier ones stay recorded.
        if (!stepHasRoom(context, runner, 1)) {
            break;
        }
        // Zero means no runner has been numbered yet. With one stored out, the first runner gets 2
        // and the next 3.
        outNumber =
            outNumber == 0
                ? static_cast<int16_t>(OutsInHalfInning(context.document, context.values) + 1)
                : static_cast<int16_t>(outNumber + 1);
        // A half has three outs, however many the scorer recorded.
        runner.outNumber = std::min<int16_t>(outNumber, 3);
        runner.isOut = 1;
        runner.outCode = OutCode::ForcedOut;
        const std::vector<PositionCode> fielders =
            context.prompts.otherOutFielders(utf8FromCp1252(textOf(runner.runner.name)));
        // An empty answer leaves the fielders already on the runner's record as they were.
        if (!fielders.empty()) {
            runner.fielders.fill(FielderEntry{});
            runner.fielderCount = 0;
        }
        for (const PositionCode position : fielders) {
            // Positions beyond the record's slots are dropped.
            if (runner.fielderCount == kMaxFielders) {
                break;
            }
            runner.fielders[static_cast<std::size_t>(runner.fielderCount)] =
                fielderEntry(context, runner, position);
            ++runner.fielderCount;
        }
        AppendAction(runner, ScoringAction::Out);
    }
    context.repaint.repaint(RepaintArea::Scorecard);

    // The batter's own out is not among the stored ones. From none out, the runner makes one
    // stored out and the batter the second, so play goes on; from one out, two are stored and the
    // half is over.
    if (doublePlay && OutsInHalfInning(context.document, context.values) <= 1) {
        RunnerQuestion question;
        question.outOffered = false;
        question.code = AdvanceCode::BattedForward;
        question.battedIn = false; // no run is batted in on a double play
        // The runners are listed again because those just put out no longer belong among them.
        askRunners(context, batter, RunnersOnBase(context.document, context.values), question);
    }
}
