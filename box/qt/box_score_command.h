#pragma once

class PrintService;
class ProgramWindow;
struct ScoringDesk;

// Statistics > Box Score...: while a game is scored, the box of that game;
// otherwise of the game file the scorer opens (one that cannot be read is
// named in a message box). One Box Score window shows it, opened or
// brought to the front; while the game it shows is scored it follows each
// stored at-bat and correction.
void connectBoxScoreCommand(ProgramWindow& window, PrintService& printer, ScoringDesk& desk);
