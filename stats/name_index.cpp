/*
 * Maps names to table rows by hashing into a power-of-two array and stepping to the next slot on a
 * collision. Single names are never taken out, so a search may stop at the first empty slot.
 */
#include "stats/name_index.h"

#include <cstring>

namespace {

// Eight bytes at a time: stored names are at most 24 bytes long.
uint64_t hashOf(std::string_view name) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    // Starting from the length keeps names apart that differ just in trailing zero bytes, which
    // the zero-filled tail would otherwise hide.
    uint64_t hash = name.size() * kMultiplier;
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, name.data() + at, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, name.data() + at, name.size() - at);
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> 32);
}

} // namespace

int NameIndex::find(std::string_view name) const {
    if (m_slots.empty()) {
        return -1;
    }
    const uint64_t hash = hashOf(name);
    const std::size_t mask = m_slots.size() - 1;
    // This ends because add keeps at least half the slots empty.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.row < 0) {
            return -1;
        }
        if (slot.hash == hash && slot.name == name) {
            return slot.row;
        }
    }
}

void NameIndex::add(std::string_view name, int row) {
    // With 64 slots the 32nd name still fits (32 * 2 = 64); the 33rd doubles the array to 128
    // first.
    if ((m_names + 1) * 2 > m_slots.size()) {
        grow();
    }
    const uint64_t hash = hashOf(name);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].row >= 0) {
        i = (i + 1) & mask;
    }
    m_slots[i] = Slot{hash, row, std::string(name)};
    ++m_names;
}

void NameIndex::clear() {
    m_slots.clear();
    m_names = 0;
}

void NameIndex::grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots = std::vector<Slot>(old.empty() ? 64 : old.size() * 2);
    const std::size_t mask = m_slots.size() - 1;
    for (Slot& slot : old) {
        if (slot.row >= 0) {
            // The mask has changed, so each name needs a new place; the stored hash saves
            // computing it again.
            std::size_t i = slot.hash & mask;
            while (m_slots[i].row >= 0) {
                i = (i + 1) & mask;
            }
            m_slots[i] = std::move(slot);
        }
    }
}
