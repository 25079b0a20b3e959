/*
 * Turns the field positions a scorer picks into entries that carry the name of the man who played
 * there. While the at-bat's half inning is open the current lineup gives the name; once it is
 * closed the position history does, and the scorer is asked if several men held the position.
 * Entering fielders and charging an error both replace the at-bat's list, and they share this
 * lookup.
 */
#include "scoring/fielders.h"

#include "data/cp1252.h"

#include <algorithm>

namespace {

void clearFielders(AtBat& record) {
    record.fielders.fill(FielderEntry{});
    record.fielderCount = 0;
}

// An inning outside the table counts as open, which avoids a bad index and sends the lookup to the
// current lineup.
bool halfClosed(const ScoringContext& context, const AtBat& record) {
    if (record.inning < 0 || record.inning >= kInningCount) {
        return false;
    }
    return context.document.innings[static_cast<std::size_t>(record.inning)]
               .half(context.battingSide())
               .closed != 0;
}

// Who held `position` for the fielding team during the current inning,
// newest first: the scan ends with the man who was already there when the
// inning began.
std::vector<Player> holdersDuringInning(const ScoringContext& context, PositionCode position) {
    const auto& history = context.document.history(context.fieldingSide());
    const int16_t inning = context.values.state.currentInning;
    std::vector<Player> holders;
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        // Entries for later innings are skipped, not treated as the end. In inning 5, with entries
        // for this position from innings 1, 3, 5 and 7, the backward scan skips 7, takes 5, takes
        // 3 and stops, so the man from inning 1 is not offered.
        if (entry->position != position || entry->entryInning > inning) {
            continue;
        }
        holders.push_back(*entry);
        if (entry->entryInning < inning) {
            break;
        }
    }
    return holders;
}

} // namespace

FielderEntry fielderEntry(ScoringContext& context, const AtBat& record, PositionCode position) {
    FielderEntry entry;
    entry.position = position;
    if (!halfClosed(context, record)) {
        entry.name = context.document.team(context.fieldingSide()).lineupPlayerAt(position).name;
        return entry;
    }
    // With no holder found, the entry keeps its position and an empty default name.
    const auto holders = holdersDuringInning(context, position);
    if (holders.size() == 1) {
        entry.name = holders.front().name;
    } else if (holders.size() > 1) {
        std::vector<std::string> rows;
        for (const auto& holder : holders) {
            rows.push_back(utf8FromCp1252(textOf(holder.name)));
        }
        // The rows stand in the same order as the holders, so the answer indexes both. An answer
        // out of range is pulled to the nearest row: -1 gives row 0, the newest holder.
        const int row = std::clamp(context.prompts.indicateFielder(rows), 0,
                                   static_cast<int>(holders.size()) - 1);
        entry.name = holders[static_cast<std::size_t>(row)].name;
    }
    return entry;
}

// Reads the current lineup even for a closed half inning, and so does not ask the scorer anything.
FielderEntry catcherEntry(const ScoringContext& context) {
    FielderEntry entry;
    entry.position = PositionCode::Catcher;
    entry.name =
        context.document.team(context.fieldingSide()).lineupPlayerAt(PositionCode::Catcher).name;
    return entry;
}

void enterFielders(ScoringContext& context, AtBat& record) {
    // Cleared before the prompt, so entering nobody leaves an empty list instead of the earlier
    // fielders.
    clearFielders(record);
    for (const PositionCode position : context.prompts.enterFielders()) {
        // Tested before the lookup, so an ignored click cannot bring up the question of who held
        // the position.
        if (record.fielderCount == kMaxFielders) {
            break; // a fifth click is ignored
        }
        record.fielders[static_cast<std::size_t>(record.fielderCount)] =
            fielderEntry(context, record, position);
        ++record.fielderCount;
    }
}

// The charged fielder takes slot 0 as the sole entry. If nobody is picked, the list stays empty
// with a count of 0.
void chargeError(ScoringContext& context, AtBat& record) {
    clearFielders(record);
    if (const auto position = context.prompts.chargeError()) {
        record.fielders[0] = fielderEntry(context, record, *position);
        record.fielderCount = 1;
    }
}
