#pragma once

class PrintService;
class ProgramWindow;
struct ScoringDesk;

// Statistics > Scatter Plots...: while a game is scored, that game (saved
// first) alone; otherwise the games chosen in "Select Games To Analyze".
// The Scatter Plots window then shows them and prints on the program's
// printer.
void connectScatterPlotsCommand(ProgramWindow& window, PrintService& printer, ScoringDesk& desk);
