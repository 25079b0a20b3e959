#pragma once

// How the Current Batter panel closed, and so what the scoring loop does next.
// These are the panel's dialog result codes.
enum class CurrentBatterResult : int {
    Escape = 0,
    Ok = 1,
    NextAtBat = 1002,
    PreviousAtBat = 1003,
    StopGame = 1004, // after the scorer confirmed
    NextInning = 1005,
    PreviousInning = 1006,
    JumpToAtBat = 1008, // a double click on an at-bat of the side at bat
};

// The panel's two check boxes, kept by the scoring loop across at-bats.
struct ViewFlags {
    bool showFielders = false;
    bool showRunners = false;
};
