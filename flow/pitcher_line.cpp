/*
 * Computes the pitcher and inning figures for the side at bat. The pitcher's line adds up stored
 * at-bats before the current index and then the working copy, while the inning and game lines read
 * stored at-bats alone, so an at-bat not yet stored shows in the first and not in the others.
 */
#include "flow/pitcher_line.h"

#include "scoring/batter_out.h"
#include "scoring/half_inning.h"
#include "scoring/on_base.h"

#include <algorithm>

namespace {

bool isHit(ReachCode code) {
    return code == ReachCode::Single || code == ReachCode::Bunt || code == ReachCode::Double ||
           code == ReachCode::Triple || code == ReachCode::HomeRun;
}

// A ball put in play counts as a strike thrown; only the at-bat on show
// counts a thrown bat, as the window always has.
bool putInPlay(const AtBat& atBat, bool onShow) {
    return isBattedBallReach(atBat.reachCode) || outPutsBallInPlay(atBat.outCode) ||
           (onShow && atBat.outCode == OutCode::ThrownBat);
}

void addAtBat(PitcherLine& line, const AtBat& atBat, bool onShow) {
    line.pitches += atBat.pitches;
    // A hit batter adds one ball on top of the balls in the count.
    line.balls += atBat.balls + (atBat.reachCode == ReachCode::HitByPitch ? 1 : 0);
    const int called = static_cast<int>(
        std::count_if(atBat.actions.begin(),
                      atBat.actions.begin() + std::clamp(atBat.actionCount(), 0, kMaxActions),
                      [](ScoringAction action) {
                          return action == ScoringAction::Strike || action == ScoringAction::Foul;
                      }));
    line.strikes += (putInPlay(atBat, onShow) ? 1 : 0) + called;
    // Strikes missing from the action list are made up to three: a count of 3 with one strike or
    // foul recorded adds 2. Extra fouls can bring called above 3, and then nothing is added.
    if (atBat.strikes == 3 && called < 3) {
        line.strikes += 3 - called;
    }
    // A batter who has three strikes but is not out adds no strikeout.
    if (atBat.strikes == 3 && atBat.isOut != 0) {
        ++line.strikeouts;
    }
    if (atBat.strikes != 3 && atBat.balls == 4) {
        ++line.walks;
    }
}

} // namespace

PitcherLine pitcherLine(const GameDocument& document, const ProgramValues& values,
                        const AtBat& working) {
    PitcherLine line;
    const Side side = battingSide(values);
    const auto& atBats = document.atBats(side);
    const int16_t index = side == Side::Home ? values.homeIndex : values.visitorIndex;
    // Stopping before the index keeps a stored at-bat that is on show from counting twice, since
    // its working copy is added below. With 7 stored and index 3, at-bats 0 to 2 are read; a new
    // at-bat at index 7 lets all 7 in. A negative index reads none.
    const std::size_t end = std::min<std::size_t>(atBats.size(), std::max<int16_t>(index, 0));
    for (std::size_t i = 0; i < end; ++i) {
        // Pitchers are matched by name alone, so two with the same name share one line.
        if (sameName(atBats[i].pitcher, working.pitcher)) {
            addAtBat(line, atBats[i], false);
        }
    }
    addAtBat(line, working, true);
    return line;
}

InningLine inningLine(const GameDocument& document, const ProgramValues& values, int inning) {
    InningLine line;
    for (const AtBat& atBat : document.atBats(battingSide(values))) {
        if (atBat.inning != inning) {
            continue;
        }
        if (isHit(atBat.reachCode)) {
            ++line.hits;
        }
        const bool stillOn = atBat.onBase != 0 && atBat.isOut == 0;
        if (stillOn && atBat.base == kHomePlate) {
            ++line.runs;
        }
        if (stillOn && atBat.base < kHomePlate) {
            ++line.leftOnBase;
        }
        // Each entry whose name starts with neither a blank nor a null is one error, so one at-bat
        // can add several.
        line.errors += static_cast<int>(
            std::count_if(atBat.errorFielders.begin(), atBat.errorFielders.end(),
                          [](const FielderEntry& fielder) {
                              return fielder.name[0] != ' ' && fielder.name[0] != '\0';
                          }));
    }
    // Three bases hold at most three runners.
    line.leftOnBase = std::min(line.leftOnBase, 3);
    return line;
}

InningLine gameLine(const GameDocument& document, const ProgramValues& values) {
    InningLine total;
    for (int inning = 0; inning < kInningCount; ++inning) {
        const InningLine line = inningLine(document, values, inning);
        total.runs += line.runs;
        total.hits += line.hits;
        total.errors += line.errors;
        // The limit of three applies to each inning before the sum, so innings with 2 and 3 left
        // on give 5.
        total.leftOnBase += line.leftOnBase;
    }
    return total;
}
