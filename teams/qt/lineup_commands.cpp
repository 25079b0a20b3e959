/*
 * Ties the lineup commands to their dialogs while a game is scored. Each handler builds its dialog
 * afresh, runs it modally and, apart from Substitutions, changes the game only after OK. The
 * handlers hold references to the context and the at-bat, so disconnectLineupCommands() has to run
 * before either is destroyed.
 */
#include "teams/qt/lineup_commands.h"

#include "kit/qt/program_window.h"
#include "teams/courtesy_players.h"
#include "teams/qt/add_player_dialog.h"
#include "teams/qt/courtesy_dialogs.h"
#include "teams/qt/modify_player_dialog.h"
#include "teams/qt/positions_dialog.h"
#include "teams/qt/undo_sub_dialog.h"

namespace {

// The commands to disconnect. A command connected below but left out here would keep its handler,
// with references to a context that may be gone.
constexpr Command kLineupCommands[] = {Command::Substitutions,    Command::ModifyPlayer,
                                       Command::AddPlayer,        Command::CourtesyRunner,
                                       Command::UndoSubstitution, Command::CourtesyBatter};

} // namespace

void connectLineupCommands(ProgramWindow& window, ScoringContext& context, AtBat& working) {
    CommandTable& commands = window.commands();
    commands.connect(Command::Substitutions, [&window, &context, &working] {
        TPositionsDialog dialog(&window, context, working);
        dialog.exec();
    });
    commands.connect(Command::CourtesyBatter, [&window, &context, &working] {
        TCourtesyBatterDialog dialog(&window, courtesyBatterCaption(working),
                                     courtesyRows(context));
        if (dialog.exec() == kResultOk) {
            // The row counts within courtesyRows(context) and is passed on even when empty, so an
            // OK without a pick also reaches the core.
            chooseCourtesyBatter(context, working, dialog.chosenRow());
        }
    });
    commands.connect(Command::CourtesyRunner, [&window, &context, &working] {
        TCourtesyRunnerDialog dialog(&window, courtesyRunnerCaption(working),
                                     courtesyRows(context));
        if (dialog.exec() == kResultOk) {
            chooseCourtesyRunner(context, working, dialog.chosenRow());
        }
    });
    commands.connect(Command::UndoSubstitution, [&window, &context, &working] {
        // The dialog works on this undo object, which must outlive it; confirm() then applies what
        // was chosen there. Without OK the object is dropped unconfirmed.
        SubstitutionUndo undo(context.document);
        TUndoSubDialog dialog(&window, undo, context.prompts);
        if (dialog.exec() == kResultOk) {
            undo.confirm(context, working);
        }
    });
    commands.connect(Command::AddPlayer, [&window, &context] {
        TAddPlayerDialog dialog(&window, context.document, context.battingSide());
        if (dialog.exec() == kResultOk) {
            const NewPlayerChoice added = dialog.choice();
            addRosterPlayer(context.document, context.prompts, added.side, added.name,
                            added.position, added.uniformNumber);
        }
    });
    commands.connect(Command::ModifyPlayer, [&window, &context, &working] {
        // Built from the game at each opening, so the dialog starts from the current rosters and
        // corrections from a cancelled session do not return.
        PlayerCorrections corrections(context.document, context.values);
        TModifyPlayerDialog dialog(&window, corrections);
        if (dialog.exec() == kResultOk) {
            corrections.confirm(context, working);
        }
    });
}

void disconnectLineupCommands(ProgramWindow& window) {
    for (const Command command : kLineupCommands) {
        // An empty handler takes the place of each lambda, and with it go the references that
        // lambda held.
        window.commands().connect(command, {});
    }
}
