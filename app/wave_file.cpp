/*
 * Reads a PCM wave file into memory, cuts clips out of it by sample range, and builds the bytes of
 * a mono 16-bit wave file. The reader walks the file chunk by chunk, skips chunks it does not
 * know, and needs both a format and a data chunk, in either order. Numbers are read and written
 * low byte first, whatever the machine's own byte order.
 */
#include "app/wave_file.h"

#include "data/file_access.h"

#include <string>
#include <string_view>

namespace {

// No clip file of the program comes near this; a larger one is not ours.
constexpr std::size_t kMaxWaveBytes = 64u * 1024u * 1024u;

// The readers check no bounds; the caller makes sure the bytes exist. The top byte is widened to
// unsigned first, since 0x80 or more shifted by 24 does not fit a signed int.
uint32_t read32(const std::vector<uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t read16(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

bool tagAt(const std::vector<uint8_t>& b, std::size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        b.push_back(static_cast<uint8_t>(v >> shift));
    }
}

void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void putTag(std::vector<uint8_t>& b, std::string_view tag) {
    b.insert(b.end(), tag.begin(), tag.end());
}

} // namespace

// The range includes its last sample, hence the + 1: 3062 to 3205 is 144 frames, which at 2 bytes
// each start at byte 6124 and take 288 bytes. The result points into `data`, so it must not
// outlive the wave or a change to its data.
std::span<const uint8_t> WaveFile::frames(SampleRange range) const {
    if (!holds(range)) {
        return {};
    }
    const std::size_t size = format.bytesPerFrame();
    return std::span<const uint8_t>(data).subspan(range.first * size,
                                                  (range.last - range.first + 1) * size);
}

FileResult readWaveFile(const std::filesystem::path& path, WaveFile& wave) {
    std::vector<uint8_t> bytes;
    const FileResult read = readWholeFile(path.string(), kMaxWaveBytes, "sound file", bytes);
    if (!read) {
        return read;
    }
    const auto refuse = [&](const std::string& why) {
        return FileResult::failure(FileResult::Status::Refused, path.string() + ": " + why);
    };
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        return refuse("not a wave file");
    }
    WaveFile found;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, so a huge size cannot overflow a sum; the loop condition keeps
        // `body` within the file.
        if (size > bytes.size() - body) {
            return refuse("a chunk runs past the end of the file");
        }
        if (tagAt(bytes, at, "fmt ")) {
            // Sixteen bytes reach to the end of the bits-per-sample field, the last one read
            // below.
            if (size < 16 || read16(bytes, body) != 1) {
                return refuse("the sound is not plain PCM");
            }
            found.format.channels = read16(bytes, body + 2);
            found.format.sampleRate = read32(bytes, body + 4);
            found.format.bitsPerSample = read16(bytes, body + 14);
            const uint16_t bits = found.format.bitsPerSample;
            if (found.format.channels < 1 || found.format.channels > 2 ||
                (bits != 8 && bits != 16) || found.format.sampleRate == 0) {
                return refuse("unsupported sample format");
            }
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            found.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                              bytes.begin() + static_cast<std::ptrdiff_t>(body + size));
            haveData = true;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData) {
        return refuse("the format or the sound data is missing");
    }
    // Drops a partial frame at the end: 7 bytes at 2 per frame become 6.
    found.data.resize(found.data.size() - found.data.size() % found.format.bytesPerFrame());
    // The caller's wave is replaced only here, so a refused file leaves it as it was.
    wave = std::move(found);
    return FileResult::success();
}

std::vector<uint8_t> waveFileBytes(uint32_t sampleRate, std::span<const int16_t> samples) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataSize);
    putTag(b, "RIFF");
    // The size counts what follows its own field: the 44 header bytes less the first 8, plus the
    // data. Three samples give 6 data bytes, 42 here and 50 in the whole file.
    put32(b, 36 + dataSize);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, sampleRate);
    put32(b, sampleRate * 2);
    put16(b, 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataSize);
    for (const int16_t sample : samples) {
        put16(b, static_cast<uint16_t>(sample));
    }
    return b;
}
