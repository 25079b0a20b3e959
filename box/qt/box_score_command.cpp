/*
 * Ties the Box Score command and the scoring desk's change notice to a single window. The command
 * takes its box from the game being scored or from a chosen file, then creates the window if
 * needed and fills it before showing it. The change notice only refreshes a window that exists.
 * Both handlers share one guarded pointer and hold references, so the main window, print service
 * and desk must outlive them.
 */
#include "box/qt/box_score_command.h"

#include "box/qt/box_score_window.h"
#include "data/game_file.h"
#include "flow/qt/desktop_scoring.h"
#include "kit/qt/dialog_services.h"
#include "kit/qt/program_window.h"

#include <memory>
#include <optional>

#include <QPointer>

namespace {

std::optional<BoxScore> boxOfChosenGame(ProgramWindow& window) {
    const auto path = chooseFile(&window, QStringLiteral("Box Score of Game"),
                                 QStringLiteral("*.gam"), FileDialogPurpose::Open);
    // A cancelled choice ends quietly; only a failed read gets a message.
    if (!path) {
        return std::nullopt;
    }
    GameDocument game;
    ProgramValues untouched; // reading a game for its box changes nothing of the program's
    const FileResult read = readGameFile(game, path->toStdString(), false, untouched);
    if (!read) {
        messageBox(&window, QString::fromStdString(read.reason()),
                   QStringLiteral("Cannot Read File"), kBoxOk | kIconExclamation);
        return std::nullopt;
    }
    return boxScoreOf(game, path->toStdString());
}

} // namespace

void connectBoxScoreCommand(ProgramWindow& window, PrintService& printer, ScoringDesk& desk) {
    // The one Box Score window, once opened; the main window owns it.
    auto shown = std::make_shared<QPointer<BoxScoreWindow>>();
    window.commands().connect(Command::BoxScore, [&window, &printer, &desk, shown] {
        const bool scoring = window.values().gameActive != 0 && desk.game != nullptr;
        std::optional<BoxScore> box =
            scoring ? boxScoreOf(*desk.game, desk.game->fileName) : boxOfChosenGame(window);
        if (!box) {
            return;
        }
        // The QPointer turns null when the window is destroyed, so a later command makes a new one
        // instead of using a dangling pointer.
        if (shown->isNull()) {
            *shown = new BoxScoreWindow(&window, printer);
        }
        BoxScoreWindow* boxWindow = shown->data();
        boxWindow->showBox(std::move(*box));
        boxWindow->show();
        boxWindow->raise();
        boxWindow->activateWindow();
    });
    desk.scoreChanged = [&desk, shown] {
        BoxScoreWindow* boxWindow = shown->data();
        // A box opened from another file keeps its content while this game is scored.
        if (boxWindow != nullptr && desk.game != nullptr &&
            boxWindow->box().file == desk.game->fileName) {
            boxWindow->showBox(boxScoreOf(*desk.game, desk.game->fileName));
        }
    };
}
