/*
 * Adds players to a roster and corrects the names and numbers of those already there. Typed names
 * from both jobs pass through typedName, which converts them to the bytes a record stores.
 * Corrections are collected in copies of the two teams; confirm() compares the copies with the
 * game row by row and hands the differences to renamePlayers. That comparison relies on the copies
 * keeping the game's roster order.
 */
#include "teams/player_corrections.h"

#include "data/cp1252.h"
#include "teams/rename_player.h"
#include "teams/roster_editor.h"

std::optional<PlayerName> typedName(const std::string& name) {
    const auto bytes = cp1252FromUtf8(name);
    // The length is tested after conversion, because an accented letter such as é takes two bytes
    // in UTF-8 but one in Windows-1252. The name must be shorter than the field, so at least one
    // place stays free. An empty name passes.
    if (!bytes || bytes->size() >= PlayerName{}.size()) {
        return std::nullopt;
    }
    return makeText<25>(*bytes);
}

AddedPlayer addRosterPlayer(GameDocument& game, ScorerPrompts& prompts, Side side,
                            const std::string& name, PositionCode position, int16_t uniformNumber) {
    const auto text = typedName(name);
    if (!text) {
        return AddedPlayer::NameRefused;
    }
    Player player;
    player.name = *text;
    player.position = position;
    player.uniformNumber = uniformNumber;
    // He starts on the bench; Lineup Changes puts him into the game.
    player.battingOrder = 0;
    player.entryInning = 0;
    player.entryTop = 1;
    // The roster limit is enforced by addPlayer, whose false result is the one failure reported to
    // the scorer here; a refused name is left to the caller.
    if (!game.team(side).addPlayer(player)) {
        prompts.showMessage(kRosterFullCaption, rosterFullText(), MessageIcon::Exclamation);
        return AddedPlayer::RosterFull;
    }
    return AddedPlayer::Added;
}

// The game is held by reference and must outlive this object, while both teams are copied. The
// visitors bat in the top half, so topHalf 1 shows them first.
PlayerCorrections::PlayerCorrections(const GameDocument& game, const ProgramValues& values)
    : m_game(game), m_shown(values.state.topHalf == 1 ? Side::Visitor : Side::Home),
      m_home(game.home), m_visitor(game.visitor) {}

std::optional<int> PlayerCorrections::rowNamed(Side side, const std::string& name) const {
    const auto& roster = team(side).players;
    for (std::size_t row = 0; row < roster.size(); ++row) {
        // Stored names are converted to UTF-8 before comparing. When two players share a name, the
        // first row wins.
        if (utf8FromCp1252(textOf(roster[row].name)) == name) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

bool PlayerCorrections::edit(Side side, int row, const std::string& name, int16_t uniformNumber) {
    auto& roster = (side == Side::Home ? m_home : m_visitor).players;
    const auto text = typedName(name);
    // Row and name are both checked before the first write, so a refused edit cannot leave a new
    // name beside an old number.
    if (row < 0 || row >= static_cast<int>(roster.size()) || !text) {
        return false;
    }
    Player& player = roster[static_cast<std::size_t>(row)];
    player.name = *text;
    player.uniformNumber = uniformNumber;
    return true;
}

void PlayerCorrections::confirm(ScoringContext& context, AtBat& working) const {
    std::vector<PlayerRename> renames[2];
    for (const Side side : {Side::Visitor, Side::Home}) {
        const auto& before = m_game.team(side).players;
        const auto& after = team(side).players;
        // Row i in the game and row i in the copy are the same man, since edit() never adds,
        // removes or moves players. Testing both sizes keeps the loop inside the shorter roster.
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
            if (!sameName(before[i], after[i]) ||
                before[i].uniformNumber != after[i].uniformNumber) {
                // Index 0 holds the visitors and 1 the home team, the order in which renamePlayers
                // receives them below. Each entry pairs the old player with the corrected one.
                renames[side == Side::Home ? 1 : 0].push_back({before[i], after[i]});
            }
        }
    }
    renamePlayers(context.document, working, context.battingSide(), renames[0], renames[1]);
    // Repainting comes after the renaming, so the views draw the corrected names and numbers.
    for (const auto area :
         {RepaintArea::Situation, RepaintArea::ScoreWindow, RepaintArea::PitcherWindow,
          RepaintArea::AtBatView, RepaintArea::PanelCaption, RepaintArea::Scorecard}) {
        context.repaint.repaint(area);
    }
}
