/*
 * Holds an at-bat's action list to kMaxActions. A change whose need is known beforehand is tested
 * with roomForActions, which tells the scorer at once. A step that learns its need as it goes runs
 * inside recordWholeStep: there stepHasRoom only raises context.actionsShort, and the step is kept
 * or undone once it returns.
 */
#include "scoring/action_limit.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* kLimitCaption = "Action Limit Reached!";

void showLimit(ScorerPrompts& prompts) {
    prompts.showMessage(kLimitCaption, "Only 25 actions can be saved per at bat!",
                        MessageIcon::Exclamation);
}

} // namespace

bool roomForActions(const AtBat& atBat, int needed, ScorerPrompts& prompts) {
    if (atBat.actionCount() + needed <= kMaxActions) {
        return true;
    }
    showLimit(prompts);
    return false;
}

void refuseStrikeForLimit(ScorerPrompts& prompts) {
    prompts.showMessage(kLimitCaption, "Only 25 actions ccan be saved per at bat!",
                        MessageIcon::Exclamation);
}

bool stepHasRoom(ScoringContext& context, const AtBat& atBat, int needed) {
    // No message here, unlike roomForActions: a step that finds several lists full still ends in a
    // single one.
    if (atBat.actionCount() + needed <= kMaxActions) {
        return true;
    }
    context.actionsShort = true;
    return false;
}

bool recordWholeStep(ScoringContext& context, AtBat& batter, const std::function<void()>& step) {
    const AtBat batterBefore = batter;
    // A step changes the batter and the runners of the inning being scored,
    // which RunnersOnBase and runnersAhead find among the inning's at-bats
    // on base, not out and not home: those are kept, not the whole game.
    auto& stored = context.battingAtBats();
    const auto [first, end] =
        context.document.atBatsOfInning(context.battingSide(), context.values.state.currentInning);
    std::vector<std::pair<std::size_t, AtBat>> runnersBefore;
    for (std::size_t i = first; i < end; ++i) {
        const AtBat& runner = stored[i];
        // A runner whose base is already home but whose run is not marked as scored is kept too.
        if (runner.onBase == 1 && runner.isOut == 0 &&
            (runner.base < kHomePlate || runner.scored == 0)) {
            runnersBefore.emplace_back(i, runner);
        }
    }
    // Cleared first, so that a shortage noted earlier cannot undo this step.
    context.actionsShort = false;
    step();
    if (!context.actionsShort) {
        return true;
    }
    context.actionsShort = false;
    batter = batterBefore;
    // Put back by index, so the step must not insert, remove or reorder the side's stored at-bats.
    for (const auto& [index, runner] : runnersBefore) {
        stored[index] = runner;
    }
    showLimit(context.prompts);
    return false;
}
