#pragma once

#include "data/fixed_text.h"
#include "data/game_settings.h"

#include <array>
#include <cstdint>

// The 206-byte record of program-wide values written into every game file.
// Its scoring fields belong to the game being scored; the others describe the
// program that wrote the file and are never applied when a file is read.
struct ProgramState {
    int16_t soundOn = 1;
    int16_t reserved2 = 0;
    std::array<uint8_t, 110> reserved4{};
    int16_t startDrive = 0; // drive of the start-up directory, 0 = A:
    int16_t reserved116 = 50;
    FixedText<80> startDirectory{}; // start-up directory without the drive
    int16_t soundDevice = 0;
    int16_t currentInning = 1; // 0-based inning being scored
    int16_t topHalf = 1;       // 1 = the visitors bat
    int16_t outs = 0;          // outs made in the current half-inning

    friend bool operator==(const ProgramState&, const ProgramState&) = default;
};

inline constexpr std::size_t kProgramStateSize = 206;

// The values that live for the whole run, owned by the application and handed
// by reference to what needs them. Tests make their own.
struct ProgramValues {
    ProgramState state;
    // The at-bat being shown for each team (an index into its at-bat array).
    int16_t homeIndex = 0;
    int16_t visitorIndex = 0;
    // 1 while a game is being scored; game files written then carry the
    // whole scoring state.
    int16_t gameActive = 0;
    // Set by Delete Last At Bat: the next at-bat append is skipped once.
    bool skipNextAppend = false;
    // The user's options. Game files store `settings.soundOn` in the
    // record's sound field; `state.soundOn` itself is not used.
    GameSettings settings;
};
