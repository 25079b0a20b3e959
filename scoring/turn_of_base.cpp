#include "scoring/turn_of_base.h"

#include "scoring/on_base.h"
#include "scoring/turn_of_out.h"

#include <algorithm>

namespace {

bool sameMisplay(AdvanceCode code) {
    return code == AdvanceCode::PreviousWildPitch || code == AdvanceCode::PreviousPassedBall ||
           code == AdvanceCode::PreviousBalk;
}

// A play that can move a runner on: the ball put in play, or the batter on
// base (a walk forcing him).
bool movesRunners(const AtBat& atBat) {
    return atBat.onBase != 0 || PutBallInPlay(atBat);
}

void placeHalf(std::span<const AtBat> atBats, int first, int last,
               std::vector<std::array<int, 3>>& turns) {
    for (int r = first; r <= last; ++r) {
        const AtBat& runner = atBats[static_cast<std::size_t>(r)];
        if (runner.onBase == 0) {
            continue;
        }
        int turn = r;
        bool afterPlay = true; // the last move came on the play of `turn`
        bool lastBatted = true;
        const int reached = std::min<int>(runner.base, kHomePlate);
        for (int base = baseOfReach(runner.reachCode) + 1; base <= reached; ++base) {
            const AdvanceCode code = runner.advanceCodes[static_cast<std::size_t>(base - 2)];
            if (gainedBetweenPitches(code)) {
                if (afterPlay && !sameMisplay(code)) {
                    turn = std::min(turn + 1, last);
                    afterPlay = false;
                }
                lastBatted = false;
            } else if (!(afterPlay && lastBatted && turn != r)) {
                int next = afterPlay ? turn + 1 : turn;
                while (next < last && !movesRunners(atBats[static_cast<std::size_t>(next)])) {
                    ++next;
                }
                turn = std::min(next, last);
                afterPlay = true;
                lastBatted = true;
            }
            turns[static_cast<std::size_t>(r)][static_cast<std::size_t>(base - 2)] = turn;
        }
    }
}

} // namespace

std::vector<std::array<int, 3>> TurnsOfBases(std::span<const AtBat> atBats) {
    std::vector<std::array<int, 3>> turns(atBats.size(), {-1, -1, -1});
    const int count = static_cast<int>(atBats.size());
    for (int first = 0; first < count;) {
        int end = first + 1;
        while (end < count && atBats[static_cast<std::size_t>(end)].inning ==
                                  atBats[static_cast<std::size_t>(first)].inning) {
            ++end;
        }
        placeHalf(atBats, first, end - 1, turns);
        first = end;
    }
    return turns;
}
