/*
 * Enforces the action limit in two ways. A step of known size asks roomForActions beforehand,
 * while one of unknown size runs inside recordWholeStep, where stepHasRoom only raises a flag and
 * the outcome is settled at the end.
 */
#include "scoring/action_limit.h"

namespace {

constexpr const char* kLimitCaption = "Action Limit Reached!";

void showLimit(ScorerPrompts& prompts) {
    prompts.showMessage(kLimitCaption, "Only 25 actions can be saved per at bat!",
                        MessageIcon::Exclamation);
}

} // namespace

bool roomForActions(const AtBat& atBat, int needed, ScorerPrompts& prompts) {
    // With 24 actions stored, one more fits exactly; two do not.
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
    if (atBat.actionCount() + needed <= kMaxActions) {
        return true;
    }
    context.actionsShort = true;
    return false;
}

bool recordWholeStep(ScoringContext& context, AtBat& batter, const std::function<void()>& step) {
    // Only the batter and the batting side's at-bats are copied and put back, so other changes
    // made by a refused step would remain.
    const AtBat batterBefore = batter;
    const std::vector<AtBat> storedBefore = context.battingAtBats();
    context.actionsShort = false;
    step();
    if (!context.actionsShort) {
        return true;
    }
    context.actionsShort = false;
    batter = batterBefore;
    context.battingAtBats() = storedBefore;
    showLimit(context.prompts);
    return false;
}
