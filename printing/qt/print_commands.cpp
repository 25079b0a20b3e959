/*
 * Each print command runs a modal dialog, builds a printout from the choices made there and hands
 * it to the window's print service. The printouts can live on the stack because print() returns
 * only once the painter has been closed. Both handlers hold the window by reference, so it has to
 * outlive their entries in its command table.
 */
#include "printing/qt/print_commands.h"

#include "app/qt/main_window.h"
#include "data/game_file.h"
#include "printing/qt/blank_sheets_dialog.h"
#include "printing/qt/blank_sheets_printout.h"
#include "printing/qt/print_game_dialog.h"

#include <QDir>

namespace {

void printGame(MainWindow& window) {
    PrintService& printer = window.printService();
    PrintGameDialog dialog(&window, printer, QDir::currentPath());
    if (dialog.exec() != kResultOk) {
        return;
    }
    GameDocument game;
    ProgramValues untouched; // the game being scored is not involved
    const FileResult read = readGameFile(game, dialog.chosenFile().toStdString(), false, untouched);
    if (!read) {
        // Nothing is printed for a game that cannot be read.
        messageBox(&window, QString::fromStdString(read.reason()), QStringLiteral("Print Game"),
                   kBoxOk | kIconExclamation);
        return;
    }
    // The dialog object outlives exec(), so its options and file can still be read here. game is
    // moved from and must not be used afterwards.
    GamePrintout printout(std::move(game), dialog.options(), dialog.chosenFile());
    printer.print(&window, printout);
}

void printBlankSheets(MainWindow& window) {
    BlankSheetsDialog dialog(&window, window.printService());
    if (dialog.exec() != kResultOk) {
        return;
    }
    BlankSheetsPrintout printout(dialog.pages());
    window.printService().print(&window, printout);
}

} // namespace

void connectPrintCommands(MainWindow& window) {
    window.commands().connect(Command::PrintGame, [&window] { printGame(window); });
    window.commands().connect(Command::PrintBlankSheets, [&window] { printBlankSheets(window); });
}
