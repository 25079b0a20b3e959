/*
 * Keeps a working team and the index of the player shown, and produces the rows and texts for
 * editing it. Field values arrive as row indexes, and playerFromFields() turns them into a Player.
 * Selecting a row first stores the fields in the player shown so far, so the caller must pass the
 * current fields each time. Adding and deleting leave nobody shown (-1), and acceptRoster() stores
 * the fields a last time and checks the batting order.
 */
#include "teams/roster_editor.h"

#include "data/ordinal_suffix.h"

#include <algorithm>

namespace {

// "00" is held as -1 and takes row 0, so -1 gives 0, 0 gives 1 and 27 gives 28. playerFromFields()
// subtracts the 1 again.
int uniformRowOf(int16_t uniformNumber) {
    return uniformNumber + 1;
}

// The leading zero lets lineupRows() sort by text: "02" comes before "10", while a plain "2" would
// come after it.
std::string lineupRow(const Player& player) {
    const std::string order = std::to_string(player.battingOrder);
    return (player.battingOrder < 10 ? "0" : "") + order + ", " + textOf(player.name);
}

} // namespace

// The row index is the position code, which playerFromFields() casts back, so the rows must stay
// in code order.
std::vector<std::string> positionRowTexts() {
    std::vector<std::string> rows;
    for (int16_t code = 0; code < kPositionCodeCount; ++code) {
        rows.emplace_back(positionLongName(static_cast<PositionCode>(code)));
    }
    return rows;
}

// The order must match uniformRowOf(): "00" first, then 0 to 99, 101 rows in all.
std::vector<std::string> uniformRowTexts() {
    std::vector<std::string> rows = {"00"};
    for (int number = 0; number <= 99; ++number) {
        rows.push_back(std::to_string(number));
    }
    return rows;
}

std::vector<std::string> battingOrderRowTexts() {
    std::vector<std::string> rows;
    for (int order = 0; order <= kMaxBattingOrder; ++order) {
        rows.push_back(std::to_string(order));
    }
    return rows;
}

std::string rosterFullText() {
    return "The roster holds " + std::to_string(kMaxRosterSize) +
           " players, as many as a team file can count.";
}

// m_shown is worked out from m_team, as `working` has been moved from by then. The class must
// therefore declare m_team before m_shown.
RosterEditor::RosterEditor(Team working)
    : m_team(std::move(working)), m_shown(m_team.players.empty() ? -1 : 0) {}

std::string RosterEditor::caption() const {
    // The plain title stays until a row is selected or a player is added or deleted, even though
    // the first player is already shown.
    if (!m_captionSet) {
        return "Edit Roster";
    }
    if (m_shown < 0) {
        return "No Player Selected";
    }
    return "Player " + std::to_string(m_shown + 1) + " out of " +
           std::to_string(m_team.players.size());
}

std::vector<std::string> RosterEditor::rosterRows() const {
    std::vector<std::string> rows;
    for (const Player& player : m_team.players) {
        // The star marks a player outside the batting order. Players in the lineup have none, so
        // selectLineupRow() can find them here by their bare name.
        rows.push_back(textOf(player.name) + (player.battingOrder == 0 ? "*" : ""));
    }
    return rows;
}

