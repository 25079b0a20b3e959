#pragma once

#include <cstdint>
#include <string>

// The user options, kept in kvbopt.ini and shown as check marks in the
// Options menu. Sound and "Hit To" are on, and live pages off, until the
// settings file says otherwise.
struct GameSettings {
    int16_t soundOn = 1;
    int16_t hitToOn = 1; // ask where the ball was hit after an at-bat outcome
    // The folder where the game being scored keeps its page and the index
    // up to date after every stored at-bat; empty for none. UTF-8.
    std::string livePagesFolder;
};
