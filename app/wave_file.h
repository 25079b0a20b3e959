#pragma once

#include "data/file_result.h"
#include "kit/sound.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Linear PCM only: the clips are cut out by sample position, which needs a
// fixed number of bytes per sample frame.
struct WaveFormat {
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint16_t bitsPerSample = 16; // 8 or 16

    uint32_t bytesPerFrame() const { return channels * (bitsPerSample / 8u); }
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// A RIFF/WAVE file in memory: its format and the bytes of its data chunk.
struct WaveFile {
    WaveFormat format;
    std::vector<uint8_t> data;

    uint32_t frameCount() const {
        return static_cast<uint32_t>(data.size() / format.bytesPerFrame());
    }
    bool holds(SampleRange range) const {
        return range.first <= range.last && range.last < frameCount();
    }
    // The bytes of frames first..last; empty unless the file holds the range.
    std::span<const uint8_t> frames(SampleRange range) const;
};

// Reads a PCM wave file. Chunks other than "fmt " and "data" are skipped; a
// file that is not RIFF/WAVE, not PCM, or whose chunk sizes run past its end
// is refused with a reason.
FileResult readWaveFile(const std::filesystem::path& path, WaveFile& wave);

// The bytes of a mono 16-bit PCM wave file holding `samples`.
std::vector<uint8_t> waveFileBytes(uint32_t sampleRate, std::span<const int16_t> samples);
