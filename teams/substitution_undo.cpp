#include "teams/substitution_undo.h"

#include "data/cp1252.h"
#include "data/ordinal_suffix.h"

#include <algorithm>

SubstitutionUndo::SubstitutionUndo(const GameDocument& game)
    : m_game(game), m_home(game.homeHistory), m_visitor(game.visitorHistory) {}

namespace {

// The starters of a designated-hitter team end with their pitcher, who bats
// nowhere; every substitution made without a designated hitter takes a
// place in the order, so only such a starter stands right after the batters.
bool startedWithDesignatedHitter(const Team& team, const LineupHistory& history) {
    const auto batters = static_cast<std::size_t>(std::max<int>(team.header.batterCount, 0));
    return history.size() > batters && history[batters].battingOrder == 0;
}

} // namespace

int SubstitutionUndo::startCount(const Team& team, const LineupHistory& history) {
    return std::max<int>(team.header.batterCount, 0) +
           (startedWithDesignatedHitter(team, history) ? 1 : 0);
}

std::vector<std::string> SubstitutionUndo::rows(Side side) const {
    const LineupHistory& history = copyOf(side);
    std::vector<std::string> rows;
    for (auto i = static_cast<std::size_t>(startCount(m_game.team(side), m_game.history(side)));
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
    const int index = startCount(m_game.team(side), m_game.history(side)) + row;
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
    // pitcher who entered no later than this inning; one still listed
    // stands as his last entry says, as on the roster.
    const auto listed = std::find_if(
        copy.rbegin(), copy.rend(), [&team](const Player& e) { return sameName(e, team.pitcher); });
    const auto pitcher = listed != copy.rend()
                             ? listed
                             : std::find_if(copy.rbegin(), copy.rend(), [&state](const Player& e) {
                                   return e.position == PositionCode::Pitcher &&
                                          e.entryInning <= state.currentInning;
                               });
    if (pitcher == copy.rend()) {
        return;
    }
    team.pitcher = *pitcher;
    // A pitcher still listed keeps the at-bat's name for him, which the
    // scorer may have corrected there.
    const bool handedBack = listed == copy.rend();
    if (context.fieldingSide() == side && working.isOut == 0 && working.onBase == 0 &&
        (handedBack || sameName(working.pitcher, *pitcher))) {
        working.pitcher = *pitcher;
    }

    // Taking back the removal of the designated hitter brings him back: the
    // pitcher of record bats nowhere again.
    if (startedWithDesignatedHitter(team, copy) && team.pitcher.battingOrder == 0) {
        team.usesDesignatedHitter = 1;
    }
}
