#include "interchange/lineup_entry.h"

#include "data/fixed_text.h"

#include <algorithm>

bool enterLineup(ScoringLoop& loop, Side side, const std::string& name, int16_t slot,
                 PositionCode position) {
    ScoringContext& context = loop.context();
    GameDocument& document = context.document;
    Team& team = document.team(side);
    const auto entering = std::find_if(team.players.begin(), team.players.end(),
                                       [&name](const Player& p) { return textOf(p.name) == name; });
    if (entering == team.players.end()) {
        return false;
    }
    std::string replaced;
    if (slot != 0) {
        for (Player& holder : team.players) {
            if (holder.battingOrder == slot && textOf(holder.name) != name) {
                replaced = textOf(holder.name);
                holder.battingOrder = 0;
            }
        }
    }
    const ProgramState& state = context.values.state;
    if (entering->position != position || entering->battingOrder != slot) {
        entering->position = position;
        entering->battingOrder = slot;
        entering->entryInning = state.currentInning;
        entering->entryTop = state.topHalf;
        document.history(side).push_back(*entering);
    }
    const Player player = *entering;
    const bool batting = context.battingSide() == side;
    AtBat& working = loop.workingAtBat();
    if (position == PositionCode::Pitcher) {
        // A pitcher who takes a place in the batting order ends the
        // designated hitter's turn.
        if (slot != 0) {
            team.usesDesignatedHitter = 0;
        }
        team.pitcher = player;
        if (!batting && working.isOut == 0 && working.onBase == 0) {
            working.pitcher = player;
        }
    }
    if (batting && slot != 0 && slot == document.currentSlot && working.isOut == 0 &&
        working.scored == 0) {
        if (working.onBase == 0) {
            working.batter = player;
        }
        working.runner = player;
    }
    if (batting && position == PositionCode::PinchRunner && !replaced.empty()) {
        for (AtBat& atBat : document.atBats(side)) {
            if (atBat.inning == state.currentInning && atBat.onBase == 1 && atBat.isOut == 0 &&
                atBat.scored == 0 && textOf(atBat.runner.name) == replaced) {
                atBat.runner = player;
                break;
            }
        }
    }
    return true;
}
