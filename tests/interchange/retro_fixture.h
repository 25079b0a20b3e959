#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The fixtures in tests/fixtures/retro are excerpts of Retrosheet's 2019
// event files; their NOTICE travels with them: "The information used here
// was obtained free of charge from and is copyrighted by Retrosheet.
// Interested parties may contact Retrosheet at "www.retrosheet.org"."

inline const std::string kRetro = std::string(KVB_TEST_FIXTURES) + "/retro/";

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}
