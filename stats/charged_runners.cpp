#include "stats/charged_runners.h"

namespace {

bool runnerOut(const AtBat& atBat) {
    return atBat.isOut != 0 && atBat.onBase != 0;
}

} // namespace

std::vector<int> ChargedRunners(std::span<const AtBat> atBats, std::span<const int> plays) {
    std::vector<int> charged(atBats.size());
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        charged[i] = static_cast<int>(i);
        const AtBat& batter = atBats[i];
        // A force with the batter safe is a fielder's choice, also when a
        // misplay on the throw is what the record calls his reach.
        const bool misplayed =
            batter.reachCode == ReachCode::Error || batter.reachCode == ReachCode::AssistWithError;
        if (batter.onBase == 0 || (batter.reachCode != ReachCode::FieldersChoice && !misplayed)) {
            continue;
        }
        // The runner put out on his play; of two, the first out.
        int taken = -1;
        for (std::size_t j = 0; j < i; ++j) {
            if (runnerOut(atBats[j]) && plays[j] == static_cast<int>(i) &&
                (taken < 0 ||
                 atBats[j].outNumber < atBats[static_cast<std::size_t>(taken)].outNumber)) {
                taken = static_cast<int>(j);
            }
        }
        if (taken < 0 ||
            (misplayed && atBats[static_cast<std::size_t>(taken)].outCode != OutCode::ForcedOut) ||
            sameName(
                atBats[static_cast<std::size_t>(charged[static_cast<std::size_t>(taken)])].pitcher,
                batter.pitcher)) {
            continue;
        }
        // The places to fill: the runner put out's, and on a force those of
        // the runners behind him, every one still on base then (no runner
        // passes another, so each who reached after him and was not yet put
        // out stood behind him), each moving up into the place ahead.
        std::vector<std::size_t> chain{static_cast<std::size_t>(taken)};
        if (atBats[static_cast<std::size_t>(taken)].outCode == OutCode::ForcedOut) {
            for (std::size_t k = static_cast<std::size_t>(taken) + 1; k < i; ++k) {
                const bool outBefore =
                    runnerOut(atBats[k]) && plays[k] >= 0 && plays[k] < static_cast<int>(i);
                if (atBats[k].onBase != 0 && !outBefore && atBats[k].inning == batter.inning &&
                    !(runnerOut(atBats[k]) && plays[k] == static_cast<int>(i))) {
                    chain.push_back(k);
                }
            }
        }
        int ahead = charged[chain.front()];
        for (std::size_t c = 1; c < chain.size(); ++c) {
            const int own = charged[chain[c]];
            charged[chain[c]] = ahead;
            ahead = own;
        }
        charged[i] = ahead;
    }
    return charged;
}
