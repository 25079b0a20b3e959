#include "teams/substitution_undo.h"

#include "data/cp1252.h"
#include "data/ordinal_suffix.h"

#include <algorithm>

SubstitutionUndo::SubstitutionUndo(const GameDocument& game)
    : m_game(game), m_home(game.homeHistory), m_visitor(game.visitorHistory) {}

int SubstitutionUndo::startCount(const Team& team) {
    const bool pitcherOutsideOrder =
        team.usesDesignatedHitter == 1 && team.pitcher.battingOrder == 0;
    return team.header.batterCount + (pitcherOutsideOrder ? 1 : 0);
}

std::vector<std::string> SubstitutionUndo::rows(Side side) const {
    const LineupHistory& history = copyOf(side);
    std::vector<std::string> rows;
    for (std::size_t i = static_cast<std::size_t>(std::max(startCount(m_game.team(side)), 0));
         i < history.size(); ++i) {
        const Player& entry = history[i];
        const int inning = entry.entryInning + 1;
        rows.push_back(std::string(entry.entryTop == 1 ? "Top of " : "Bottom of ") +
                       std::to_string(inning) + std::string(ordinalSuffix(inning)) + ", " +
                       utf8FromCp1252(textOf(entry.name)));
    }
    return rows;
}

std::string SubstitutionUndo::label(Side side) const {
    return std::string(side == Side::Home ? "Home Subs: " : "Visitor Subs: ") +
           utf8FromCp1252(textOf(m_game.team(side).header.name));
}

bool SubstitutionUndo::remove(Side side, int row, ScorerPrompts& prompts) {
    LineupHistory& history = side == Side::Home ? m_home : m_visitor;
    const int index = std::max(startCount(m_game.team(side)), 0) + row;
    if (row < 0 || index >= static_cast<int>(history.size())) {
        prompts.showMessage("No Substitution Selected", "Select a Substitution to Remove",
                            MessageIcon::Exclamation);
        return false;
    }
    history.erase(history.begin() + index);
    return true;
}

void SubstitutionUndo::confirm(ScoringContext& context, AtBat& working) const {
    apply(context, working, Side::Home);
    apply(context, working, Side::Visitor);
    for (const auto area : {RepaintArea::MainWindow, RepaintArea::ScoreWindow,
                            RepaintArea::PitcherWindow, RepaintArea::PanelCaption}) {
        context.repaint.repaint(area);
    }
}

void SubstitutionUndo::apply(ScoringContext& context, AtBat& working, Side side) const {
    GameDocument& game = context.document;
    const LineupHistory& copy = copyOf(side);
    if (copy.size() >= game.history(side).size()) {
        return;
    }
    game.history(side) = copy;
    Team& team = game.team(side);
    const ProgramState& state = context.values.state;

    // The man now holding the slot at bat takes the at-bat back.
    const auto holder = std::find_if(copy.rbegin(), copy.rend(), [&game](const Player& entry) {
        return entry.battingOrder == game.currentSlot;
    });
    if (holder != copy.rend() && context.battingSide() == side &&
        !sameName(*holder, working.batter) && working.isOut == 0 && working.scored == 0) {
        if (working.onBase == 0) {
            working.batter = *holder;
        }
        working.runner = *holder;
    }

    // Everyone stands as his last remaining entry says; a man with none is
    // out of the lineup.
    for (Player& player : team.players) {
        const auto last = std::find_if(copy.rbegin(), copy.rend(),
                                       [&player](const Player& e) { return sameName(e, player); });
        if (last != copy.rend()) {
            player = *last;
        } else {
            player.battingOrder = 0;
        }
    }

    // A pitcher taken out of the list gives the ball back to the last
    // pitcher who entered no later than this inning.
    const bool pitcherListed = std::any_of(
        copy.begin(), copy.end(), [&team](const Player& e) { return sameName(e, team.pitcher); });
    if (pitcherListed) {
        return;
    }
    const auto pitcher = std::find_if(copy.rbegin(), copy.rend(), [&state](const Player& e) {
        return e.position == PositionCode::Pitcher && e.entryInning <= state.currentInning;
    });
    if (pitcher == copy.rend()) {
        return;
    }
    team.pitcher = *pitcher;
    if (context.fieldingSide() == side && working.isOut == 0 && working.onBase == 0) {
        working.pitcher = *pitcher;
    }
}
