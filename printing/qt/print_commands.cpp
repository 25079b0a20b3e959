/*
 * Ties two print commands of the window to their jobs. Each runs its dialog first, and only a
 * close with kResultOk leads on to a printout built from the dialog's choices and passed to the
 * PrintService. The connected lambdas hold references to the window and the service, so both must
 * outlive any use of the commands.
 */
#include "printing/qt/print_commands.h"

#include "data/game_file.h"
#include "kit/qt/program_window.h"
#include "printing/qt/blank_sheets_dialog.h"
#include "printing/qt/blank_sheets_printout.h"
#include "printing/qt/print_game_dialog.h"
#include "printing/qt/print_service.h"

#include <QDir>

namespace {

void printGame(ProgramWindow& window, PrintService& printer) {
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
    // The printout takes over the document by move, so game must not be read after this line.
    GamePrintout printout(std::move(game), dialog.options(), dialog.chosenFile());
    // The result can be ignored: print shows its own message boxes for failures, and a cancelled
    // job needs none.
    printer.print(&window, printout);
}

void printBlankSheets(ProgramWindow& window, PrintService& printer) {
    BlankSheetsDialog dialog(&window, printer);
    if (dialog.exec() != kResultOk) {
        return;
    }
    BlankSheetsPrintout printout(dialog.pages());
    printer.print(&window, printout);
}

} // namespace

void connectPrintCommands(ProgramWindow& window, PrintService& printer) {
    window.commands().connect(Command::PrintGame,
                              [&window, &printer] { printGame(window, printer); });
    window.commands().connect(Command::PrintBlankSheets,
                              [&window, &printer] { printBlankSheets(window, printer); });
}
