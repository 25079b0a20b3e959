#pragma once

#include "data/game_document.h"
#include "scoring/scoring_context.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rows the Lineup Changes dialog shows: at most 20 places of one team.
inline constexpr int kLineupRows = 20;
// The position list of the designated hitter's extra place has one more row
// after the 14 positions.
inline constexpr int kRemoveDesignatedHitterRow = kPositionCodeCount;

// One team's batting order as the Lineup Changes dialog edits it: place k
// (1-based) at index k - 1. A team whose designated hitter bats for a
// pitcher outside the order has one more place at the end, "PI", holding
// the pitcher.
struct LineupPlaces {
    std::vector<Player> places;
    std::vector<Player> openingPlaces; // as built, to see who left the lineup
    bool hasPitcherPlace = false;
    bool removeDH = false; // "REMOVE DH" chosen on the pitcher's place

    int placeCount() const { return static_cast<int>(places.size()); }
    bool isPitcherPlace(int index) const { return hasPitcherPlace && index == placeCount() - 1; }
};

// A team's places built from its roster and pitcher.
LineupPlaces buildPlaces(const Team& team);

// The place column: " 4", or "PI" for the pitcher's place.
std::string placeText(const LineupPlaces& places, int index);
// A row of the player lists: " 7 - Sam Reyes", "00 - Sal Ortiz" for uniform
// -1, with "*" after a man on the bench.
std::string lineupRosterRow(const Player& player);

// What the scorer picked on one row: a roster row and a position row
// (0..13 the position codes, kRemoveDesignatedHitterRow on the pitcher's
// place). An empty choice leaves that part of the place as it is.
struct PlaceChoice {
    std::optional<int> rosterRow;
    std::optional<int> positionRow;
};

// A refusal of OK: the dialog stays open.
struct LineupRefusal {
    std::string caption;
    std::string text;
};

// Substitutions, position changes, pinch hitters and runners, pitching
// changes and the removal of a designated hitter, for both teams at once, as
// the Lineup Changes dialog records them. Nothing in the game changes until
// confirm() accepts. Callers without a dialog (a script, an imported game)
// pick rows with choose() and call confirm().
class LineupChanges {
public:
    // Starts on the team in the field: the home team while the visitors bat.
    LineupChanges(const GameDocument& game, const ProgramValues& values);

    Side shownTeam() const { return m_shown; }
    // The radio buttons: the caller reads the shown team's rows first.
    void showTeam(Side side) { m_shown = side; }

    const LineupPlaces& places(Side side) const { return side == Side::Home ? m_home : m_visitor; }
    const Team& team(Side side) const { return m_game.team(side); }
    // The roster row the player list selects for a place: the last roster
    // player bearing its name, or empty.
    std::optional<int> rosterRowOf(Side side, int index) const;
    // The position row selected for a place (the extra row when the team's
    // designated hitter is being removed).
    int positionRowOf(Side side, int index) const;

    // ReadTeam for one place: a full copy of the chosen roster player, the
    // chosen position, and the place's batting order (0 on the pitcher's
    // place). False, changing nothing, for a place no row shows (beyond the
    // 20th), a roster row or position row that does not exist, or "REMOVE
    // DH" on another place. Another position on the pitcher's place takes
    // "REMOVE DH" back.
    bool choose(Side side, int index, const PlaceChoice& choice);
    // ReadTeam for the rows shown: row i is place i.
    void readTeam(Side side, const std::vector<PlaceChoice>& rows);

    // The first refusal of the visiting team, then of the home team.
    std::optional<LineupRefusal> check() const;

    // OK: a refusal is told through the prompts and changes nothing (false);
    // otherwise both teams' changes are applied to the game, the roster and
    // the lineup history, carried into `working` (the at-bat being scored),
    // and the views are told to repaint. A changed place whose player the
    // roster no longer holds changes nothing and is told to the scorer.
    bool confirm(ScoringContext& context, AtBat& working);

private:
    LineupPlaces& placesOf(Side side) { return side == Side::Home ? m_home : m_visitor; }
    void apply(ScoringContext& context, AtBat& working, Side side);

    const GameDocument& m_game;
    Side m_shown;
    LineupPlaces m_home;
    LineupPlaces m_visitor;
};
