#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One "%d" of a C scan at `pos`: blanks, an optional sign, digits. Empty and
// `pos` unchanged when no number stands there; otherwise `pos` moves past it.
// Numbers beyond a million read as a million, which no field accepts anyway.
std::optional<long> scanNumber(std::string_view text, std::size_t& pos);

// Scans numbers separated by `separator` ("%d/%d/%d" with '/'), as a C scan
// does: it stops at the first number or separator that is not there. Returns
// how many numbers were read into `values`; the others keep their values.
template <std::size_t N>
std::size_t scanNumbers(std::string_view text, char separator, long (&values)[N]) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != separator) {
                return i;
            }
            ++pos;
        }
        const auto value = scanNumber(text, pos);
        if (!value) {
            return i;
        }
        values[i] = *value;
    }
    return N;
}
