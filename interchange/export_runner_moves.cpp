// Where each runner's move goes: a game file keeps how a runner gained each
// base, not during whose turn at bat. His own plays (stolen bases, wild
// pitches, passed balls, balks, caught stealing, pickoffs) go on records of
// their own before the next batter's play; the rules here decide how far a
// batter's play takes each runner and on which turn each out is made.

#include "interchange/export_writer.h"
#include "scoring/on_base.h"
#include "scoring/turn_of_out.h"

#include <algorithm>

namespace event_export {

// Codes the engine gives a base gained on the runner's own play; every
// other code is gained on a batter's play.
bool ownPlay(AdvanceCode code) {
    return code == AdvanceCode::StolenBase || code == AdvanceCode::WildPitch ||
           code == AdvanceCode::PassedBall || code == AdvanceCode::Balk;
}

// Codes of a base gained on a misplay during a batter's play.
bool misplay(AdvanceCode code) {
    return code == AdvanceCode::Error || code == AdvanceCode::PreviousError ||
           code == AdvanceCode::PreviousWildPitch || code == AdvanceCode::PreviousPassedBall ||
           code == AdvanceCode::PreviousBalk;
}

AdvanceCode GameWriter::codeOf(const AtBat& runner, int base) const {
    return runner.advanceCodes[static_cast<std::size_t>(base - 2)];
}

// Stolen bases, wild pitches, passed balls and balks still to come for
// the runners on base, and their caught stealing and pickoffs once the
// outs before them are made. Before the half's last play (`lastChance`)
// every one of them is made, or it would come after the third out.
void GameWriter::runnersOwnPlays(int16_t inning, int team, const std::vector<AtBat>& atBats,
                                 const AtBat& batter, int up, bool batterPlays, bool lastChance) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int base = 3; base >= 1 && !moved; --base) {
            const int index = m_bases[static_cast<std::size_t>(base)];
            if (index < 0) {
                continue;
            }
            const AtBat& runner = atBats[static_cast<std::size_t>(index)];
            const int next = base + 1;
            if (runner.base >= next && ownPlay(codeOf(runner, next)) &&
                (next == 4 || m_bases[static_cast<std::size_t>(next)] < 0)) {
                const AdvanceCode code = codeOf(runner, next);
                if (code != AdvanceCode::StolenBase) {
                    runnerPlay(inning, team, batter, misplayMoves(atBats, base, code));
                    moved = true;
                    continue;
                }
                std::string text = ownPlayText(code) + baseText(next);
                if (next == 4 && runner.earned == 0) {
                    text += ".3-H(UR)";
                }
                runnerPlay(inning, team, batter, text);
                m_bases[static_cast<std::size_t>(base)] = -1;
                if (next < 4) {
                    m_bases[static_cast<std::size_t>(next)] = index;
                }
                moved = true;
            } else if (runner.isOut != 0 &&
                       outBeforePlay(runner, index, base, batter, up, batterPlays)) {
                const std::string fielders = chainOf(runner.fielders, runner.fielderCount);
                // An out of another kind is an advance of its own.
                const std::string text = betweenPitches(runner)
                                             ? outBetweenPitchesText(runner, base)
                                             : "OA." + std::to_string(base) + "X" + baseText(next) +
                                                   "(" + (fielders.empty() ? "2" : fielders) + ")";
                runnerPlay(inning, team, batter, text);
                m_bases[static_cast<std::size_t>(base)] = -1;
                ++m_outs;
                moved = true;
            } else if (lastChance && runner.isOut == 0) {
                moved = ownPlayPastOthers(inning, team, atBats, batter, base);
            }
        }
    }
}

