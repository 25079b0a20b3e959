/*
 * Plays clips from a generated wave file on a fake device and checks which samples reach it. The
 * samples count upwards, so the first and last of them show which stretch was cut out. The other
 * tests follow the soundOn setting: a failure clears it, a cleared setting keeps the device
 * untouched, and setting it again resumes play on the device already open.
 */
#include "app/clip_player.h"
#include "tests/app/recording_doubles.h"
#include "tests/app/wave_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ClipPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from overwriting or
        // deleting each other's file.
        m_wave = fs::temp_directory_path() / ("kvb_clips_" + std::to_string(getpid()) + ".wav");
        // Long enough for every clip but the start-up tune's last phrase.
        writeCountingWave(m_wave, 99317);
    }
    void TearDown() override { fs::remove(m_wave); }

    GameSettings m_settings;
    FakeSoundDevice m_device;
    fs::path m_wave;
};

TEST_F(ClipPlayerTest, PlaysExactlyTheClipsSamples) {
    ClipPlayer player(m_settings, m_device);
    player.openSound(m_wave);
    ASSERT_TRUE(player.isOpen());
    EXPECT_EQ(m_device.opened, (WaveFormat{1, 22050, 16}));
    for (const SoundClip clip : {SoundClip::Ball, SoundClip::Click, SoundClip::Walk}) {
        m_device.played.clear();
        player.playClip(clip);
        const SampleRange range = sampleRange(clip);
        ASSERT_EQ(m_device.played.size(), 1u);
        const std::vector<uint8_t>& frames = m_device.played[0];
        // Each sample takes two bytes and `last` belongs to the clip, hence the + 1: a range of 10
        // to 19 gives 10 samples, 20 bytes.
        ASSERT_EQ(frames.size(), 2u * (range.last - range.first + 1));
        // The expected value wraps like the 16-bit sample: position 40000 reads as -25536.
        EXPECT_EQ(sampleAt(frames, 0), static_cast<int16_t>(range.first));
        EXPECT_EQ(sampleAt(frames, frames.size() / 2 - 1), static_cast<int16_t>(range.last));
    }
    EXPECT_EQ(m_settings.soundOn, 1);
}

TEST_F(ClipPlayerTest, AnyFailureSwitchesSoundOffSilently) {
    const struct {
        const char* what;
        bool fileThere, opens, plays;
        SoundClip clip;
    } cases[] = {
        {"no wave file", false, true, true, SoundClip::Ball},
        {"no sound device", true, false, true, SoundClip::Ball},
        {"device error while playing", true, true, false, SoundClip::Ball},
        {"clip beyond the end of the file", true, true, true, SoundClip::TuneLast},
    };
    // Each case gets fresh settings and a fresh device, because the failure before it has left
    // sound switched off.
    for (const auto& c : cases) {
        GameSettings settings;
        FakeSoundDevice device;
        device.openWorks = c.opens;
        device.playWorks = c.plays;
        ClipPlayer player(settings, device);
        player.openSound(c.fileThere ? m_wave : fs::path(m_wave.string() + ".missing"));
        player.playClip(c.clip);
        EXPECT_EQ(settings.soundOn, 0) << c.what;
        // Off stays off: nothing more reaches the device.
        const std::size_t playedBefore = device.played.size();
        player.playClip(SoundClip::Click);
        EXPECT_EQ(device.played.size(), playedBefore) << c.what;
    }
}

TEST_F(ClipPlayerTest, NothingHappensWhileSoundIsOff) {
    m_settings.soundOn = 0;
    ClipPlayer player(m_settings, m_device);
    player.openSound(m_wave);
    player.playClip(SoundClip::Strike);
    EXPECT_EQ(m_device.opens, 0);
    EXPECT_TRUE(m_device.played.empty());
    EXPECT_EQ(m_settings.soundOn, 0);
}

TEST_F(ClipPlayerTest, SoundSwitchedOnLaterPlaysOnTheDeviceOpenedAtStart) {
    ClipPlayer player(m_settings, m_device);
    player.openSound(m_wave);
    m_settings.soundOn = 0; // the settings file said no sound
    player.playClip(SoundClip::Ball);
    m_settings.soundOn = 1;
    player.playClip(SoundClip::Click);
    ASSERT_EQ(m_device.played.size(), 1u);
    // Click's 144 samples show that the one clip played is the second; Ball was dropped, not held
    // back.
    EXPECT_EQ(m_device.played[0].size(), 2u * 144);
    player.closeSound();
    // Closing twice must reach the device only once.
    player.closeSound();
    EXPECT_EQ(m_device.closes, 1);
}

} // namespace
