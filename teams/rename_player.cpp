/*
 * Carries name and uniform corrections through a game by comparing names as text, because its
 * records hold copies of a player. Each team's corrections reach its own history, roster and
 * batting and the other team's fielding, so the two passes never touch the same record. The
 * decision pitchers follow in a separate step, since they may come from either team.
 */
#include "teams/rename_player.h"

#include <algorithm>

namespace {

using Renames = std::vector<PlayerRename>;

// The first match wins. The pointer leads into `renames` and holds only while that list is
// unchanged; null means the name stays.
const Player* renamedAs(const Renames& renames, const PlayerName& name) {
    for (const PlayerRename& rename : renames) {
        if (textOf(rename.old.name) == textOf(name)) {
            return &rename.renamed;
        }
    }
    return nullptr;
}

// Position, batting order and entry data stay, because they describe the player at that point of
// the game.
void renameRecord(const Renames& renames, Player& player) {
    if (const Player* renamed = renamedAs(renames, player.name)) {
        player.name = renamed->name;
        player.uniformNumber = renamed->uniformNumber;
    }
}

void renameFielders(const Renames& renames, FielderEntry* entries, int count) {
    // Clamping keeps a bad count inside the array: -1 visits no entry, and a count above
    // kMaxFielders stops there.
    for (int i = 0; i < std::clamp(count, 0, kMaxFielders); ++i) {
        if (const Player* renamed = renamedAs(renames, entries[i].name)) {
            entries[i].name = renamed->name;
        }
    }
}

// The at-bat's mentions of the team in the field: its pitcher and fielders.
void renameFielding(const Renames& renames, AtBat& atBat) {
    renameRecord(renames, atBat.pitcher);
    renameFielders(renames, atBat.fielders.data(), atBat.fielderCount);
    renameFielders(renames, atBat.assists.data(), atBat.assistCount);
    // The error fielders are searched through all kMaxFielders slots, without a count; a slot that
    // matches no old name is left alone.
    renameFielders(renames, atBat.errorFielders.data(), kMaxFielders);
}

void renameBatting(const Renames& renames, AtBat& atBat) {
    renameRecord(renames, atBat.batter);
    renameRecord(renames, atBat.runner);
}

Renames pitchersOf(const Renames& renames) {
    // The position before the correction decides, not the new one.
    Renames pitchers;
    std::copy_if(renames.begin(), renames.end(), std::back_inserter(pitchers),
                 [](const PlayerRename& r) { return r.old.position == PositionCode::Pitcher; });
    return pitchers;
}

void renameSide(GameDocument& game, AtBat& working, Side workingSide, const Renames& renames,
                Side side) {
    if (renames.empty()) {
        return;
    }
    const Side other = side == Side::Home ? Side::Visitor : Side::Home;
    for (Player& entry : game.history(side)) {
        renameRecord(renames, entry);
    }
    Team& team = game.team(side);
    for (Player& player : team.players) {
        renameRecord(renames, player);
    }
    for (AtBat& atBat : game.atBats(side)) {
        renameBatting(renames, atBat);
    }
    for (AtBat& atBat : game.atBats(other)) {
        renameFielding(renames, atBat);
    }
    // Only this team's own pitcher: the other team may have a man of the
    // same name.
    if (const Player* renamed = renamedAs(renames, team.pitcher.name)) {
        // The whole Player is replaced here, not just name and number as in renameRecord.
        team.pitcher = *renamed;
    }
    // The at-bat being scored gets the same split: batter and runner belong to workingSide,
    // pitcher and fielders to the other side.
    if (workingSide == side) {
        renameBatting(renames, working);
    } else {
        renameFielding(renames, working);
    }
}

} // namespace

void renamePlayers(GameDocument& game, AtBat& working, Side workingSide, const Renames& visitor,
                   const Renames& home) {
    renameSide(game, working, workingSide, visitor, Side::Visitor);
    renameSide(game, working, workingSide, home, Side::Home);
    // A decision slot names a pitcher of either team; it is matched once,
    // against both teams' names as they were.
    Renames pitchers = pitchersOf(visitor);
    const Renames homePitchers = pitchersOf(home);
    pitchers.insert(pitchers.end(), homePitchers.begin(), homePitchers.end());
    for (Player* decision : {&game.winningPitcher, &game.savePitcher, &game.losingPitcher}) {
        if (const Player* renamed = renamedAs(pitchers, decision->name)) {
            *decision = *renamed;
        }
    }
}

void renamePlayer(GameDocument& game, AtBat& working, Side workingSide, const Player& old,
                  const Player& renamed, Side side) {
    const Renames one = {PlayerRename{old, renamed}};
    // The other side gets an empty list, for which renameSide() returns at once.
    renamePlayers(game, working, workingSide, side == Side::Visitor ? one : Renames{},
                  side == Side::Home ? one : Renames{});
}
