#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// Little-endian field-by-field writing of the stored records.
class ByteWriter {
public:
    void u8(uint8_t value) { m_bytes.push_back(value); }
    void i16(int16_t value) {
        const auto bits = static_cast<uint16_t>(value);
        m_bytes.push_back(static_cast<uint8_t>(bits & 0xFF));
        m_bytes.push_back(static_cast<uint8_t>(bits >> 8));
    }
    template <typename Enum> void code(Enum value) { i16(static_cast<int16_t>(value)); }
    template <std::size_t N> void bytes(const std::array<char, N>& field) {
        m_bytes.insert(m_bytes.end(), field.begin(), field.end());
    }
    template <std::size_t N> void bytes(const std::array<uint8_t, N>& field) {
        m_bytes.insert(m_bytes.end(), field.begin(), field.end());
    }

    const std::vector<uint8_t>& data() const { return m_bytes; }
    // The bytes written, handed over without a copy; the writer is then empty.
    std::vector<uint8_t> release() { return std::move(m_bytes); }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<uint8_t> m_bytes;
};

// Little-endian reading with bounds checks: a read past the end fails, reads
// nothing and leaves the reader failed for good, so a decoder can read a whole
// record and check once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : m_data(data) {}

    std::size_t remaining() const { return m_failed ? 0 : m_data.size() - m_pos; }
    std::size_t position() const { return m_pos; }
    bool failed() const { return m_failed; }
    // True when `count` records of `recordSize` bytes each are still there.
    bool holds(std::size_t count, std::size_t recordSize) const {
        return count <= remaining() / recordSize;
    }

    uint8_t u8() {
        if (!take(1)) {
            return 0;
        }
        return m_data[m_pos - 1];
    }
    int16_t i16() {
        if (!take(2)) {
            return 0;
        }
        const auto bits = static_cast<uint16_t>(m_data[m_pos - 2] | (m_data[m_pos - 1] << 8));
        return static_cast<int16_t>(bits);
    }
    template <typename Enum> Enum code() { return static_cast<Enum>(i16()); }
    template <std::size_t N> void bytes(std::array<char, N>& field) {
        if (!take(N)) {
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            field[i] = static_cast<char>(m_data[m_pos - N + i]);
        }
    }
    template <std::size_t N> void bytes(std::array<uint8_t, N>& field) {
        if (!take(N)) {
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            field[i] = m_data[m_pos - N + i];
        }
    }

private:
    bool take(std::size_t count) {
        if (m_failed || count > m_data.size() - m_pos) {
            m_failed = true;
            return false;
        }
        m_pos += count;
        return true;
    }

    std::span<const uint8_t> m_data;
    std::size_t m_pos = 0;
    bool m_failed = false;
};
