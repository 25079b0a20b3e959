#include "scoring/turn_of_out.h"

#include "data/play_codes.h"
#include "scoring/batter_out.h"
#include "scoring/on_base.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool batterOut(const AtBat& atBat) {
    return atBat.isOut != 0 && atBat.onBase == 0;
}

bool runnerOut(const AtBat& atBat) {
    return atBat.isOut != 0 && atBat.onBase != 0;
}

// On base and never put out: his out number is still the outs he came up
// with, as the scoring loop numbers a batter each time his panel opens.
bool safeBatter(const AtBat& atBat) {
    return atBat.isOut == 0 && atBat.onBase != 0;
}

bool betweenPitches(OutCode code) {
    return code == OutCode::CaughtStealing || code == OutCode::PickedOff;
}

bool neverOnOwnPlay(OutCode code) {
    return betweenPitches(code) || code == OutCode::ForcedOut;
}

bool sacrifice(const AtBat& atBat) {
    return atBat.outCode == OutCode::SacrificeFly || atBat.outCode == OutCode::SacrificeBunt ||
           atBat.outCode == OutCode::Sacrifice;
}

class Half {
public:
    Half(std::span<const AtBat> atBats, int first, int end, std::vector<TurnOfOut>& turns)
        : m_atBats(atBats), m_first(first), m_last(end - 1), m_turns(turns) {}

    void place() {
        std::vector<int> runners;
        for (int i = m_first; i <= m_last; ++i) {
            if (batterOut(at(i))) {
                m_turns[static_cast<std::size_t>(i)] = {i, i};
            } else if (runnerOut(at(i))) {
                runners.push_back(i);
            }
        }
        std::stable_sort(runners.begin(), runners.end(),
                         [&](int a, int b) { return at(a).outNumber < at(b).outNumber; });
        int earliest = m_first;
        for (const int runner : runners) {
            const TurnOfOut turn = placeRunner(runner, earliest);
            earliest = std::min(turn.batterUp, m_last);
            m_turns[static_cast<std::size_t>(runner)] = turn;
        }
    }

private:
    const AtBat& at(int index) const { return m_atBats[static_cast<std::size_t>(index)]; }

    // The first turn after `after` whose batter's play could move runners:
    // he reached base or put the ball in play. Past the half when none.
    int nextPlay(int after) const {
        int turn = after + 1;
        while (turn <= m_last && at(turn).onBase == 0 && !PutBallInPlay(at(turn))) {
            ++turn;
        }
        return turn;
    }

    // The turn the runner was last moved in, from the codes of the bases he
    // gained after those his reach gave him, and whether that turn's batter
    // had already made his play then. Bases gained together on a batter's
    // play are taken as one play; an error or an awarded base tells nothing.
    struct Moment {
        int turn;
        bool afterPlay;
    };
    Moment lastMove(int runner) const {
        const AtBat& record = at(runner);
        Moment moment{runner, true};
        bool movedByPlay = false;
        for (int base = baseOfReach(record.reachCode) + 1; base <= std::min<int>(record.base, 4);
             ++base) {
            const AdvanceCode code = record.advanceCodes[static_cast<std::size_t>(base - 2)];
            if (code == AdvanceCode::BattedForward) {
                if (!movedByPlay) {
                    moment.turn = nextPlay(moment.afterPlay ? moment.turn : moment.turn - 1);
                    moment.afterPlay = true;
                    movedByPlay = true;
                }
            } else if (gainedBetweenPitches(code)) {
                if (moment.afterPlay) {
                    ++moment.turn;
                    moment.afterPlay = false;
                }
                movedByPlay = false;
            }
        }
        return moment;
    }

    // A third out made between pitches while the batter at the plate had
    // not finished: he has no at-bat in this half but leads off the side's
    // next one. His pitcher was on the mound if he came in during this
    // inning; one who came in for the next inning was not.
    TurnOfOut pastTheLastAtBat() const {
        const int next = m_last + 1;
        const bool nextKept = next < static_cast<int>(m_atBats.size());
        const bool cameInDuringTheHalf = nextKept &&
                                         at(next).pitcher.entryInning == at(m_last).inning &&
                                         !sameName(at(next).pitcher, at(m_last).pitcher);
        return {next, cameInDuringTheHalf ? next : m_last};
    }

