#pragma once

#include "app/wave_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// A mono 16-bit wave file whose sample n holds the value n, so a test can
// tell exactly which samples were cut out.
inline void writeCountingWave(const std::filesystem::path& path, int sampleCount) {
    std::vector<int16_t> samples(static_cast<std::size_t>(sampleCount));
    for (int n = 0; n < sampleCount; ++n) {
        samples[static_cast<std::size_t>(n)] = static_cast<int16_t>(n);
    }
    const std::vector<uint8_t> bytes = waveFileBytes(22050, samples);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline int16_t sampleAt(std::span<const uint8_t> frames, std::size_t n) {
    return static_cast<int16_t>(frames[2 * n] | (frames[2 * n + 1] << 8));
}
