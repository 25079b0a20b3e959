// The sounds of kvb.wav, each composed to fill its clip's sample range
// exactly: a ball in the glove, a click, a bugle call, a buzzer, the crack
// of the bat, a crowd and the organ's start-up tune.

#include "kit/sound.h"
#include "tools/resgen/resgen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Buffer = std::vector<float>;
constexpr float kRate = static_cast<float>(kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A fixed-seed noise source, so every build writes the same file.
class Noise {
public:
    float next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    uint32_t m_state = 12345u;
};

float noteFrequency(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Fades in over `attack` and out over `release` seconds so notes never click.
float envelope(std::size_t i, std::size_t length, float attack, float release) {
    const float t = static_cast<float>(i) / kRate;
    const float left = static_cast<float>(length - i) / kRate;
    return std::min({1.0f, t / attack, left / release});
}

// A glove taking the ball: a low thump and a short slap of leather.
Buffer glovePop(std::size_t length, float pitch, float brightness) {
    Buffer out(length);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kRate;
        low += 0.35f * (noise.next() - low);
        const float thump = std::sin(kTwoPi * pitch * t * (1.0f - 0.4f * t)) * std::exp(-t * 45);
        const float slap =
            (brightness * noise.next() + (1 - brightness) * low) * std::exp(-t * 140);
        out[i] = (0.8f * thump + 0.9f * slap) * envelope(i, length, 0.0005f, 0.01f);
    }
    return out;
}

Buffer click(std::size_t length) {
    Buffer out(length);
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] = 0.6f * std::sin(kTwoPi * 1800 * t) * std::exp(-t * 700);
    }
    return out;
}

// The crack of the bat: a hard noise burst ringing at the wood's pitches.
Buffer batCrack(std::size_t length) {
    Buffer out(length);
    Noise noise;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float ring = 0.5f * std::sin(kTwoPi * 1450 * t) +
                           0.35f * std::sin(kTwoPi * 2900 * t) + 0.25f * std::sin(kTwoPi * 620 * t);
        out[i] = (ring * std::exp(-t * 60) + noise.next() * std::exp(-t * 220)) * 0.7f *
                 envelope(i, length, 0.0003f, 0.01f);
    }
    return out;
}

// A crowd: many voices as filtered noise, swelling by `rise` over the clip.
Buffer crowd(std::size_t length, float rise, float claps) {
    Buffer out(length);
    Noise noise;
    float low = 0;
    float band = 0;
    float clap = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float share = static_cast<float>(i) / static_cast<float>(length);
        low += 0.08f * (noise.next() - low);
        band += 0.3f * (low - band);
        const float voices = (low - band) * 3.0f + band * 1.5f;
        const float swell = (1 - rise) + rise * share;
        const float wobble = 0.8f + 0.2f * std::sin(kTwoPi * 5.5f * t);
        if (noise.next() > 1.0f - claps) {
            clap = 1.0f;
        }
        clap *= 0.93f;
        out[i] = (voices * swell * wobble * 0.8f + clap * noise.next() * 0.5f) *
                 envelope(i, length, 0.02f, 0.04f);
    }
    return out;
}

struct Note {
    int midi; // 0 = rest
    std::size_t samples;
};

// Notes with harmonics above the tone: `harmonics` gives their strengths.
Buffer melody(const std::vector<Note>& notes, const std::vector<float>& harmonics, float vibrato) {
    Buffer out;
    float phase = 0;
    for (const Note& note : notes) {
        const float frequency = note.midi == 0 ? 0 : noteFrequency(note.midi);
        for (std::size_t i = 0; i < note.samples; ++i) {
            const float t = static_cast<float>(i) / kRate;
            phase += kTwoPi * frequency * (1.0f + vibrato * std::sin(kTwoPi * 6 * t)) / kRate;
            float sample = 0;
            for (std::size_t h = 0; h < harmonics.size(); ++h) {
                sample += harmonics[h] * std::sin(phase * static_cast<float>(h + 1));
            }
            out.push_back(note.midi == 0 ? 0 : sample * envelope(i, note.samples, 0.01f, 0.03f));
        }
    }
    return out;
}

const std::vector<float> kOrgan = {0.45f, 0.3f, 0.18f, 0.12f, 0.06f};
const std::vector<float> kBugle = {0.4f, 0.35f, 0.25f, 0.15f, 0.1f, 0.05f};
const std::vector<float> kBuzzer = {0.3f, 0.25f, 0.2f, 0.18f, 0.15f, 0.12f, 0.1f};

