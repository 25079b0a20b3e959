#pragma once

#include "data/game_document.h"
#include "data/program_state.h"

// The figures of the "Current Pitcher/Inning Stats" window, for the side at
// bat.

// The current pitcher's work against this side: every earlier at-bat of the
// side with his name, and the at-bat on show.
struct PitcherLine {
    int pitches = 0;
    int balls = 0;
    int strikes = 0;
    int strikeouts = 0;
    int walks = 0;
};

// `working` is the at-bat on show; its pitcher is the one counted.
PitcherLine pitcherLine(const GameDocument& document, const ProgramValues& values,
                        const AtBat& working);

// Runs, hits, errors and runners left on base of the side at bat.
struct InningLine {
    int runs = 0;
    int hits = 0;
    int errors = 0;
    int leftOnBase = 0;
};

// Over the side's stored at-bats of `inning`.
InningLine inningLine(const GameDocument& document, const ProgramValues& values, int inning);
// The sum of the inning lines of all innings.
InningLine gameLine(const GameDocument& document, const ProgramValues& values);
