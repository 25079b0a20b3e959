// The kvb.wav this build made, and the ALSA device with no sound card.

#include "app/clip_player.h"
#include "app/qt/alsa_sound_device.h"
#include "app/wave_file.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Both the wave file test and the playing test walk this list, so a new clip is covered only once
// it is added here.
constexpr SoundClip kClips[] = {
    SoundClip::Ball, SoundClip::Click,     SoundClip::StartGame,  SoundClip::Refusal,
    SoundClip::Bat,  SoundClip::Strikeout, SoundClip::HomeRun,    SoundClip::Strike,
    SoundClip::Walk, SoundClip::TuneFirst, SoundClip::TuneSecond, SoundClip::TuneLast,
};

// The largest distance from zero among the 16-bit samples, used to tell a sounding clip from a
// silent one.
int peakOf(std::span<const uint8_t> frames) {
    int peak = 0;
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        // The low byte comes first: 0x10, 0x27 gives 0x2710, or 10000. The cast restores the sign
        // before abs(), and the loop's bound leaves out an odd last byte.
        peak = std::max(peak, std::abs(static_cast<int16_t>(frames[i] | (frames[i + 1] << 8))));
    }
    return peak;
}

TEST(SoundFile, HoldsEveryClipAndEveryClipSounds) {
    WaveFile wave;
    const FileResult read = readWaveFile(KVB_WAVE_FILE, wave);
    ASSERT_TRUE(read) << read.reason();
    EXPECT_EQ(wave.format, (WaveFormat{1, 22050, 16}));
    for (const SoundClip clip : kClips) {
        const SampleRange range = sampleRange(clip);
        // Stops the test if the range lies outside the data, since frames() is called with it
        // next.
        ASSERT_TRUE(wave.holds(range)) << range.first << ".." << range.last;
        EXPECT_GT(peakOf(wave.frames(range)), 3000) << "silent clip at " << range.first;
    }
    // The tune keeps start-up short: well under five seconds.
    uint32_t tune = 0;
    for (const SoundClip phrase : kStartupTune) {
        // Both ends belong to the range, hence the + 1: samples 0 to 99 are 100.
        tune += sampleRange(phrase).last - sampleRange(phrase).first + 1;
    }
    const double seconds = static_cast<double>(tune) / wave.format.sampleRate;
    // At 22050 samples a second the tune must have between 88200 and 110250 samples.
    EXPECT_GT(seconds, 4.0);
    EXPECT_LT(seconds, 5.0);
}

TEST(AlsaSoundDevice, WithoutACardSoundGoesOffAtOnce) {
    GameSettings settings;
    AlsaSoundDevice device("hw:97,0");
    ClipPlayer player(settings, device);
    const auto started = std::chrono::steady_clock::now();
    player.openSound(KVB_WAVE_FILE);
    for (const SoundClip phrase : kStartupTune) {
        player.playClip(phrase);
    }
    const auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(settings.soundOn, 0);
    EXPECT_FALSE(player.isOpen());
    // The tune lasts over four seconds, so half a second shows that the phrases aren't waited for
    // once the device has failed.
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
}

TEST(AlsaSoundDevice, PlaysToTheEndOnADeviceThatAcceptsSound) {
    // ALSA's "null" device takes every sample and drains at once.
    GameSettings settings;
    AlsaSoundDevice device("null");
    ClipPlayer player(settings, device);
    player.openSound(KVB_WAVE_FILE);
    ASSERT_TRUE(player.isOpen());
    for (const SoundClip clip : kClips) {
        player.playClip(clip);
    }
    // A clip that failed would have switched sound off, so this one check after the loop covers
    // all of them.
    EXPECT_EQ(settings.soundOn, 1);
}

} // namespace
