#pragma once

#include "support/file_text.h"

#include <string>

// The fixtures in tests/fixtures/retro are excerpts of Retrosheet's 2019
// event files; their NOTICE travels with them: "The information used here
// was obtained free of charge from and is copyrighted by Retrosheet.
// Interested parties may contact Retrosheet at "www.retrosheet.org"."

inline const std::string kRetro = std::string(KVB_TEST_FIXTURES) + "/retro/";
