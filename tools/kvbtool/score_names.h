#pragma once

#include "data/at_bat.h"
#include "scoring/runner_advance.h"

#include <optional>
#include <string>

// The names scripts use for the scoring dialogs' choices: the code names of
// the at-bat record, matched without regard to case.

std::optional<ReachCode> reachCodeNamed(const std::string& name);
std::optional<OutCode> outCodeNamed(const std::string& name);
std::optional<AdvanceChoice> advanceChoiceNamed(const std::string& name);

std::string outCodeName(OutCode code);
