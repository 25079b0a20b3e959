#pragma once

class ProgramWindow;
struct AtBat;
struct ScoringContext;

// The Lineup Change menu and Add and Modify Player while a game is scored:
// Substitutions (114), Modify Player (118), Add Player (119), Courtesy
// Runner (121), Undo Substitution (122) and Courtesy Batter (123) open their
// dialogs on `context`'s game and on `working`, the at-bat being scored.
// Both outlive the connection; disconnect when scoring ends.
void connectLineupCommands(ProgramWindow& window, ScoringContext& context, AtBat& working);
void disconnectLineupCommands(ProgramWindow& window);
