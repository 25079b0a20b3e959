#pragma once

#include "data/team.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rules of the Edit Roster dialog, on a working copy of the roster. The
// dialog shows what this holds and hands every button and list click to it.
// Texts are Windows-1252, as the records hold them.

// The values of the player fields; an empty row is a list without a selection.
struct RosterFields {
    std::string name;
    std::optional<int> positionRow;     // the position code
    std::optional<int> uniformRow;      // 0 = "00", k = uniform k - 1
    std::optional<int> battingOrderRow; // 0 = bench, 1..20
};

// Rows of the three drop-down lists, in order.
std::vector<std::string> positionRowTexts();     // "Bench" .. "PinchRunner"
std::vector<std::string> uniformRowTexts();      // "00", "0" .. "99"
std::vector<std::string> battingOrderRowTexts(); // "0" .. "20"

inline constexpr int kMaxTypedNameLength = 19;

// What the scorer is told when a full roster (kMaxRosterSize) takes no more
// players: in the roster editor and at Add Player during a game.
inline constexpr const char* kRosterFullCaption = "Roster Full";
std::string rosterFullText();

class RosterEditor {
public:
    explicit RosterEditor(Team working);

    const Team& team() const { return m_team; }
    // The player in the fields; -1 when none is shown.
    int shownIndex() const { return m_shown; }
    std::string caption() const;

    // One row per player in roster order: the name, with "*" for the bench.
    std::vector<std::string> rosterRows() const;
    // "05, Name" for each player in the batting order, sorted as text.
    std::vector<std::string> lineupRows() const;
    // The lineup row of the shown player, when he bats.
    std::optional<std::string> shownLineupRow() const;
    // Which of positions 1..10 a player in the batting order fills.
    std::array<bool, 10> positionsFilled() const;
    RosterFields shownFields() const;

    // A click in the roster list (or Update Player, with the same row):
    // commits the fields to the shown player, then shows `row`.
    void selectRosterRow(const RosterFields& fields, int row);
    // A click on a lineup row: commits, then shows the first player whose
    // roster row reads as the name in the lineup row.
    void selectLineupRow(const RosterFields& fields, const std::string& lineupRow);
    // Adds a player from the fields, unless the name is empty; no player
    // is shown afterwards. False when the roster is full (kMaxRosterSize)
    // and the player was not added.
    bool addPlayer(const RosterFields& fields);
    // Deletes the shown player; no player is shown afterwards.
    void deleteShown();
    // Clear All: no player shown.
    void clearFields() { m_shown = -1; }

    // OK: stores the fields in the shown player and sets batterCount to the
    // highest place in the order. Returns one refusal for each duplicated
    // place, in increasing order; the roster may be taken over when none.
    std::vector<std::string> acceptRoster(const RosterFields& fields);

private:
    Player playerFromFields(const RosterFields& fields) const;
    void commitShown(const RosterFields& fields);

    Team m_team;
    int m_shown;
    bool m_captionSet = false; // "Edit Roster" until a player is shown or cleared
};
