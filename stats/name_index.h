#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The row of each name in a statistics table. A season looks names up a few
// hundred times a game (every batter, runner, pitcher and fielder of every
// at-bat), so the names sit in one open-addressed array rather than in a
// node apiece. Names match byte for byte.
class NameIndex {
public:
    // The row of `name`, or -1.
    int find(std::string_view name) const;
    // Adds a name the index does not hold yet.
    void add(std::string_view name, int row);
    void clear();

private:
    struct Slot {
        uint64_t hash = 0;
        int row = -1; // -1: empty
        std::string name;
    };

    void grow();

    std::vector<Slot> m_slots; // a power of two of them, at most half full
    std::size_t m_names = 0;
};
