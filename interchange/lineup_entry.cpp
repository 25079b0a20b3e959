#include "interchange/lineup_entry.h"

#include "data/cp1252.h"
#include "teams/lineup_changes.h"

bool enterLineupChanges(ScoringLoop& loop, const std::vector<LineupEntry>& entries,
                        std::string& error) {
    ScoringContext& context = loop.context();
    LineupChanges changes(context.document, context.values);
    for (const LineupEntry& entry : entries) {
        const Team& team = context.document.team(entry.side);
        std::optional<int> row;
        for (int i = 0; i < team.playerCount(); ++i) {
            if (textOf(team.players[static_cast<std::size_t>(i)].name) == entry.name) {
                row = i;
            }
        }
        const LineupPlaces& places = changes.places(entry.side);
        const int pitcherPlace = places.hasPitcherPlace ? places.placeCount() - 1 : -1;
        const int index = entry.slot != 0 ? entry.slot - 1 : pitcherPlace;
        if (!row || index < 0 || index >= places.placeCount()) {
            error = utf8FromCp1252(entry.name) + " cannot take that place in the lineup";
            return false;
        }
        // A pitcher who takes a place in the batting order ends the
        // designated hitter's turn: the scorer removes the DH on the
        // pitcher's place and sends the batter he replaces there, to the
        // bench, so that no one is listed twice.
        const bool removesDH =
            entry.position == PositionCode::Pitcher && entry.slot != 0 && pitcherPlace >= 0;
        const std::optional<int> replaced = changes.rosterRowOf(entry.side, index);
        if (!changes.choose(entry.side, index, {row, positionNumber(entry.position)}) ||
            (removesDH &&
             !changes.choose(entry.side, pitcherPlace, {replaced, kRemoveDesignatedHitterRow}))) {
            error = utf8FromCp1252(entry.name) + " cannot take that place in the lineup";
            return false;
        }
    }
    if (const auto refusal = changes.check()) {
        error = "the lineup changes are refused: " + refusal->text;
        return false;
    }
    return changes.confirm(context, loop.workingAtBat());
}
