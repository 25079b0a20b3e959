#pragma once

#include "app/sound_device.h"
#include "app/wave_file.h"
#include "data/game_settings.h"
#include "kit/sound.h"

#include <filesystem>

// Plays the clips of kvb.wav on a sound device. Any failure (no file, no
// device, a clip the file does not hold, an error while playing) switches
// sound off in the settings without a word, so scoring goes on silently.
class ClipPlayer final : public Sound {
public:
    ClipPlayer(GameSettings& settings, SoundDevice& device);
    ~ClipPlayer() override;
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    // Reads the wave file and opens the device for it; does nothing while
    // sound is off.
    void openSound(const std::filesystem::path& waveFile);
    // Nothing while sound is off; otherwise plays the clip to its end.
    void playClip(SoundClip clip) override;
    void playRange(SampleRange range);
    void closeSound();
    bool isOpen() const { return m_open; }

private:
    void switchOff();

    GameSettings& m_settings;
    SoundDevice& m_device;
    WaveFile m_wave;
    bool m_open = false;
};

// The start-up tune: two phrases played twice each, then the closing phrase.
inline constexpr SoundClip kStartupTune[] = {SoundClip::TuneFirst, SoundClip::TuneFirst,
                                             SoundClip::TuneSecond, SoundClip::TuneSecond,
                                             SoundClip::TuneLast};
