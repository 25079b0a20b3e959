/*
 * Guards the sound device behind the soundOn setting, which both openSound and playRange test
 * first; a failure in either clears it, so later calls return at once until something sets it
 * again.
 */
#include "app/clip_player.h"

ClipPlayer::ClipPlayer(GameSettings& settings, SoundDevice& device)
    : m_settings(settings), m_device(device) {}

ClipPlayer::~ClipPlayer() {
    closeSound();
}

void ClipPlayer::openSound(const std::filesystem::path& waveFile) {
    if (m_settings.soundOn == 0) {
        return;
    }
    closeSound();
    if (!readWaveFile(waveFile, m_wave) || !m_device.open(m_wave.format)) {
        switchOff();
        return;
    }
    m_open = true;
}

void ClipPlayer::playClip(SoundClip clip) {
    playRange(sampleRange(clip));
}

void ClipPlayer::playRange(SampleRange range) {
    if (m_settings.soundOn == 0) {
        return;
    }
    if (!m_open || !m_wave.holds(range) || !m_device.play(m_wave.frames(range))) {
        switchOff();
    }
}

void ClipPlayer::closeSound() {
    if (m_open) {
        m_device.close();
        m_open = false;
    }
}

// Leaves the device and m_open as they are, so closeSound still releases a device that was open
// when playing failed.
void ClipPlayer::switchOff() {
    m_settings.soundOn = 0;
}
