#include "scoring/turn_of_out.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool batterOut(const AtBat& atBat) {
    return atBat.isOut != 0 && atBat.onBase == 0;
}

bool runnerOut(const AtBat& atBat) {
    return atBat.isOut != 0 && atBat.onBase != 0;
}

bool betweenPitches(OutCode code) {
    return code == OutCode::CaughtStealing || code == OutCode::PickedOff;
}

bool neverOnOwnPlay(OutCode code) {
    return betweenPitches(code) || code == OutCode::ForcedOut;
}

bool severalOuts(const AtBat& atBat) {
    return atBat.outCode == OutCode::DoublePlay ||
           atBat.outCode == OutCode::GroundedIntoDoublePlay || atBat.outCode == OutCode::TriplePlay;
}

class Half {
public:
    Half(std::span<const AtBat> atBats, int first, int end, std::vector<int>& turns)
        : m_atBats(atBats), m_first(first), m_last(end - 1), m_turns(turns) {}

    void place() {
        std::vector<int> runners;
        for (int i = m_first; i <= m_last; ++i) {
            if (batterOut(at(i))) {
                m_turns[static_cast<std::size_t>(i)] = i;
            } else if (runnerOut(at(i))) {
                runners.push_back(i);
            }
        }
        std::stable_sort(runners.begin(), runners.end(),
                         [&](int a, int b) { return at(a).outNumber < at(b).outNumber; });
        int earliest = m_first;
        for (const int runner : runners) {
            earliest = placeRunner(runner, earliest);
            m_turns[static_cast<std::size_t>(runner)] = earliest;
        }
    }

private:
    const AtBat& at(int index) const { return m_atBats[static_cast<std::size_t>(index)]; }

    int placeRunner(int runner, int earliest) const {
        const AtBat& record = at(runner);
        const int k = record.outNumber;
        if (k >= 3) {
            return m_last;
        }
        int lo = std::max(earliest, runner + (neverOnOwnPlay(record.outCode) ? 1 : 0));
        int hi = m_last;
        for (int j = m_first; j <= m_last; ++j) {
            if (!batterOut(at(j))) {
                continue;
            }
            if (at(j).outNumber <= k) {
                lo = std::max(lo, j);
            }
            if (at(j).outNumber >= k) {
                hi = std::min(hi, j);
            }
        }
        lo = std::min(lo, m_last);
        hi = std::max(hi, lo);
        return samePitcher(lo, hi) ? lo : byPlay(record, lo, hi);
    }

    bool samePitcher(int lo, int hi) const {
        for (int t = lo + 1; t <= hi; ++t) {
            if (!sameName(at(t).pitcher, at(lo).pitcher)) {
                return false;
            }
        }
        return true;
    }

    int byPlay(const AtBat& runner, int lo, int hi) const {
        if (betweenPitches(runner.outCode)) {
            return lo;
        }
        for (const int t : {hi, lo}) {
            if (batterOut(at(t)) && severalOuts(at(t)) &&
                std::abs(at(t).outNumber - runner.outNumber) <= 2) {
                return t;
            }
        }
        if (runner.outCode == OutCode::ForcedOut) {
            for (int t = lo; t <= hi; ++t) {
                if (at(t).onBase != 0 && at(t).reachCode == ReachCode::FieldersChoice) {
                    return t;
                }
            }
        }
        for (int t = lo; t <= hi; ++t) {
            if (PutBallInPlay(at(t))) {
                return t;
            }
        }
        return lo;
    }

    std::span<const AtBat> m_atBats;
    int m_first;
    int m_last;
    std::vector<int>& m_turns;
};

} // namespace

bool PutBallInPlay(const AtBat& atBat) {
    switch (atBat.reachCode) {
    case ReachCode::Single:
    case ReachCode::Bunt:
    case ReachCode::Double:
    case ReachCode::Triple:
    case ReachCode::HomeRun:
    case ReachCode::FieldersChoice:
    case ReachCode::Error:
    case ReachCode::AssistWithError:
    case ReachCode::SacrificeWithError:
        return true;
    default:
        break;
    }
    switch (atBat.outCode) {
    case OutCode::GroundOut:
    case OutCode::BuntOut:
    case OutCode::FlyOut:
    case OutCode::FoulFlyOut:
    case OutCode::Sacrifice:
    case OutCode::SacrificeFly:
    case OutCode::SacrificeBunt:
    case OutCode::TouchedByOwnBattedBall:
    case OutCode::DoublePlay:
    case OutCode::GroundedIntoDoublePlay:
    case OutCode::TriplePlay:
    case OutCode::IllegallyBattedBall:
    case OutCode::LineDrive:
    case OutCode::InfieldFly:
        return true;
    default:
        return false;
    }
}

std::vector<int> TurnsOfOuts(std::span<const AtBat> atBats) {
    std::vector<int> turns(atBats.size(), -1);
    const int count = static_cast<int>(atBats.size());
    for (int first = 0; first < count;) {
        int end = first + 1;
        while (end < count && atBats[static_cast<std::size_t>(end)].inning ==
                                  atBats[static_cast<std::size_t>(first)].inning) {
            ++end;
        }
        Half(atBats, first, end, turns).place();
        first = end;
    }
    return turns;
}