// Splits `length` samples over notes of the given relative lengths.
std::vector<Note> notesFilling(std::size_t length, const std::vector<std::pair<int, int>>& parts) {
    int total = 0;
    for (const auto& part : parts) {
        total += part.second;
    }
    std::vector<Note> notes;
    std::size_t used = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::size_t samples = k + 1 == parts.size()
                                        ? length - used
                                        : length * static_cast<std::size_t>(parts[k].second) /
                                              static_cast<std::size_t>(total);
        notes.push_back({parts[k].first, samples});
        used += samples;
    }
    return notes;
}

// Scales a sound so its loudest sample reaches `peak`; keeps every clip clear
// of clipping and the clips at even loudness.
Buffer normalised(Buffer sound, float peak) {
    float loudest = 0;
    for (const float sample : sound) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest > 0) {
        for (float& sample : sound) {
            sample *= peak / loudest;
        }
    }
    return sound;
}

Buffer composeClip(SoundClip clip, std::size_t length) {
    switch (clip) {
    case SoundClip::Ball:
        return glovePop(length, 110, 0.4f);
    case SoundClip::Strike:
        return glovePop(length, 150, 0.8f);
    case SoundClip::Click:
        return click(length);
    case SoundClip::Bat:
        return batCrack(length);
    case SoundClip::StartGame:
        // The bugle's call to play ball.
        return melody(
            notesFilling(length, {{67, 2}, {72, 2}, {76, 2}, {79, 3}, {0, 1}, {76, 2}, {79, 6}}),
            kBugle, 0.003f);
    case SoundClip::Refusal:
        // Two low buzzes: not allowed.
        return melody(notesFilling(length, {{40, 4}, {0, 1}, {36, 6}}), kBuzzer, 0.01f);
    case SoundClip::Strikeout: {
        // The umpire's call rung out on a bell: high, then higher.
        return melody(notesFilling(length, {{84, 1}, {91, 2}}), {0.5f, 0.1f, 0.2f}, 0.0f);
    }
    case SoundClip::HomeRun:
        return crowd(length, 0.9f, 0.0f);
    case SoundClip::Walk:
        return crowd(length, 0.2f, 0.02f);
    case SoundClip::TuneFirst:
        return melody(notesFilling(length, {{67, 2}, {71, 2}, {74, 2}, {71, 2}, {74, 4}, {0, 1}}),
                      kOrgan, 0.004f);
    case SoundClip::TuneSecond:
        return melody(notesFilling(length, {{72, 2}, {76, 2}, {74, 2}, {71, 2}, {69, 4}, {0, 1}}),
                      kOrgan, 0.004f);
    case SoundClip::TuneLast:
        return melody(notesFilling(length, {{71, 2}, {74, 2}, {79, 7}}), kOrgan, 0.006f);
    }
    return Buffer(length);
}

// The thumps and cracks are short and may be loud; the tunes and crowds last
// and stay softer.
float loudnessOf(SoundClip clip) {
    switch (clip) {
    case SoundClip::Ball:
    case SoundClip::Strike:
    case SoundClip::Bat:
        return 0.85f;
    case SoundClip::Click:
        return 0.5f;
    default:
        return 0.7f;
    }
}

Buffer clipSound(SoundClip clip, std::size_t length) {
    return normalised(composeClip(clip, length), loudnessOf(clip));
}

constexpr SoundClip kClips[] = {
    SoundClip::Ball, SoundClip::Click,     SoundClip::StartGame,  SoundClip::Refusal,
    SoundClip::Bat,  SoundClip::Strikeout, SoundClip::HomeRun,    SoundClip::Strike,
    SoundClip::Walk, SoundClip::TuneFirst, SoundClip::TuneSecond, SoundClip::TuneLast,
};

} // namespace

std::vector<int16_t> composeSounds() {
    uint32_t total = 0;
    for (const SoundClip clip : kClips) {
        total = std::max(total, sampleRange(clip).last + 1);
    }
    std::vector<int16_t> samples(total, 0);
    for (const SoundClip clip : kClips) {
        const SampleRange range = sampleRange(clip);
        const Buffer sound = clipSound(clip, range.last - range.first + 1);
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const float value = std::clamp(sound[i], -1.0f, 1.0f) * 26000.0f;
            samples[range.first + i] = static_cast<int16_t>(std::lround(value));
        }
    }
    return samples;
}
