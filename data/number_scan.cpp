/*
 * Reads one signed decimal number on a cursor of its own and moves the caller's pos only after a
 * digit was found.
 */
#include "data/number_scan.h"

#include <algorithm>

std::optional<long> scanNumber(std::string_view text, std::size_t& pos) {
    std::size_t at = pos;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || text[at] < '0' || text[at] > '9') {
        return std::nullopt;
    }
    long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        // Capped at every digit, so a long run cannot overflow: from 1000000 the largest step
        // gives 10000009.
        value = std::min(value * 10 + (text[at] - '0'), 1'000'000L);
        ++at;
    }
    pos = at;
    return negative ? -value : value;
}
