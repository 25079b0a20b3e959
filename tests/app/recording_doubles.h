#pragma once

#include "app/menu_marks.h"
#include "app/sound.h"
#include "app/sound_device.h"

#include <map>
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

class FakeMenu final : public MenuMarks {
public:
    void setEnabled(Command command, bool on) override { enabled[command] = on; }
    void setChecked(Command command, bool on) override { checked[command] = on; }
    bool isEnabled(Command command) const override {
        return !enabled.contains(command) || enabled.at(command);
    }
    bool isChecked(Command command) const override {
        return checked.contains(command) && checked.at(command);
    }
    std::map<Command, bool> enabled;
    std::map<Command, bool> checked;
};
