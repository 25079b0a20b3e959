#pragma once

#include "app/wave_file.h"

#include <cstdint>
#include <span>

// The output the clips go to. The desktop program uses the system's sound
// card; tests use a device that records or fails on purpose.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Prepares the device for sound in `format`; false when it cannot.
    virtual bool open(const WaveFormat& format) = 0;
    // Plays whole frames and returns when the last one has been heard;
    // false on any device error.
    virtual bool play(std::span<const uint8_t> frames) = 0;
    // Stops what is playing and releases the device. Safe to call twice.
    virtual void close() = 0;
};
