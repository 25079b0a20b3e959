#pragma once

#include "score_script.h"

#include <iosfwd>
#include <string>

class ScoringLoop;

// The script's in-game roster actions, the menu's Lineup Change commands and
// the Add and Modify Player commands:
//
//   lineup                         Lineup Changes, answered until it closes:
//     > home | > visitor             show that team
//     > PLACE "Name" POSITION        place PLACE (from 1; "PI" is the last)
//     > PLACE - POSITION             keeps the place's player
//     > ok | > cancel                OK (a refusal keeps it open) or Cancel
//   courtesy-batter "Name"|-       courtesy-runner "Name"|-
//   undo-sub                       Undo Substitution, answered by
//     > visitor ROW | > home ROW     removes that row of the list (from 1)
//     > ok | > cancel
//   add-player "Name" POSITION UNIFORM home|visitor
//   modify-player                  Modify Player, answered by
//     > home | > visitor             show that team
//     > "Current Name" "New Name" UNIFORM
//     > ok | > cancel
//
// POSITION is a long or short position name ("Pitcher" or "P", ...), or
// "RemoveDH" on the pitcher's place; UNIFORM is 00 or 0..99. Every answer is
// printed on `out` after the dialog's caption.
//
// True when `key` (lower case) names one of these actions and it has been
// replayed; a line that does not fit stops the replay.
bool replayRosterAction(const std::string& key, const ScriptLine& line, ScoringLoop& loop,
                        ScriptReader& script, std::ostream& out);