// A wild pitch, passed ball or balk of the runner on `base`, and every
// base it gave him and the runners behind him, which carry the code of
// the misplay already charged: "WP.3-H;2-3", "WP.1-3". Moves the runners.
std::string GameWriter::misplayMoves(const std::vector<AtBat>& atBats, int base, AdvanceCode code) {
    const AdvanceCode again = code == AdvanceCode::WildPitch    ? AdvanceCode::PreviousWildPitch
                              : code == AdvanceCode::PassedBall ? AdvanceCode::PreviousPassedBall
                                                                : AdvanceCode::PreviousBalk;
    std::string text = ownPlayText(code);
    char separator = '.';
    for (int from = base; from >= 1; --from) {
        const int index = m_bases[static_cast<std::size_t>(from)];
        if (index < 0) {
            continue;
        }
        const AtBat& runner = atBats[static_cast<std::size_t>(index)];
        int to = from;
        while (to < std::min<int>(runner.base, 4) &&
               codeOf(runner, to + 1) == (from == base && to == from ? code : again) &&
               (to + 1 == 4 || m_bases[static_cast<std::size_t>(to + 1)] < 0)) {
            ++to;
        }
        if (to == from) {
            continue;
        }
        text += separator + std::to_string(from) + "-" + baseText(to) + scoredText(runner, to);
        separator = ';';
        m_bases[static_cast<std::size_t>(from)] = -1;
        if (to < 4) {
            m_bases[static_cast<std::size_t>(to)] = index;
        }
    }
    return text;
}

// Whether the runner's out comes before the batter's play: caught
// stealing and pickoffs once the outs before them are made; another out
// when the batter was still at the plate as the half ended ("OA.1X2(26)").
// Nor is a runner who was put out forced past the base he was put out
// from: his out comes first, whatever later turn it goes on.
bool GameWriter::outBeforePlay(const AtBat& runner, int index, int base, const AtBat& batter,
                               int up, bool batterPlays) const {
    const int turn = turnOfOut(index);
    const bool due = turn >= 0 && turn <= up;
    if (due && batterPlays && outOnTheThirdStrike(up, index)) {
        return false; // on the strikeout's own record
    }
    if (due && (betweenPitches(runner) || !batterPlays)) {
        return true;
    }
    const int batterBase = batter.onBase != 0 ? static_cast<int>(baseOfReach(batter.reachCode)) : 0;
    return batterPlays && turn > up && m_outs < 2 && !endsHalfOn(batter, up) &&
           forcedTo(base, batterBase) > runner.base;
}

// A play of his own the runner on `base` is still to make, with the bases
// before it that his codes show gained on batters' plays or misplays, and
// the runners ahead in his way moving on it: "WP.1-3", "SB2.2-3". Taken
// before the half's last play, when no later play of a batter's would
// move them.
bool GameWriter::ownPlayPastOthers(int16_t inning, int team, const std::vector<AtBat>& atBats,
                                   const AtBat& batter, int base) {
    const int index = m_bases[static_cast<std::size_t>(base)];
    const AtBat& runner = atBats[static_cast<std::size_t>(index)];
    int to = base + 1;
    while (to <= runner.base && !ownPlay(codeOf(runner, to))) {
        ++to;
    }
    if (to > std::min<int>(runner.base, 4)) {
        return false;
    }
    // The runners ahead up to his new base move on, each past the base
    // the runner behind him takes.
    std::vector<std::pair<int, int>> moves; // from, to
    int level = to;
    for (int ahead = base + 1; ahead <= 3; ++ahead) {
        const int other = m_bases[static_cast<std::size_t>(ahead)];
        if (other < 0 || ahead > level) {
            continue;
        }
        const AtBat& record = atBats[static_cast<std::size_t>(other)];
        level = std::min(level + 1, 4);
        if (record.isOut != 0 || record.base < level) {
            return false;
        }
        moves.emplace_back(ahead, level);
    }
    std::vector<std::string> advances;
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        const AtBat& record =
            atBats[static_cast<std::size_t>(m_bases[static_cast<std::size_t>(move->first)])];
        advances.push_back(std::to_string(move->first) + "-" + baseText(move->second) +
                           scoredText(record, move->second));
    }
    const AdvanceCode code = codeOf(runner, to);
    std::string text = ownPlayText(code);
    if (code == AdvanceCode::StolenBase) {
        text += baseText(base + 1);
    }
    if (code != AdvanceCode::StolenBase || to > base + 1 || !scoredText(runner, to).empty()) {
        advances.push_back(std::to_string(base) + "-" + baseText(to) + scoredText(runner, to));
    }
    for (std::size_t i = 0; i < advances.size(); ++i) {
        text += (i == 0 ? "." : ";") + advances[i];
    }
    runnerPlay(inning, team, batter, text);
    std::array<int, 4> bases = m_bases;
    for (const auto& [from, target] : moves) {
        bases[static_cast<std::size_t>(from)] = -1;
    }
    for (const auto& [from, target] : moves) {
        if (target < 4) {
            bases[static_cast<std::size_t>(target)] = m_bases[static_cast<std::size_t>(from)];
        }
    }
    bases[static_cast<std::size_t>(base)] = -1;
    if (to < 4) {
        bases[static_cast<std::size_t>(to)] = index;
    }
    m_bases = bases;
    return true;
}

