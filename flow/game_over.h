#pragma once

#include "scoring/scoring_context.h"

#include <string>
#include <vector>

// The end of a game: both teams' run totals and the pitchers of record.

// Sets `visitorRuns` and `homeRuns` from the inning table: every inning up
// to and including the first whose visiting half is still open.
void totalRuns(GameDocument& document);

// Who pitched for one team, in the order they took the mound, from the
// at-bats of the team they pitched to. A pitcher who came back after another
// is listed again; at most ten are listed.
std::vector<Player> pitchersFacing(const std::vector<AtBat>& opponentAtBats);

// "#21, Hal Finn", "#00, Sal Ortiz".
std::string gameOverRow(const Player& pitcher);

// The Game Over dialog: totals the runs; on a tie says so and credits
// nobody; otherwise lets the scorer pick the winning, saving and losing
// pitchers. A decision left unpicked holds the name "None".
void runGameOver(ScoringContext& context);
