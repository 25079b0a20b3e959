#include "app/qt/alsa_sound_device.h"

#include <alsa/asoundlib.h>

namespace {

// A clip's end is heard within this much of its last sample; it also bounds
// how long a stalled device can keep the program waiting.
constexpr unsigned kLatencyMicroseconds = 100'000;

// ALSA reports its own errors on the terminal; a missing sound card is
// normal here and only switches sound off.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

AlsaSoundDevice::AlsaSoundDevice(std::string deviceName) : m_deviceName(std::move(deviceName)) {}

AlsaSoundDevice::~AlsaSoundDevice() {
    close();
}

bool AlsaSoundDevice::open(const WaveFormat& format) {
    close();
    snd_lib_error_set_handler(ignoreAlsaError);
    snd_pcm_t* pcm = nullptr;
    // Opened without blocking so a card that another program holds fails
    // at once instead of keeping the program waiting; writes then block
    // so that a clip plays to its end.
    if (snd_pcm_open(&pcm, m_deviceName.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return false;
    }
    if (snd_pcm_nonblock(pcm, 0) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    const snd_pcm_format_t sampleFormat =
        format.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm, sampleFormat, SND_PCM_ACCESS_RW_INTERLEAVED, format.channels,
                           format.sampleRate, 1, kLatencyMicroseconds) < 0) {
        snd_pcm_close(pcm);
        return false;
    }
    m_pcm = pcm;
    m_bytesPerFrame = format.bytesPerFrame();
    return true;
}

bool AlsaSoundDevice::play(std::span<const uint8_t> frames) {
    if (m_pcm == nullptr || m_bytesPerFrame == 0) {
        return false;
    }
    if (snd_pcm_prepare(m_pcm) < 0) {
        return false;
    }
    const uint8_t* next = frames.data();
    auto left = static_cast<snd_pcm_uframes_t>(frames.size() / m_bytesPerFrame);
    while (left > 0) {
        const snd_pcm_sframes_t written = snd_pcm_writei(m_pcm, next, left);
        if (written < 0) {
            // An underrun between two writes is recoverable; anything else
            // ends the clip as a failure.
            if (snd_pcm_recover(m_pcm, static_cast<int>(written), 1) < 0) {
                return false;
            }
            continue;
        }
        next += static_cast<std::size_t>(written) * m_bytesPerFrame;
        left -= static_cast<snd_pcm_uframes_t>(written);
    }
    // Wait until the last sample has been played.
    return snd_pcm_drain(m_pcm) >= 0;
}

void AlsaSoundDevice::close() {
    if (m_pcm != nullptr) {
        snd_pcm_drop(m_pcm);
        snd_pcm_close(m_pcm);
        m_pcm = nullptr;
    }
}
