#pragma once

#include "data/game_document.h"
#include "scoring/scoring_context.h"

#include <optional>
#include <string>

enum class AddedPlayer {
    Added,
    // The name has no Windows-1252 bytes or is longer than a name field holds.
    NameRefused,
    // The roster holds kMaxRosterSize players; the scorer has been told so.
    RosterFull,
};

// Add Player: a new bench player, typed name (an empty one is taken),
// position and uniform number (-1 for "00"), at the end of a team's
// roster. Nothing is added unless the result is Added.
AddedPlayer addRosterPlayer(GameDocument& game, ScorerPrompts& prompts, Side side,
                            const std::string& name, PositionCode position, int16_t uniformNumber);

// Modify Player: working copies of both rosters, in which the scorer
// corrects names and uniform numbers; OK carries every correction through
// the whole game. Nothing in the game changes before confirm().
class PlayerCorrections {
public:
    // Starts on the batting team.
    PlayerCorrections(const GameDocument& game, const ProgramValues& values);

    Side shownTeam() const { return m_shown; }
    void showTeam(Side side) { m_shown = side; }
    const Team& team(Side side) const { return side == Side::Home ? m_home : m_visitor; }
    // The roster row of the working team whose name is `name` (UTF-8).
    std::optional<int> rowNamed(Side side, const std::string& name) const;

    // Gives working player `row` his corrected name (UTF-8) and uniform
    // number. False, changing nothing, for a row that does not exist or a
    // name without Windows-1252 bytes or too long for a name field.
    bool edit(Side side, int row, const std::string& name, int16_t uniformNumber);

    // OK: renames every corrected player throughout the game, then tells the
    // views to repaint. `working` is the at-bat being scored.
    void confirm(ScoringContext& context, AtBat& working) const;

private:
    const GameDocument& m_game;
    Side m_shown;
    Team m_home;
    Team m_visitor;
};

// What a name field holds of a typed name: its Windows-1252 bytes, or empty
// when the text has no such bytes or does not fit.
std::optional<PlayerName> typedName(const std::string& name);
