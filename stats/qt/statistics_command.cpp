/*
 * Runs the statistics command from the choice of games to the printed sheet. One StatsContext,
 * made afresh for each run, carries everything: it receives the file names and the club, then the
 * tables as the games are read, and is then shared by the Statistics window and the printout. The
 * steps depend on this order, and a cancelled choice or reading ends the run before the window
 * opens.
 */
#include "stats/qt/statistics_command.h"

#include "data/cp1252.h"
#include "flow/qt/desktop_scoring.h"
#include "kit/qt/program_window.h"
#include "printing/qt/print_service.h"
#include "stats/accumulate.h"
#include "stats/qt/pick_team_dialog.h"
#include "stats/qt/select_games_dialog.h"
#include "stats/qt/stats_dialog.h"
#include "stats/qt/stats_printout.h"

#include <QProgressDialog>

namespace {

// The game being scored is saved and analysed alone, for the club picked.
bool chooseGameInPlay(ProgramWindow& window, ScoringDesk& desk, StatsContext& context) {
    // The game enters the context by its file name, so it has to be saved before anything is read;
    // a failed save stops here with its reason shown.
    const FileResult saved = desk.saveGame();
    if (!saved) {
        messageBox(&window, QString::fromStdString(saved.reason()), QStringLiteral("Not Saved"),
                   kBoxOk | kIconExclamation);
        return false;
    }
    const GameDocument& game = *desk.game;
    AddGameFile(context, game.fileName);
    TPickTeamDialog pick(&window, textOf(game.home.header.name), textOf(game.visitor.header.name),
                         window.values().state.topHalf == 1);
    const int picked = pick.exec();
    if (picked == kResultCancel) {
        return false;
    }
    context.teamName =
        picked == TPickTeamDialog::kHomeTeam ? game.home.header.name : game.visitor.header.name;
    return true;
}

} // namespace

bool accumulateWithProgress(QWidget* parent, StatsContext& context, int showAfterMs) {
    const int games = static_cast<int>(context.gameFiles.size());
    QProgressDialog progress(QStringLiteral("Reading the games..."), QStringLiteral("&Cancel"), 0,
                             games, parent);
    progress.setObjectName(QStringLiteral("ReadingGames"));
    progress.setWindowTitle(QStringLiteral("Statistics"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(showAfterMs);
    for (int i = 0; i < games; ++i) {
        progress.setLabelText(QStringLiteral("%1 of %2 games read").arg(i).arg(games));
        // For a window-modal box setValue also handles waiting events, which lets a click on
        // Cancel reach wasCanceled just below. The value counts the games already read.
        progress.setValue(i);
        if (progress.wasCanceled()) {
            return false;
        }
        accumulateGame(context, static_cast<std::size_t>(i));
    }
    progress.setValue(games);
    finishStatistics(context);
    return true;
}

void connectStatisticsCommand(ProgramWindow& window, PrintService& printer, ScoringDesk& desk) {
    // The folder of the last selection, for the next one.
    auto folder = std::make_shared<std::filesystem::path>(std::filesystem::current_path());
    // The handler outlives this call, so it shares ownership of the folder, while the window,
    // printer and desk are held by reference and must last as long as the connection.
    window.commands().connect(Command::TeamAndPlayerStats, [&window, &printer, &desk, folder] {
        StatsContext context;
        const bool chosen = window.values().gameActive != 0 && desk.game != nullptr
                                ? chooseGameInPlay(window, desk, context)
                                : selectStatisticsGames(&window, *folder, context);
        if (!chosen || !accumulateWithProgress(&window, context)) {
            return;
        }
        TStatsDialog statistics(&window, context, printer);
        if (statistics.exec() == TStatsDialog::kPrintResult) {
            StatsPrintout printout(context);
            printer.print(&window, printout);
        }
    });
}
