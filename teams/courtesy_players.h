#pragma once

#include "scoring/scoring_context.h"

#include <optional>
#include <string>
#include <vector>

// A courtesy batter bats, or a courtesy runner runs, for the batter of the
// at-bat being scored. Only that at-bat changes: the roster and the lineup
// history stay as they are.

// The names of the batting team's roster, the rows of the "Batter:" and
// "Runner:" lists.
std::vector<std::string> courtesyRows(const ScoringContext& context);

// "Select Courtesy Batter For %s" and "Select Courtesy Runner For %s", with
// the at-bat's batter.
std::string courtesyBatterCaption(const AtBat& working);
std::string courtesyRunnerCaption(const AtBat& working);

// OK with roster row `row` of the batting team (or nothing chosen): the
// player bats in the batter's place, as PinchHitter, and runs for himself.
// The views are told to repaint either way.
void chooseCourtesyBatter(ScoringContext& context, AtBat& working, std::optional<int> row);
// OK with roster row `row`: the player runs for the batter, as PinchRunner.
void chooseCourtesyRunner(ScoringContext& context, AtBat& working, std::optional<int> row);
