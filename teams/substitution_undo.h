#pragma once

#include "data/game_document.h"
#include "scoring/scoring_context.h"

#include <string>
#include <vector>

// Undo Substitution: both teams' lineup histories are copied; the scorer
// removes substitution entries from the copies, and OK makes the copies the
// game's, putting every player back where the remaining entries say.
// Nothing in the game changes before confirm().
class SubstitutionUndo {
public:
    explicit SubstitutionUndo(const GameDocument& game);

    // The entries that are substitutions, in the order they were made:
    // "Top of 5th, Ned Crane" or "Bottom of 5th, ...".
    std::vector<std::string> rows(Side side) const;
    // "Visitor Subs: %s" and "Home Subs: %s" with the team's name.
    std::string label(Side side) const;

    // Removes the substitution on `row` (0-based) of that team's list. With
    // no such row the scorer is told "Select a Substitution to Remove" and
    // the result is false.
    bool remove(Side side, int row, ScorerPrompts& prompts);

    // OK: applies each team whose list got shorter and tells the views to
    // repaint. `working` is the at-bat being scored.
    void confirm(ScoringContext& context, AtBat& working) const;

    // The leading entries of a team's history that are its starters: the
    // batting order, and the pitcher when a designated hitter batted for him
    // at the start. That pitcher stays a starter after the designated hitter
    // is dropped, so the history itself tells, not the team as it is now.
    static int startCount(const Team& team, const LineupHistory& history);

private:
    const LineupHistory& copyOf(Side side) const { return side == Side::Home ? m_home : m_visitor; }
    void apply(ScoringContext& context, AtBat& working, Side side) const;

    const GameDocument& m_game;
    LineupHistory m_home;
    LineupHistory m_visitor;
};
