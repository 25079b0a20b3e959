#pragma once

#include <cstdint>

// The clips of kvb.wav, cut out by sample position. Every clip plays to its
// end before the program goes on.
enum class SoundClip {
    Ball,      // balls one to three
    Click,     // button presses; switching sound on
    StartGame, // Start Game in the game setup dialog
    Refusal,   // an entry the panel refuses
    Bat,       // ball put in play, foul
    Strikeout,
    HomeRun, // after the bat clip on a home run; the tune's last phrase follows
    Strike,  // strikes one and two
    Walk,
    TuneFirst,  // start-up tune, played twice
    TuneSecond, // played twice
    TuneLast,   // the tune's end; also the second home-run clip
};

struct SampleRange {
    uint32_t first;
    uint32_t last;
};

// Where each clip lies in kvb.wav, first and last sample included.
constexpr SampleRange sampleRange(SoundClip clip) {
    switch (clip) {
    case SoundClip::Ball:
        return {0, 3061};
    case SoundClip::Click:
        return {3062, 3205};
    case SoundClip::StartGame:
        return {3206, 18706};
    case SoundClip::Refusal:
        return {18707, 36722};
    case SoundClip::Bat:
        return {36723, 39020};
    case SoundClip::Strikeout:
        return {39021, 43420};
    case SoundClip::HomeRun:
        return {43421, 48616};
    case SoundClip::Strike:
        return {48617, 50672};
    case SoundClip::Walk:
        return {50673, 59316};
    case SoundClip::TuneFirst:
        return {59317, 79316};
    case SoundClip::TuneSecond:
        return {79317, 99316};
    case SoundClip::TuneLast:
        return {99317, 116986};
    }
    return {0, 0};
}

// Plays clips for the scoring rules and dialogs. The desktop program plays
// them through the sound device (switching sound off on any device error);
// tests and kvbtool record them or stay silent.
class Sound {
public:
    virtual ~Sound() = default;
    // Does nothing while sound is off; otherwise plays the clip and waits
    // for its end.
    virtual void playClip(SoundClip clip) = 0;
};
