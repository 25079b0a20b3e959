#pragma once

#include "data/game_document.h"

#include <optional>

// Who holds a batting slot in the lineup pane: the starter, and after
// substitutions the previous and the current holder.
struct SlotHolders {
    Player starter;
    Player previous; // the holder before the current one (the starter after one change)
    Player current;
    bool substituted = false; // the current holder is not the starter
};

// From the lineup history: the first entry batting in `slot` started; later
// entries of the slot count while they entered no later than `inning`.
// Empty when no one ever held the slot.
std::optional<SlotHolders> slotHolders(const LineupHistory& history, int16_t slot, int16_t inning);
