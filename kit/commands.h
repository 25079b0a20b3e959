#pragma once

#include <array>

// The menu's command numbers. They are what the menu sends and what other
// parts of the program use to gray, enable or check an item.
enum class Command : int {
    NewTeam = 101,
    EditTeam = 102,
    NewGame = 103,
    EditGame = 104,
    PrintGame = 105,
    PrintBlankSheets = 106,
    PrinterSetup = 107,
    Exit = 108,
    TeamAndPlayerStats = 109,
    BoxScore = 110,
    SaveGame = 112,
    SaveGameAs = 113,
    Substitutions = 114,
    ModifyAtBat = 115,
    ScatterPlots = 116,
    ImportTeam = 117,
    ModifyPlayer = 118,
    AddPlayer = 119,
    DeleteLastAtBat = 120,
    CourtesyRunner = 121,
    UndoSubstitution = 122,
    CourtesyBatter = 123,
    InningMarkForward = 130,
    InningMarkBackward = 131,
    InningMarkDeleteLast = 132,
    SoundOn = 140,
    SoundOff = 141,
    HitToOn = 142,
    HitToOff = 143,
    LivePagesFolder = 144,
    NoLivePages = 145,
    HelpIndex = 901,
    About = 999,
};

constexpr int commandNumber(Command command) {
    return static_cast<int>(command);
}

// Commands that only make sense while a game is being scored: the scoring
// loop enables them when it starts and grays them again when it ends.
inline constexpr std::array<Command, 13> kScoringCommands = {
    Command::Substitutions,        Command::CourtesyRunner,
    Command::CourtesyBatter,       Command::UndoSubstitution,
    Command::ModifyAtBat,          Command::DeleteLastAtBat,
    Command::ModifyPlayer,         Command::AddPlayer,
    Command::InningMarkForward,    Command::InningMarkBackward,
    Command::InningMarkDeleteLast, Command::SaveGame,
    Command::SaveGameAs,
};

// Starting a new game or editing one is refused while one is being scored.
inline constexpr std::array<Command, 2> kIdleOnlyCommands = {Command::NewGame, Command::EditGame};
