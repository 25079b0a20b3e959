/*
 * Writes small wave files to the temporary folder and reads them back, checking the format, the
 * sample ranges cut from the sound and the files that are refused. The tests build their bytes
 * with waveFileBytes and some patch them at fixed offsets, so they depend on the header it lays
 * out: the format chunk ends at byte 36 and the data chunk's size is at byte 40.
 */
#include "app/wave_file.h"
#include "tests/app/wave_test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time from writing over each other's
// files.
fs::path tempFile(const std::string& name) {
    return fs::temp_directory_path() / ("kvb_wave_" + std::to_string(getpid()) + "_" + name);
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(WaveFile, ReadsWhatWasWrittenAndCutsSampleRanges) {
    const fs::path path = tempFile("counting.wav");
    writeCountingWave(path, 1000);
    WaveFile wave;
    ASSERT_TRUE(readWaveFile(path, wave)) << "counting.wav";
    EXPECT_EQ(wave.format, (WaveFormat{1, 22050, 16}));
    EXPECT_EQ(wave.frameCount(), 1000u);

    // Both ends of a range count: 100 to 199 is 100 samples of 2 bytes, so 200 bytes. A range that
    // runs past the last sample, 999, gives nothing at all instead of being shortened.
    const std::span<const uint8_t> clip = wave.frames({100, 199});
    ASSERT_EQ(clip.size(), 200u);
    EXPECT_EQ(sampleAt(clip, 0), 100);
    EXPECT_EQ(sampleAt(clip, 99), 199);
    EXPECT_TRUE(wave.holds({999, 999}));
    EXPECT_FALSE(wave.holds({999, 1000}));
    EXPECT_FALSE(wave.holds({10, 9}));
    EXPECT_TRUE(wave.frames({990, 1000}).empty());
    fs::remove(path);
}

TEST(WaveFile, SkipsChunksItDoesNotNeed) {
    std::vector<uint8_t> bytes = waveFileBytes(8000, std::vector<int16_t>{5, 6, 7});
    // A "LIST" chunk of 3 bytes (padded to 4) between the format and the data.
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    const fs::path path = tempFile("list.wav");
    writeBytes(path, bytes);
    WaveFile wave;
    ASSERT_TRUE(readWaveFile(path, wave));
    EXPECT_EQ(wave.format.sampleRate, 8000u);
    ASSERT_EQ(wave.frameCount(), 3u);
    EXPECT_EQ(sampleAt(wave.frames({0, 2}), 2), 7);
    fs::remove(path);
}

TEST(WaveFile, RefusesFilesItCannotPlay) {
    const std::vector<uint8_t> good = waveFileBytes(22050, std::vector<int16_t>(16, 1));
    // The 16 samples take 32 bytes, so the data size at byte 40 is 0x20. Setting byte 41 to 0x10
    // makes it 0x1020, or 4128 bytes, far more than the file has.
    const auto changed = [&](std::size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"not RIFF", changed(0, 'X')},
        {"compressed sound", changed(20, 2)},
        {"24-bit samples", changed(34, 24)},
        {"data longer than the file", changed(41, 0x10)},
        {"cut short in the header", std::vector<uint8_t>(good.begin(), good.begin() + 10)},
        {"no data chunk", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
    };
    for (const auto& c : cases) {
        const fs::path path = tempFile("bad.wav");
        writeBytes(path, c.bytes);
        WaveFile wave;
        // These two bytes play the sound loaded earlier, so the size check below shows whether a
        // refused read touched it.
        wave.data = {1, 2};
        const FileResult result = readWaveFile(path, wave);
        EXPECT_EQ(result.status(), FileResult::Status::Refused) << c.name;
        EXPECT_EQ(wave.data.size(), 2u) << c.name << ": the old sound must stay";
        fs::remove(path);
    }
    WaveFile wave;
    EXPECT_EQ(readWaveFile(tempFile("missing.wav"), wave).status(), FileResult::Status::Missing);
}

} // namespace
