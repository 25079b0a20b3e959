#include "scoring/turn_of_base.h"

#include "scoring/on_base.h"
#include "scoring/turn_of_out.h"

#include <algorithm>
#include <optional>

namespace {

using Turns = std::array<int, 3>;

// The misplay a base was gained on: a further base on one already charged
// names the misplay itself.
AdvanceCode misplayOf(AdvanceCode code) {
    switch (code) {
    case AdvanceCode::PreviousWildPitch:
        return AdvanceCode::WildPitch;
    case AdvanceCode::PreviousPassedBall:
        return AdvanceCode::PassedBall;
    case AdvanceCode::PreviousBalk:
        return AdvanceCode::Balk;
    default:
        return code;
    }
}

bool chargedBefore(AdvanceCode code) {
    return misplayOf(code) != code;
}

// A play that can move a runner on: the ball put in play, or the batter on
// base (a walk forcing him).
bool movesRunners(const AtBat& atBat) {
    return atBat.onBase != 0 || PutBallInPlay(atBat);
}

// A batter given first base (a walk, hit by a pitch, interference) moves a
// runner on only when he is forced, one base.
bool awardsOneBase(const AtBat& atBat) {
    switch (atBat.reachCode) {
    case ReachCode::BaseOnBalls:
    case ReachCode::IntentionalWalk:
    case ReachCode::HitByPitch:
    case ReachCode::AwardedBase:
    case ReachCode::Interference:
        return true;
    default:
        return false;
    }
}

AdvanceCode codeOf(const AtBat& runner, int base) {
    return runner.advanceCodes[static_cast<std::size_t>(base - 2)];
}

int reachedBase(const AtBat& runner) {
    return std::min<int>(runner.base, kHomePlate);
}

// The turns of one runner's bases, a base gained between pitches no earlier
// than `floor` has it.
Turns placeRunner(std::span<const AtBat> atBats, int r, int last, const Turns& floor) {
    Turns turns{-1, -1, -1};
    const AtBat& runner = atBats[static_cast<std::size_t>(r)];
    int turn = r;
    bool afterPlay = true; // the last move came on the play of `turn`
    bool lastBatted = true;
    for (int base = baseOfReach(runner.reachCode) + 1; base <= reachedBase(runner); ++base) {
        const AdvanceCode code = codeOf(runner, base);
        if (gainedBetweenPitches(code)) {
            if (afterPlay) {
                turn = std::min(turn + 1, last);
                afterPlay = false;
            }
            turn = std::max(turn, floor[static_cast<std::size_t>(base - 2)]);
            lastBatted = false;
        } else if (!(afterPlay && lastBatted && turn != r &&
                     !awardsOneBase(atBats[static_cast<std::size_t>(turn)]))) {
            int next = afterPlay ? turn + 1 : turn;
            while (next < last && !movesRunners(atBats[static_cast<std::size_t>(next)])) {
                ++next;
            }
            turn = std::min(next, last);
            afterPlay = true;
            lastBatted = true;
        }
        turns[static_cast<std::size_t>(base - 2)] = turn;
    }
    return turns;
}

// One base taken on a misplay: whose, which, and the earliest turn it can
// have come in.
struct MisplayBase {
    int runner;
    int base;
    int earliest;
};

// The misplay a runner's first base after a play rode on when it carries a
// misplay already charged (WP.3-H;2-3: the runner from second): a base
// another runner ahead of him took on that misplay's own code, or a batter
// behind him who reached on a third strike that got away on it: of those,
// the latest placed no later than the runner could have moved, else the
// earliest after.
std::optional<MisplayBase> misplayRiddenOn(std::span<const AtBat> atBats,
                                           const std::vector<Turns>& turns, int first, int last,
                                           const MisplayBase& rider, AdvanceCode misplay) {
    std::optional<MisplayBase> before, after;
    const auto consider = [&](const MisplayBase& charged) {
        if (charged.earliest <= rider.earliest) {
            if (!before || charged.earliest > before->earliest) {
                before = charged;
            }
        } else if (!after || charged.earliest < after->earliest) {
            after = charged;
        }
    };
    for (int p = first; p <= last; ++p) {
        const AtBat& other = atBats[static_cast<std::size_t>(p)];
        const Turns& placed = turns[static_cast<std::size_t>(p - first)];
        if (p < rider.runner) {
            for (int base = rider.base + 1; base <= reachedBase(other); ++base) {
                if (codeOf(other, base) == misplay) {
                    consider({p, base, placed[static_cast<std::size_t>(base - 2)]});
                }
            }
        } else if (p > rider.runner &&
                   ((misplay == AdvanceCode::WildPitch &&
                     other.reachCode == ReachCode::DroppedThirdStrikeWildPitch) ||
                    (misplay == AdvanceCode::PassedBall &&
                     other.reachCode == ReachCode::DroppedThirdStrikePassedBall))) {
            consider({p, 1, p});
        }
    }
    return before ? before : after;
}

void placeHalf(std::span<const AtBat> atBats, int first, int last,
               std::vector<std::array<int, 3>>& result) {
    const std::size_t count = static_cast<std::size_t>(last - first + 1);
    std::vector<Turns> floors(count, Turns{-1, -1, -1});
    std::vector<Turns> turns(count);
    // A misplay that moved several runners came when every one of them was
    // there to be moved: each rider raises the misplay's turn to the
    // earliest he could have moved, or is raised to it. Turns only rise, to
    // at most the half's last at-bat, so this settles.
    for (std::size_t round = 0; round <= 3 * count; ++round) {
        for (int r = first; r <= last; ++r) {
            turns[static_cast<std::size_t>(r - first)] =
                atBats[static_cast<std::size_t>(r)].onBase == 0
                    ? Turns{-1, -1, -1}
                    : placeRunner(atBats, r, last, floors[static_cast<std::size_t>(r - first)]);
        }
        bool raised = false;
        const auto raise = [&](const MisplayBase& taken, int turn) {
            int& floor = floors[static_cast<std::size_t>(taken.runner - first)]
                               [static_cast<std::size_t>(taken.base - 2)];
            if (taken.base >= 2 && taken.earliest < turn && floor < turn) {
                floor = turn;
                raised = true;
            }
        };
        for (int c = first; c <= last; ++c) {
            const AtBat& runner = atBats[static_cast<std::size_t>(c)];
            if (runner.onBase == 0) {
                continue;
            }
            const Turns& placed = turns[static_cast<std::size_t>(c - first)];
            const int reached = reachedBase(runner);
            for (int base = baseOfReach(runner.reachCode) + 1; base <= reached; ++base) {
                const AdvanceCode code = codeOf(runner, base);
                const bool firstBetweenPitches = base == baseOfReach(runner.reachCode) + 1 ||
                                                 !gainedBetweenPitches(codeOf(runner, base - 1));
                if (!chargedBefore(code) || !firstBetweenPitches) {
                    continue;
                }
                const MisplayBase rider{c, base, placed[static_cast<std::size_t>(base - 2)]};
                if (const auto charged =
                        misplayRiddenOn(atBats, turns, first, last, rider, misplayOf(code))) {
                    const int turn = std::max(rider.earliest, charged->earliest);
                    raise(*charged, turn);
                    raise(rider, turn);
                }
            }
        }
        if (!raised) {
            break;
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        result[static_cast<std::size_t>(first) + k] = turns[k];
    }
}

} // namespace

std::vector<std::array<int, 3>> TurnsOfBases(std::span<const AtBat> atBats) {
    std::vector<std::array<int, 3>> turns(atBats.size(), {-1, -1, -1});
    for (const auto& [first, end] : halvesOf(atBats)) {
        placeHalf(atBats, first, end - 1, turns);
    }
    return turns;
}
