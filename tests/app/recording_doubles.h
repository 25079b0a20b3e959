#pragma once

#include "app/sound_device.h"
#include "kit/sound.h"
#include "tests/kit/fake_menu.h"

#include <vector>

// A sound device that keeps what it was asked to play and fails on demand.
class FakeSoundDevice final : public SoundDevice {
public:
    bool open(const WaveFormat& format) override {
        ++opens;
        opened = format;
        return openWorks;
    }
    bool play(std::span<const uint8_t> frames) override {
        played.emplace_back(frames.begin(), frames.end());
        return playWorks;
    }
    void close() override { ++closes; }

    bool openWorks = true;
    bool playWorks = true;
    int opens = 0;
    int closes = 0;
    WaveFormat opened;
    std::vector<std::vector<uint8_t>> played;
};

// Clips asked for, in order. Given the settings, it fails as a broken device
// does: sound goes off.
class RecordingSound final : public Sound {
public:
    explicit RecordingSound(GameSettings* settingsToSwitchOff = nullptr)
        : m_settings(settingsToSwitchOff) {}
    void playClip(SoundClip clip) override {
        clips.push_back(clip);
        if (m_settings != nullptr) {
            m_settings->soundOn = 0;
        }
    }
    std::vector<SoundClip> clips;

private:
    GameSettings* m_settings;
};
