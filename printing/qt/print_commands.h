#pragma once

class MainWindow;

// Connects File > Print > Game... and Blank Score Sheets... to the main
// window's command table; both print on the window's printer.
void connectPrintCommands(MainWindow& window);
