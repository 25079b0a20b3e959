#pragma once

#include "data/program_state.h"

#include <filesystem>

// The program-wide values as the program starts: both options on, the first
// inning's top half with no outs, no game being scored, and the start-up
// directory recorded (the games keep it).
void initialiseProgramValues(ProgramValues& values, const std::filesystem::path& startDirectory);
