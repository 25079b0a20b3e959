#pragma once

class PrintService;
class ProgramWindow;

// Connects File > Print > Game... and Blank Score Sheets... to the main
// window's command table; both print on the program's printer.
void connectPrintCommands(ProgramWindow& window, PrintService& printer);
