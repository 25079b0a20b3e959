/*
 * Puts a substitute into the at-bat being scored and leaves roster and lineup history alone. The
 * lists are filled in roster order of the batting team, so a picked row indexes that same roster
 * when it comes back; the batting side must not change in between.
 */
#include "teams/courtesy_players.h"

#include "data/cp1252.h"

namespace {

// The pointer leads into the roster vector, so it holds only until that vector changes. Null means
// nothing chosen or a row outside it.
const Player* rosterPlayer(const ScoringContext& context, std::optional<int> row) {
    const auto& roster = context.document.team(context.battingSide()).players;
    if (!row || *row < 0 || *row >= static_cast<int>(roster.size())) {
        return nullptr;
    }
    return &roster[static_cast<std::size_t>(*row)];
}

void repaintAfterCourtesy(ScoringContext& context) {
    for (const auto area :
         {RepaintArea::Situation, RepaintArea::ScoreWindow, RepaintArea::PitcherWindow,
          RepaintArea::PanelCaption, RepaintArea::AtBatView}) {
        context.repaint.repaint(area);
    }
}

} // namespace

std::vector<std::string> courtesyRows(const ScoringContext& context) {
    std::vector<std::string> rows;
    for (const Player& player : context.document.team(context.battingSide()).players) {
        rows.push_back(utf8FromCp1252(textOf(player.name)));
    }
    return rows;
}

std::string courtesyBatterCaption(const AtBat& working) {
    return "Select Courtesy Batter For " + utf8FromCp1252(textOf(working.batter.name));
}

std::string courtesyRunnerCaption(const AtBat& working) {
    return "Select Courtesy Runner For " + utf8FromCp1252(textOf(working.batter.name));
}

void chooseCourtesyBatter(ScoringContext& context, AtBat& working, std::optional<int> row) {
    if (const Player* player = rosterPlayer(context, row)) {
        // He keeps the batting-order place and entry of the man he bats for.
        working.batter.name = player->name;
        working.batter.uniformNumber = player->uniformNumber;
        working.batter.position = PositionCode::PinchHitter;
        // Copied after the new name, number and position are set, so the runner carries them too
        // and any earlier runner is replaced.
        working.runner = working.batter;
    }
    repaintAfterCourtesy(context);
}

void chooseCourtesyRunner(ScoringContext& context, AtBat& working, std::optional<int> row) {
    if (const Player* player = rosterPlayer(context, row)) {
        // Fields not set here, such as the runner's batting order, keep their values.
        working.runner.name = player->name;
        working.runner.uniformNumber = player->uniformNumber;
        working.runner.position = PositionCode::PinchRunner;
    }
    repaintAfterCourtesy(context);
}