    TurnOfOut placeRunner(int runner, int earliest) const {
        const AtBat& record = at(runner);
        const int k = record.outNumber;
        const bool notOnAPlay = betweenPitches(record.outCode);
        const Moment moved = lastMove(runner);
        // A runner put out on a batter's play needs a play he was still on
        // base for: not a walk or a strikeout of his own.
        const bool needsAnotherPlay =
            neverOnOwnPlay(record.outCode) || (moved.turn == runner && !PutBallInPlay(record));
        int lo = std::max(earliest, moved.turn + (moved.afterPlay && needsAnotherPlay ? 1 : 0));
        int hi = m_last;
        for (int j = m_first; j <= m_last; ++j) {
            // A batter who came up with fewer outs than k was at the plate
            // before out k was made: it came on his play or later, and
            // after his turn when made between pitches while he put the
            // ball in play (a walk can come with a steal on its pitch).
            if (safeBatter(at(j)) && at(j).outNumber < k) {
                lo = std::max(lo, notOnAPlay && PutBallInPlay(at(j)) ? j + 1 : j);
            }
            if (!batterOut(at(j))) {
                continue;
            }
            // Between pitches, after a batter's out: during a later turn.
            if (at(j).outNumber < k) {
                lo = std::max(lo, notOnAPlay ? j + 1 : j);
            } else if (at(j).outNumber == k) {
                lo = std::max(lo, j);
            }
            if (at(j).outNumber >= k) {
                hi = std::min(hi, j);
            }
        }
        if (k >= 3) {
            // Nothing happens after the third out. Made between pitches, it
            // left the batter at the plate unfinished.
            const bool lastFinished = at(m_last).isOut != 0 || at(m_last).onBase != 0;
            if (lo <= m_last && !(notOnAPlay && lastFinished)) {
                return {m_last, m_last};
            }
            return pastTheLastAtBat();
        }
        lo = std::min(lo, m_last);
        hi = std::max(hi, lo);
        const int turn = samePitcher(lo, hi) ? lo : byPlay(runner, lo, hi);
        return {turn, turn};
    }

    bool samePitcher(int lo, int hi) const {
        for (int t = lo + 1; t <= hi; ++t) {
            if (!sameName(at(t).pitcher, at(lo).pitcher)) {
                return false;
            }
        }
        return true;
    }

    int byPlay(int runnerIndex, int lo, int hi) const {
        const AtBat& runner = at(runnerIndex);
        if (betweenPitches(runner.outCode)) {
            return lo;
        }
        for (const int t : {hi, lo}) {
            const int apart = std::abs(at(t).outNumber - runner.outNumber);
            if (batterOut(at(t)) && isMultipleOutPlay(at(t).outCode) &&
                apart <= (at(t).outCode == OutCode::TriplePlay ? 2 : 1)) {
                return t;
            }
        }
        for (int t = lo; t <= hi; ++t) {
            if (at(t).onBase != 0 && at(t).reachCode == ReachCode::FieldersChoice) {
                return t;
            }
        }
        // A later batter's play before the runner's own. Two outs on one
        // play are a double play, but for a runner doubled off after a
        // sacrifice (entered as the sacrifice and the runner's own out).
        for (const int from : {std::max(lo, runnerIndex + 1), lo}) {
            for (int t = from; t <= hi; ++t) {
                if (PutBallInPlay(at(t)) && (!batterOut(at(t)) || outAfter(at(t), runner))) {
                    return t;
                }
            }
        }
        return lo;
    }

    static bool outAfter(const AtBat& batter, const AtBat& runner) {
        return batter.outNumber < runner.outNumber &&
               (isMultipleOutPlay(batter.outCode) || sacrifice(batter));
    }

    std::span<const AtBat> m_atBats;
    int m_first;
    int m_last;
    std::vector<TurnOfOut>& m_turns;
};

