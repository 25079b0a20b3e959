#pragma once

#include "app/sound_device.h"

#include <string>

struct _snd_pcm;

// Plays clips through ALSA. "default" reaches the desktop's sound server;
// without a sound card opening fails at once, and the player switches
// sound off.
class AlsaSoundDevice final : public SoundDevice {
public:
    explicit AlsaSoundDevice(std::string deviceName = "default");
    ~AlsaSoundDevice() override;
    AlsaSoundDevice(const AlsaSoundDevice&) = delete;
    AlsaSoundDevice& operator=(const AlsaSoundDevice&) = delete;

    bool open(const WaveFormat& format) override;
    bool play(std::span<const uint8_t> frames) override;
    void close() override;

private:
    std::string m_deviceName;
    _snd_pcm* m_pcm = nullptr;
    uint32_t m_bytesPerFrame = 0;
};
