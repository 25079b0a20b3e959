#include "stats/charged_runners.h"

namespace {

bool runnerOut(const AtBat& atBat) {
    return atBat.isOut != 0 && atBat.onBase != 0;
}

} // namespace

std::vector<int> ChargedRunners(std::span<const AtBat> atBats, std::span<const TurnOfOut> turns) {
    std::vector<int> charged(atBats.size());
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        charged[i] = static_cast<int>(i);
        const AtBat& batter = atBats[i];
        if (batter.onBase == 0 || batter.reachCode != ReachCode::FieldersChoice) {
            continue;
        }
        // The runner put out on his play; of two, the first out.
        int taken = -1;
        for (std::size_t j = 0; j < i; ++j) {
            if (runnerOut(atBats[j]) && turns[j].batterUp == static_cast<int>(i) &&
                (taken < 0 ||
                 atBats[j].outNumber < atBats[static_cast<std::size_t>(taken)].outNumber)) {
                taken = static_cast<int>(j);
            }
        }
        if (taken < 0) {
            continue;
        }
        const int answering = charged[static_cast<std::size_t>(taken)];
        if (!sameName(atBats[static_cast<std::size_t>(answering)].pitcher, batter.pitcher)) {
            charged[i] = answering;
        }
    }
    return charged;
}
