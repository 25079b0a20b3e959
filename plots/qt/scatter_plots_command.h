#pragma once

class MainWindow;
struct ScoringDesk;

// Statistics > Scatter Plots...: while a game is scored, that game (saved
// first) alone; otherwise the games chosen in "Select Games To Analyze".
// The Scatter Plots window then shows them and prints on the window's
// printer.
void connectScatterPlotsCommand(MainWindow& window, ScoringDesk& desk);
