#pragma once

#include "data/team.h"
#include "scoring/scorer_prompts.h"

#include <string>
#include <vector>

// The start-of-game check of one team's lineup: a batting order without
// duplicates or holes, and a pitcher of record. It may take the starting
// pitcher from the batting order, or, when no pitcher bats, ask whether a
// designated hitter bats for him and which roster pitcher starts. Every
// failure has told the scorer why; what the check gave the team stays.
bool CheckLineup(Team& team, ScorerPrompts& prompts);

// The roster's pitchers as the Select Pitcher list shows them: "21, Hal Finn",
// "00, Sal Ortiz" for uniform -1; and their roster indexes, row for row.
std::vector<std::string> pitcherRows(const Team& team);
std::vector<int> pitcherRosterIndexes(const Team& team);
