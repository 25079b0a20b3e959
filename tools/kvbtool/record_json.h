#pragma once

#include "data/game_file.h"
#include "data/team_file.h"

#include <nlohmann/json.hpp>

// The records as JSON, keyed by their field names. Texts are the bytes up to
// the first NUL, converted to UTF-8.

nlohmann::ordered_json playerJson(const Player& player);
nlohmann::ordered_json teamHeaderJson(const TeamHeader& header);
nlohmann::ordered_json atBatJson(const AtBat& atBat);

nlohmann::ordered_json teamFileJson(const TeamSection& section);
nlohmann::ordered_json gameFileJson(const GameFileContents& contents);
