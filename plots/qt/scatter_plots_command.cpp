/*
 * Hooks the Scatter Plots command to the window. On the command a fresh PlotContext is filled with
 * game files by chooseGames, then lent to a modal dialog that plots and prints it. A cancelled
 * selection or a failed save ends the command before the dialog opens.
 */
#include "plots/qt/scatter_plots_command.h"

#include "flow/qt/desktop_scoring.h"
#include "kit/qt/program_window.h"
#include "plots/qt/scatter_plots_dialog.h"
#include "stats/qt/select_games_dialog.h"

#include <filesystem>
#include <memory>

namespace {

bool chooseGames(ProgramWindow& window, ScoringDesk& desk, std::filesystem::path& folder,
                 PlotContext& context) {
    // The plots are built from game files, so the game in progress is saved first; otherwise its
    // latest at-bats would be absent.
    if (window.values().gameActive != 0 && desk.game != nullptr) {
        const FileResult saved = desk.saveGame();
        if (!saved) {
            messageBox(&window, QString::fromStdString(saved.reason()), QStringLiteral("Not Saved"),
                       kBoxOk | kIconExclamation);
            return false;
        }
        return addPlotGame(context, desk.game->fileName);
    }
    const auto games = selectPlotGames(&window, folder);
    if (!games) {
        return false;
    }
    for (const std::string& path : *games) {
        if (!addPlotGame(context, path)) {
            break; // the first 1000 are plotted
        }
    }
    return true;
}

} // namespace

void connectScatterPlotsCommand(ProgramWindow& window, PrintService& printer, ScoringDesk& desk) {
    // The folder of the last selection, for the next one.
    auto folder = std::make_shared<std::filesystem::path>(std::filesystem::current_path());
    // The lambda shares ownership of the folder, so it outlives this function; window, printer and
    // desk are held by reference and must outlive the connection.
    window.commands().connect(Command::ScatterPlots, [&window, &printer, &desk, folder] {
        PlotContext context;
        if (!chooseGames(window, desk, *folder, context)) {
            return;
        }
        ScatterPlotsDialog plots(&window, context, printer);
        plots.exec();
    });
}