// Whether Retrosheet credits the batter with a run scoring on his play
// unless the advance says otherwise.
bool GameWriter::battedInByDefault(const AtBat& atBat, int fromBase) {
    if (atBat.onBase == 0 && atBat.isOut != 0) {
        return atBat.outCode != OutCode::GroundedIntoDoublePlay &&
               atBat.outCode != OutCode::StrikeOutSwinging &&
               atBat.outCode != OutCode::StrikeOutLooking;
    }
    switch (atBat.reachCode) {
    // A throw the error spoiled ("3E1") reads as a fielded ball: its runs
    // are batted in unless the advance says otherwise.
    case ReachCode::AssistWithError:
        return true;
    case ReachCode::Error:
    case ReachCode::SacrificeWithError:
        return fromBase == 3;
    case ReachCode::BaseOnBalls:
    case ReachCode::IntentionalWalk:
    case ReachCode::AwardedBase:
        return fromBase == 3;
    case ReachCode::DroppedThirdStrikeWildPitch:
    case ReachCode::DroppedThirdStrikePassedBall:
        return false;
    default:
        return true;
    }
}

// The bases a runner usually gains on the batter's play.
int GameWriter::usualBases(const AtBat& atBat) {
    if (atBat.onBase == 0) {
        // Runners move up on a ball on the ground; on a strikeout or a
        // ball in the air only to score a run batted in.
        switch (atBat.outCode) {
        case OutCode::GroundOut:
        case OutCode::BuntOut:
        case OutCode::SacrificeBunt:
        case OutCode::Sacrifice:
        case OutCode::GroundedIntoDoublePlay:
        case OutCode::DoublePlay:
            return 1;
        default:
            return 0;
        }
    }
    switch (atBat.reachCode) {
    case ReachCode::HomeRun:
    case ReachCode::Triple:
    case ReachCode::Double:
        return 3;
    case ReachCode::Single:
    case ReachCode::Bunt:
        return 2;
    case ReachCode::BaseOnBalls:
    case ReachCode::IntentionalWalk:
    case ReachCode::HitByPitch:
    case ReachCode::AwardedBase:
    case ReachCode::Interference:
        return 0; // only the runners forced
    default:
        return 1;
    }
}

bool GameWriter::betweenPitches(const AtBat& runner) {
    return runner.outCode == OutCode::CaughtStealing || runner.outCode == OutCode::PickedOff;
}

// The turn at bat during which the at-bat's man was put out (-1: never),
// as the statistics see it: the outs go where they credit the pitcher.
int GameWriter::turnOfOut(int atBat) const {
    return m_turns[static_cast<std::size_t>(atBat)];
}

// A runner is put out on the play of the batter whose turn his out was
// made in, unless it was between pitches (caught stealing, picked off).
bool GameWriter::outHere(int batter, int runner) const {
    const AtBat& record = m_game.atBats(sideOf(m_battingTeam))[static_cast<std::size_t>(runner)];
    const int turn = turnOfOut(runner);
    return record.isOut != 0 && !betweenPitches(record) && turn >= 0 && turn <= batter;
}

