/*
 * Walks one slot's entries in the lineup history, sliding the previous and current holder along
 * until an entry comes in after the asked inning.
 */
#include "scorecard/lineup_slots.h"

std::optional<SlotHolders> slotHolders(const LineupHistory& history, int16_t slot, int16_t inning) {
    int found = 0;
    if (!historyNextForSlot(history, slot, found)) {
        return std::nullopt;
    }
    SlotHolders holders;
    holders.starter = history[static_cast<std::size_t>(found)];
    holders.previous = holders.starter;
    holders.current = holders.starter;
    for (int next = found + 1; historyNextForSlot(history, slot, next); ++next) {
        const Player& entry = history[static_cast<std::size_t>(next)];
        // Stopping here relies on the slot's entries being in inning order.
        if (entry.entryInning > inning) {
            break;
        }
        // Holders A, B, C end as previous B, current C.
        holders.previous = holders.current;
        holders.current = entry;
    }
    holders.substituted = !samePlayer(holders.current, holders.starter);
    return holders;
}
