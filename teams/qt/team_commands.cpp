/*
 * Carries out the team and game commands, each on a local Team or document that lives as long as
 * the command. The usual path is to choose a file, read it, run the dialog on the local copy and
 * write it back only after the dialog is confirmed. Menu commands and a file given by name meet in
 * editTeamFile() and editGameFile(), which differ for them only in whether a missing file may
 * start a new one. Games also share the window's ProgramValues, whose gameActive is 1 just while a
 * game is written or scored.
 */
#include "teams/qt/team_commands.h"

#include "data/file_names.h"
#include "data/game_file.h"
#include "data/team_file.h"
#include "data/team_import.h"
#include "flow/game_recovery.h"
#include "kit/qt/dialog_services.h"
#include "kit/qt/program_window.h"
#include "teams/qt/dialog_prompts.h"
#include "teams/qt/game_dialog.h"
#include "teams/qt/team_dialog.h"

namespace {

// WriteFailed is the one status titled "Not Saved"; any other failure counts as a reading problem.
void showFileFailure(QWidget* owner, const FileResult& result) {
    messageBox(owner, QString::fromStdString(result.reason()),
               result.status() == FileResult::Status::WriteFailed
                   ? QStringLiteral("Not Saved")
                   : QStringLiteral("Cannot Read File"),
               kBoxOk | kIconExclamation);
}

std::optional<std::string> chooseTeamSavePath(QWidget* owner) {
    const auto path = chooseFile(owner, QStringLiteral("Save Team As..."), QStringLiteral("*.tem"),
                                 FileDialogPurpose::Save);
    if (!path) {
        return std::nullopt;
    }
    return withDefaultExtension(path->toStdString(), ".tem");
}

// The chosen path is stored in the team before writing, so the written team already carries its
// new name. Cancelling the file dialog returns without writing.
void saveNewTeam(QWidget* owner, Team& team) {
    const auto path = chooseTeamSavePath(owner);
    if (!path) {
        return;
    }
    team.fileName = *path;
    if (const auto written = writeTeamFile(team, team.fileName); !written) {
        showFileFailure(owner, written);
    }
}

void newTeam(ProgramWindow& window, Sound& sound) {
    Team team;
    TTeamDialog dialog(&window, team, true, sound);
    if (dialog.exec() == kResultOk) {
        saveNewTeam(&window, team);
    }
}

// Only a file that is not there yet starts an empty team, and only when the
// scorer named it in the file dialog; one that cannot be read must not be
// overwritten by it.
void editTeamFile(ProgramWindow& window, Sound& sound, const std::string& path,
                  bool newWhenMissing) {
    Team team;
    const auto read = readTeamFile(team, path);
    if (!read && !(newWhenMissing && read.status() == FileResult::Status::Missing)) {
        showFileFailure(&window, read);
        return;
    }
    TTeamDialog dialog(&window, team, true, sound);
    if (dialog.exec() != kResultOk) {
        return;
    }
    // The target is team.fileName, not path. Nothing in this function sets it, so it is what
    // readTeamFile() left there.
    if (const auto written = writeTeamFile(team, team.fileName); !written) {
        showFileFailure(&window, written);
    }
}

void editTeam(ProgramWindow& window, Sound& sound) {
    const auto path = chooseFile(&window, QStringLiteral("Open Team File"), QStringLiteral("*.tem"),
                                 FileDialogPurpose::Open);
    if (path) {
        editTeamFile(window, sound, path->toStdString(), true);
    }
}

void importTeam(ProgramWindow& window) {
    const auto path = chooseFile(&window, QStringLiteral("Import Team ..."),
                                 QStringLiteral("*.txt"), FileDialogPurpose::Open);
    if (!path) {
        return;
    }
    TeamImport imported = importTeamFile(path->toStdString());
    if (!imported.ok) {
        const QString where = imported.lineNumber > 0
                                  ? QStringLiteral("Line %1: ").arg(imported.lineNumber)
                                  : QString();
        messageBox(&window, where + QString::fromStdString(imported.reason),
                   QStringLiteral("Team Not Imported"), kBoxOk | kIconExclamation);
        return;
    }
    saveNewTeam(&window, imported.team);
}

// Written with the scoring state, as a game is whenever it is saved.
bool writeGame(QWidget* owner, GameDocument& game, const std::string& path, ProgramValues& values) {
    // The flag has to be 1 during the call because values is written along with the game. It goes
    // back to 0 before a failure is reported, whatever it was before, so this must not be called
    // while scoreGame() is running.
    values.gameActive = 1;
    const auto written = writeGameFile(game, path, values);
    values.gameActive = 0;
    if (!written) {
        showFileFailure(owner, written);
    }
    return written.ok();
}

// An empty function must be caught first, since calling one throws. The game is a local of the
// calling command, so startScoring has to finish with it before it returns. update() merely queues
// a repaint, which therefore comes after the values are reset.
void scoreGame(ProgramWindow& window, GameDocument& game, const StartScoring& startScoring) {
    if (!startScoring) {
        return;
    }
    ProgramValues& values = window.values();
    values.gameActive = 1;
    startScoring(game);
    values.gameActive = 0;
    values.state.topHalf = 1;
    window.update();
}

void newGame(ProgramWindow& window, Sound& sound, const StartScoring& startScoring) {
    GameDocument game;
    TGameDialog dialog(&window, game, window.values(), sound);
    const int result = dialog.exec();
    // OK and Start Game both save the game; they differ only at the end, where Start Game goes on
    // to scoring. Cancelling the file dialog or failing to write ends the command before that.
    if (result != kResultOk && result != TGameDialog::kStartGame) {
        return;
    }
    const auto path = chooseFile(&window, QStringLiteral("Save Game As..."),
                                 QStringLiteral("*.gam"), FileDialogPurpose::Save);
    if (!path) {
        return;
    }
    if (!writeGame(&window, game, withDefaultExtension(path->toStdString(), ".gam"),
                   window.values())) {
        return;
    }
    if (result == TGameDialog::kStartGame) {
        scoreGame(window, game, startScoring);
    }
}

void editGameFile(ProgramWindow& window, Sound& sound, const StartScoring& startScoring,
                  const std::string& gamePath, bool newWhenMissing) {
    GameDocument game;
    ProgramValues& values = window.values();
    DialogPrompts prompts(&window);
    // When the user continues from the recovery file, that file is read in place of the game's
    // own. A recovery file stays in place if the dialog is cancelled or the write fails.
    const bool recovered = continueFromRecovery(gamePath, prompts);
    const auto read =
        readGameFile(game, recovered ? recoveryFileFor(gamePath) : gamePath, true, values);
    if (!read && !(newWhenMissing && read.status() == FileResult::Status::Missing)) {
        showFileFailure(&window, read);
        return;
    }
    // Set after reading, so that a recovered game is saved under its own name and not over the
    // recovery file, and a new one gets the name the scorer typed.
    game.fileName = gamePath;
    // writeGame() saves games with the flag at 1 and readGameFile() is handed the same values, so
    // the flag is put back to 0 before the dialog opens.
    values.gameActive = 0;
    TGameDialog dialog(&window, game, values, sound);
    const int result = dialog.exec();
    if (result != kResultOk && result != TGameDialog::kStartGame) {
        return;
    }
    if (!writeGame(&window, game, game.fileName, values)) {
        return;
    }
    // The game file holds what was recovered now.
    if (recovered) {
        removeRecoveryFile(gamePath);
    }
    if (result == TGameDialog::kStartGame) {
        scoreGame(window, game, startScoring);
    }
}

void editGame(ProgramWindow& window, Sound& sound, const StartScoring& startScoring) {
    const auto path = chooseFile(&window, QStringLiteral("Open Game File"), QStringLiteral("*.gam"),
                                 FileDialogPurpose::Open);
    if (path) {
        editGameFile(window, sound, startScoring, path->toStdString(), true);
    }
}

} // namespace

