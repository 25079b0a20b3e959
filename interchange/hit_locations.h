#pragma once

#include "scoring/scorer_prompts.h"

#include <optional>
#include <string>
#include <string_view>

// Retrosheet's hit location codes ("7", "78XD", "5S", "9LF", "25F") as
// points on the Current Batter panel's field picture, in the view's
// coordinates (home plate at 91,137, second base at 91,90). A code names a
// direction (the fielder or the gap between two) and a depth; the point
// lies on that direction at that depth. The table is written out in the
// README.

// Empty for a text that is not a location code.
std::optional<HitLocation> hitPointFor(std::string_view code);

// The code whose point lies nearest `point`: how an exported game writes
// the click a scorer made on the picture.
std::string locationCodeNear(HitLocation point);
