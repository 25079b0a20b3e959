#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Fixed-width, NUL-terminated text fields of the stored records (names are 25
// bytes, paths 80). The whole array is kept, so bytes after the NUL that a
// file carries survive a read and a write unchanged. The bytes are Windows-1252;
// conversion to and from Unicode happens at the edges (cp1252.h).
template <std::size_t N> using FixedText = std::array<char, N>;

// The bytes up to the first NUL (all N when there is none).
template <std::size_t N> std::string textOf(const FixedText<N>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

// True when the texts of the two fields (the bytes up to their first NUL)
// are the same, found without copying either.
template <std::size_t N> bool sameText(const FixedText<N>& a, const FixedText<N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
        if (a[i] == '\0') {
            return true;
        }
    }
    return true;
}

// Zero-fills the field and copies at most N - 1 bytes of `bytes`, so the
// field always ends with a NUL.
template <std::size_t N> void setText(FixedText<N>& field, std::string_view bytes) {
    field.fill('\0');
    const std::size_t length = std::min(bytes.size(), N - 1);
    std::copy_n(bytes.begin(), length, field.begin());
}

template <std::size_t N> FixedText<N> makeText(std::string_view bytes) {
    FixedText<N> field{};
    setText(field, bytes);
    return field;
}