void openFileGiven(ProgramWindow& window, Sound& sound, const StartScoring& startScoring,
                   const std::string& path) {
    // Game and Team return from inside the switch, so only Other reaches the message below.
    switch (kindOfFileName(path)) {
    case FileKind::Game:
        editGameFile(window, sound, startScoring, path, false);
        return;
    case FileKind::Team:
        editTeamFile(window, sound, path, false);
        return;
    case FileKind::Other:
        break;
    }
    messageBox(&window,
               QStringLiteral("%1 is not a game file (.gam) or a team file (.tem).")
                   .arg(QString::fromStdString(path)),
               QStringLiteral("Cannot Read File"), kBoxOk | kIconExclamation);
}

// The handlers keep references to window and sound, which must therefore outlive the command
// table's use of them. startScoring is captured by copy because the parameter is gone once this
// function returns.
void connectTeamAndGameCommands(ProgramWindow& window, Sound& sound, StartScoring startScoring) {
    CommandTable& commands = window.commands();
    commands.connect(Command::NewTeam, [&window, &sound] { newTeam(window, sound); });
    commands.connect(Command::EditTeam, [&window, &sound] { editTeam(window, sound); });
    commands.connect(Command::ImportTeam, [&window] { importTeam(window); });
    commands.connect(Command::NewGame,
                     [&window, &sound, startScoring] { newGame(window, sound, startScoring); });
    commands.connect(Command::EditGame,
                     [&window, &sound, startScoring] { editGame(window, sound, startScoring); });
}
