#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
// record and check once. A failed reader holds no more bytes, so each read
// checks one bound and nothing else.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data)
        : m_next(data.data()), m_end(data.data() + data.size()) {}

    std::size_t remaining() const { return static_cast<std::size_t>(m_end - m_next); }
    bool failed() const { return m_failed; }
    // True when `count` records of `recordSize` bytes each are still there.
    bool holds(std::size_t count, std::size_t recordSize) const {
        return count <= remaining() / recordSize;
    }

    // A reader of the next `size` bytes alone, for decoding one fixed-size
    // record: its reads need not look at this reader again, which is what
    // keeps a season's worth of at-bats quick to read. When fewer bytes are
    // left, this reader fails and the record's reader holds nothing.
    ByteReader record(std::size_t size) {
        if (!take(size)) {
            return ByteReader(std::span<const uint8_t>());
        }
        return ByteReader(std::span(m_next - size, size));
    }

    uint8_t u8() {
        if (!take(1)) {
            return 0;
        }
        return m_next[-1];
    }
    int16_t i16() {
        if (!take(2)) {
            return 0;
        }
        const auto bits = static_cast<uint16_t>(m_next[-2] | (m_next[-1] << 8));
        return static_cast<int16_t>(bits);
    }
    template <typename Enum> Enum code() { return static_cast<Enum>(i16()); }
    template <std::size_t N> void bytes(std::array<char, N>& field) {
        if (take(N)) {
            std::memcpy(field.data(), m_next - N, N);
        }
    }
    template <std::size_t N> void bytes(std::array<uint8_t, N>& field) {
        if (take(N)) {
            std::memcpy(field.data(), m_next - N, N);
        }
    }

private:
    bool take(std::size_t count) {
        if (count > remaining()) {
            m_failed = true;
            m_next = m_end;
            return false;
        }
        m_next += count;
        return true;
    }

    const uint8_t* m_next;
    const uint8_t* m_end;
    bool m_failed = false;
};