// How well the batter's play fits the runner's out: 3 for a double or
// triple play whose outs sit next to his (the batter's out one or two from
// it), 2 for the plays that usually make it (a double or triple play, a
// force on a fielder's choice, a runner thrown out as the batter reaches),
// 1 for one that can (a force as the batter reaches on a hit or an error,
// an out on a ball in play), 0.
int playFit(const AtBat& batter, const AtBat& runner) {
    const bool reached = batter.onBase != 0 && PutBallInPlay(batter);
    if (isMultipleOutPlay(batter.outCode)) {
        const int apart = std::abs(batter.outNumber - runner.outNumber);
        const int most = batter.outCode == OutCode::TriplePlay ? 2 : 1;
        return batter.isOut != 0 && apart >= 1 && apart <= most ? 3 : 2;
    }
    if (runner.outCode == OutCode::ForcedOut) {
        if (batter.onBase != 0 && batter.reachCode == ReachCode::FieldersChoice) {
            return 2;
        }
        return reached ? 1 : 0;
    }
    if (reached) {
        return 2;
    }
    return PutBallInPlay(batter) ? 1 : 0;
}

} // namespace

bool gainedBetweenPitches(AdvanceCode code) {
    switch (code) {
    case AdvanceCode::StolenBase:
    case AdvanceCode::WildPitch:
    case AdvanceCode::PassedBall:
    case AdvanceCode::Balk:
    case AdvanceCode::PreviousWildPitch:
    case AdvanceCode::PreviousPassedBall:
    case AdvanceCode::PreviousBalk:
        return true;
    default:
        return false;
    }
}

bool PutBallInPlay(const AtBat& atBat) {
    return isBattedBallReach(atBat.reachCode) || outPutsBallInPlay(atBat.outCode);
}

std::vector<TurnOfOut> TurnsOfOuts(std::span<const AtBat> atBats) {
    std::vector<TurnOfOut> turns(atBats.size());
    for (const auto& [first, end] : halvesOf(atBats)) {
        Half(atBats, first, end, turns).place();
    }
    return turns;
}

std::vector<int> PlaysOfOuts(std::span<const AtBat> atBats) {
    std::vector<int> turns;
    for (const TurnOfOut& turn : TurnsOfOuts(atBats)) {
        turns.push_back(turn.batterUp);
    }
    std::vector<AtBat> apart(atBats.begin(), atBats.end());
    for (std::size_t i = 0; i < apart.size(); ++i) {
        setText(apart[i].pitcher.name, std::to_string(i));
    }
    std::vector<int> byPlay;
    for (const TurnOfOut& turn : TurnsOfOuts(apart)) {
        byPlay.push_back(turn.batterUp);
    }
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const AtBat& runner = atBats[i];
        const auto fit = [&](int turn) {
            return turn >= 0 && static_cast<std::size_t>(turn) < atBats.size()
                       ? playFit(atBats[static_cast<std::size_t>(turn)], runner)
                       : -1;
        };
        const bool betweenPitches =
            runner.outCode == OutCode::CaughtStealing || runner.outCode == OutCode::PickedOff;
        if (!betweenPitches && fit(byPlay[i]) > fit(turns[i])) {
            turns[i] = byPlay[i];
        }
    }
    return turns;
}

std::vector<int> OutsOnPlays(std::span<const AtBat> atBats) {
    std::vector<int> outs(atBats.size(), 0);
    for (std::size_t i = 0; i < atBats.size(); ++i) {
        const AtBat& batter = atBats[i];
        if (batterOut(batter)) {
            outs[i] = batter.outCode == OutCode::TriplePlay ? 3
                      : isDoublePlay(batter.outCode)        ? 2
                                                            : 1;
        }
    }
    const std::vector<int> plays = PlaysOfOuts(atBats);
    for (std::size_t j = 0; j < atBats.size(); ++j) {
        const int play = plays[j];
        if (!runnerOut(atBats[j]) || play < 0 || static_cast<std::size_t>(play) >= atBats.size()) {
            continue;
        }
        const AtBat& batter = atBats[static_cast<std::size_t>(play)];
        if (OutOnTheThirdStrike(batter, atBats[j])) {
            ++outs[static_cast<std::size_t>(play)];
            continue;
        }
        if (atBats[j].outCode != OutCode::ForcedOut) {
            continue;
        }
        if (static_cast<std::size_t>(play) != j && batter.onBase != 0 && PutBallInPlay(batter)) {
            ++outs[static_cast<std::size_t>(play)];
        }
    }
    return outs;
}

bool OutOnTheThirdStrike(const AtBat& batter, const AtBat& runner) {
    return batterOut(batter) && outFillsStrikes(batter.outCode) && runnerOut(runner) &&
           runner.outNumber == batter.outNumber;
}