// A runner caught stealing or picked off on the pitch that struck the
// batter out: his out goes on the strikeout's record, "K+CS2(26)/DP".
bool GameWriter::outOnTheThirdStrike(int batter, int runner) const {
    const std::vector<AtBat>& atBats = m_game.atBats(sideOf(m_battingTeam));
    const AtBat& record = atBats[static_cast<std::size_t>(runner)];
    return betweenPitches(record) && turnOfOut(runner) == batter &&
           static_cast<std::size_t>(batter) < atBats.size() &&
           OutOnTheThirdStrike(atBats[static_cast<std::size_t>(batter)], record);
}

// "CS2(26)", "PO1(13)": the runner on `base` caught stealing or picked off.
std::string GameWriter::outBetweenPitchesText(const AtBat& runner, int base) {
    const std::string fielders = chainOf(runner.fielders, runner.fielderCount);
    if (runner.outCode == OutCode::CaughtStealing) {
        return "CS" + baseText(base + 1) + "(" + (fielders.empty() ? "2" : fielders) + ")";
    }
    return "PO" + std::to_string(base) + "(" + (fielders.empty() ? "1" : fielders) + ")";
}

// A ball caught in the air that runners can tag up on.
bool GameWriter::tagUpPlay(const AtBat& batter) {
    return batter.onBase == 0 &&
           (batter.outCode == OutCode::FlyOut || batter.outCode == OutCode::LineDrive ||
            batter.outCode == OutCode::FoulFlyOut || batter.outCode == OutCode::SacrificeFly);
}

// The runs a batter batted in for runners already on base.
int GameWriter::laterRbi(const AtBat& atBat) {
    return atBat.rbi - (atBat.reachCode == ReachCode::HomeRun ? 1 : 0);
}

// Whether a batter after `index` in this half has runs batted in for
// runners on base: a run that would score without one waits for him.
bool GameWriter::rbiLaterInHalf(const std::vector<AtBat>& atBats, int index) const {
    return std::any_of(m_halfAtBats.begin(), m_halfAtBats.end(), [&](int later) {
        return later > index && laterRbi(atBats[static_cast<std::size_t>(later)]) > 0;
    });
}

// Whether a batter after `index` in this half makes a play a runner can
// score on: he reaches, or is put out on the ground or on a sacrifice
// before the third out.
bool GameWriter::playLaterInHalf(const std::vector<AtBat>& atBats, int index) const {
    return std::any_of(m_halfAtBats.begin(), m_halfAtBats.end(), [&](int later) {
        const AtBat& atBat = atBats[static_cast<std::size_t>(later)];
        if (later <= index) {
            return false;
        }
        if (atBat.onBase != 0 || laterRbi(atBat) || atBat.outCode == OutCode::SacrificeFly) {
            return true;
        }
        const bool scoringOut =
            atBat.outCode == OutCode::GroundOut || atBat.outCode == OutCode::BuntOut ||
            atBat.outCode == OutCode::SacrificeFly || atBat.outCode == OutCode::SacrificeBunt ||
            atBat.outCode == OutCode::Sacrifice;
        return atBat.isOut != 0 && scoringOut && atBat.outNumber < 3;
    });
}

// The base the batter's play forces the runner on `base` to: no runner
// stays on or behind the batter's base, nor on or behind the bases the
// runners behind him must take.
int GameWriter::forcedTo(int base, int batterBase) const {
    if (batterBase < 1) {
        return base;
    }
    int behind = 0;
    for (int b = 1; b < base; ++b) {
        behind += m_bases[static_cast<std::size_t>(b)] >= 0 ? 1 : 0;
    }
    return std::max(base, std::min(batterBase + behind + 1, 4));
}

// Whether the outs of the batter's play make the third out of the half:
// then no one is forced on.
bool GameWriter::endsHalfOn(const AtBat& batter, int index) const {
    int outs = m_outs + (batter.isOut != 0 && batter.onBase == 0 ? 1 : 0);
    for (int base = 1; base <= 3; ++base) {
        const int runnerIndex = m_bases[static_cast<std::size_t>(base)];
        outs += runnerIndex >= 0 &&
                (outHere(index, runnerIndex) || outOnTheThirdStrike(index, runnerIndex));
    }
    return outs >= 3;
}

} // namespace event_export
