#pragma once

#include "data/game_document.h"
#include "data/ordinal_suffix.h"
#include "data/program_state.h"

#include <array>
#include <optional>
#include <string>

// What the "Current Score" window says: the half-inning and outs, the state
// of the at-bat on show, and the line score.

// Sets the runs of every half in the inning table from the at-bats: each
// runner who reached home counts for his team's half of his inning.
void recountRuns(GameDocument& document);
// The same for one side's half of one inning.
void recountRunsOfHalf(GameDocument& document, Side side, int16_t inning);

// "Top of the 3rd, 1 Out", "Bottom of the 1st, 2 Outs".
std::string scoreTitle(const ProgramValues& values);

// "Up to Bat: #7 Sam Reyes", "#12 running for #7, on 2nd", ...
std::string atBatStatus(const AtBat& atBat);

// The nine innings shown, the first nine until the game goes past them and
// then the latest nine, and the totals. An inning a team has not batted in
// yet shows no number.
struct LineScore {
    int firstInning = 1; // the inning number of the first column
    std::array<std::optional<int>, 9> visitorRuns{};
    std::array<std::optional<int>, 9> homeRuns{};
    int visitorTotal = 0;
    int homeTotal = 0;
};

// From the runs of the inning table (see recountRuns).
LineScore lineScore(const GameDocument& document, const ProgramValues& values);

// The window's caption: "V: 3 H: 2".
std::string scoreCaption(const LineScore& score);
