#include "scoring/action_limit.h"

namespace {

constexpr const char* kLimitCaption = "Action Limit Reached!";

} // namespace

bool roomForActions(const AtBat& atBat, int needed, ScorerPrompts& prompts) {
    if (atBat.actionCount() + needed <= kMaxActions) {
        return true;
    }
    prompts.showMessage(kLimitCaption, "Only 25 actions can be saved per at bat!",
                        MessageIcon::Exclamation);
    return false;
}

void refuseStrikeForLimit(ScorerPrompts& prompts) {
    prompts.showMessage(kLimitCaption, "Only 25 actions ccan be saved per at bat!",
                        MessageIcon::Exclamation);
}
