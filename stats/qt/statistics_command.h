#pragma once

#include "stats/stats_context.h"

class PrintService;
class ProgramWindow;
class QWidget;
struct ScoringDesk;

// Statistics > Team and Player Stats...: while a game is scored, that game
// (saved first) for the club picked in "Pick Team"; otherwise the games and
// the club chosen in "Select Applicable Games To Analyze". The games are
// read, the Statistics window shows the tables, and its Print prints them.
void connectStatisticsCommand(ProgramWindow& window, PrintService& printer, ScoringDesk& desk);

// Reads every game of the context and builds its tables. When that takes
// longer than `showAfterMs`, a box shows how many games have been read and
// lets the scorer cancel; false when cancelled (the tables are then
// incomplete).
bool accumulateWithProgress(QWidget* parent, StatsContext& context, int showAfterMs = 500);
