/*
 * Replaces a game's teams and header and runs the checks before play; each way of replacing a team
 * must end with copyTeamName, because the game info holds its own copy of both names.
 */
#include "teams/game_setup.h"

#include "data/team_file.h"
#include "teams/lineup_check.h"
#include "teams/starting_pitcher.h"

namespace {

void copyTeamName(GameDocument& game, Side side) {
    (side == Side::Home ? game.info.homeTeamName : game.info.visitorTeamName) =
        game.team(side).header.name;
}

} // namespace

FileResult loadTeamIntoGame(GameDocument& game, Side side, const std::string& path) {
    // Reading into a copy keeps the game's team whole if the read fails. The copy starts from the
    // present team so that its pitcher and designated-hitter flag carry over.
    Team loaded = game.team(side);
    const auto result = readTeamFile(loaded, path);
    if (!result) {
        return result;
    }
    game.team(side) = std::move(loaded);
    copyTeamName(game, side);
    return result;
}

void takeEditedTeam(GameDocument& game, Side side, const Team& edited) {
    Team& team = game.team(side);
    team.copyRosterFrom(edited);
    team.header = edited.header;
    copyTeamName(game, side);
}

bool checkLineupsForStart(GameDocument& game, ScorerPrompts& prompts) {
    if (game.isNew != 1) {
        return restoreStartingPitchers(game, prompts);
    }
    return CheckLineup(game.visitor, prompts) && CheckLineup(game.home, prompts);
}

void storeGameInfo(GameDocument& game, const GameHeaderTexts& texts) {
    applyHeaderTexts(texts, game.info);
    game.buildLineupHistories();
}