std::vector<std::string> RosterEditor::lineupRows() const {
    std::vector<std::string> rows;
    for (const Player& player : m_team.players) {
        if (player.battingOrder != 0) {
            rows.push_back(lineupRow(player));
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<std::string> RosterEditor::shownLineupRow() const {
    if (m_shown < 0 || m_team.players[static_cast<std::size_t>(m_shown)].battingOrder == 0) {
        return std::nullopt;
    }
    // Built by the same function as the rows of lineupRows(), so the text can be looked up among
    // them.
    return lineupRow(m_team.players[static_cast<std::size_t>(m_shown)]);
}

std::array<bool, 10> RosterEditor::positionsFilled() const {
    std::array<bool, 10> filled{};
    for (const Player& player : m_team.players) {
        const int position = positionNumber(player.position);
        // Position 1 marks slot 0 and position 10 slot 9. Other numbers, and players with batting
        // order 0, mark nothing.
        if (player.battingOrder != 0 && position >= 1 && position <= 10) {
            filled[static_cast<std::size_t>(position - 1)] = true;
        }
    }
    return filled;
}

RosterFields RosterEditor::shownFields() const {
    if (m_shown < 0) {
        return {};
    }
    const Player& player = m_team.players[static_cast<std::size_t>(m_shown)];
    return {textOf(player.name), positionNumber(player.position),
            uniformRowOf(player.uniformNumber), player.battingOrder};
}

Player RosterEditor::playerFromFields(const RosterFields& fields) const {
    Player player;
    setText(player.name, fields.name.substr(0, kMaxTypedNameLength));
    player.position = static_cast<PositionCode>(fields.positionRow.value_or(0));
    // Without a chosen row the uniform is 0, not "00".
    player.uniformNumber = static_cast<int16_t>(fields.uniformRow.value_or(1) - 1);
    player.battingOrder = static_cast<int16_t>(fields.battingOrderRow.value_or(0));
    player.entryInning = 0;
    player.entryTop = 1;
    return player;
}

void RosterEditor::commitShown(const RosterFields& fields) {
    if (m_shown < 0) {
        return;
    }
    Player& shown = m_team.players[static_cast<std::size_t>(m_shown)];
    const Player edited = playerFromFields(fields);
    // Replacing the record also resets the entry inning and half, so it is done only when
    // samePlayer() finds a difference.
    if (!samePlayer(edited, shown)) {
        shown = edited;
    }
}

void RosterEditor::selectRosterRow(const RosterFields& fields, int row) {
    if (m_team.players.empty()) {
        return;
    }
    commitShown(fields);
    // A row outside the roster, such as -1 for no selection, still stores the fields but keeps the
    // shown player.
    if (row >= 0 && row < m_team.playerCount()) {
        m_shown = row;
        m_captionSet = true;
    }
}

void RosterEditor::selectLineupRow(const RosterFields& fields, const std::string& row) {
    if (m_team.players.empty()) {
        return;
    }
    commitShown(fields);
    // Only the first ", " is cut at, so a name with a comma stays whole: "07, A, B" gives "A, B".
    const auto comma = row.find(", ");
    const std::string name = comma == std::string::npos ? row : row.substr(comma + 2);
    // Collected after the commit, so the search sees the names as just stored. Without a match the
    // shown player stays.
    const auto rows = rosterRows();
    const auto found = std::find(rows.begin(), rows.end(), name);
    if (found != rows.end()) {
        m_shown = static_cast<int>(found - rows.begin());
    }
    m_captionSet = m_captionSet || m_shown >= 0;
}

bool RosterEditor::addPlayer(const RosterFields& fields) {
    // An empty name adds nothing and still counts as success; false means the team refused the
    // player.
    const bool added = fields.name.empty() || m_team.addPlayer(playerFromFields(fields));
    m_shown = -1;
    m_captionSet = true;
    return added;
}

void RosterEditor::deleteShown() {
    if (m_team.players.empty() || m_shown < 0) {
        return;
    }
    m_team.removePlayer(m_shown);
    // After the removal the old index would stand for another player or lie past the end.
    m_shown = -1;
    m_captionSet = true;
}

// The fields are stored and the batter count is set even when places are duplicated. An empty
// result means that no place is held twice.
std::vector<std::string> RosterEditor::acceptRoster(const RosterFields& fields) {
    if (m_shown >= 0) {
        Player& shown = m_team.players[static_cast<std::size_t>(m_shown)];
        const Player edited = playerFromFields(fields);
        // Only these four values are copied, unlike in commitShown(), so the entry inning and half
        // are kept.
        shown.name = edited.name;
        shown.position = edited.position;
        shown.uniformNumber = edited.uniformNumber;
        shown.battingOrder = edited.battingOrder;
    }
    int16_t highest = 0;
    for (const Player& player : m_team.players) {
        highest = std::max(highest, player.battingOrder);
    }
    std::vector<std::string> refusals;
    // With orders 1, 2, 2 and 4 the highest is 4 and place 2 is refused, while the gap at 3
    // passes. Order 0 is left out, as several players may be outside the lineup.
    for (int16_t place = 1; place <= highest; ++place) {
        const auto holders =
            std::count_if(m_team.players.begin(), m_team.players.end(),
                          [place](const Player& p) { return p.battingOrder == place; });
        if (holders >= 2) {
            refusals.push_back("Can't save lineup.  " + std::to_string(place) +
                               std::string(ordinalSuffix(place)) +
                               " position in batting order is duplicated.");
        }
    }
    m_team.header.batterCount = highest;
    return refusals;
}
