#pragma once

#include <cstdint>

// The two user options, kept in kvbopt.ini and shown as check marks in the
// Options menu. Both are on until the settings file says otherwise.
struct GameSettings {
    int16_t soundOn = 1;
    int16_t hitToOn = 1; // ask where the ball was hit after an at-bat outcome
};
