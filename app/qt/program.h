#pragma once

#include "app/clip_player.h"
#include "app/qt/alsa_sound_device.h"
#include "app/qt/main_window.h"
#include "data/program_state.h"
#include "flow/qt/desktop_scoring.h"
#include "teams/qt/team_commands.h"

#include <filesystem>
#include <memory>
#include <string>

#include <QString>

// The desktop program: the program-wide values, the sound, and the main
// window, brought up in the order the scorer sees them: the splash while the
// start-up tune plays and a while after, then the main window.
// The user's kvbopt.ini as XDG_CONFIG_HOME and HOME name it.
std::filesystem::path userSettingsFileOfEnvironment();

class Program {
public:
    struct Options {
        // The folder the program was started from, recorded in the games;
        // a kvbopt.ini here is read while the user has none of his own.
        std::filesystem::path startDirectory = std::filesystem::current_path();
        // The user's kvbopt.ini (userSettingsFile of the environment); when
        // empty, kvbopt.ini of the start folder.
        std::filesystem::path settingsFile = userSettingsFileOfEnvironment();
        // kvb.wav and kvb.hlp are delivered beside the program, or in an
        // installation's data folder, this far from the program's folder.
        std::filesystem::path programDirectory;
        std::filesystem::path dataFromProgram;
        std::string soundDevice = "default";
        // How long the splash stays after the tune.
        int splashMilliseconds = 3000;
        // A game or team file named on the command line, opened once the
        // main window is up.
        std::filesystem::path fileToOpen;
    };

    explicit Program(Options options);
    ~Program();

    // Runs the start-up and shows the main window.
    void start();

    MainWindow& window() { return *m_window; }
    ProgramValues& values() { return m_values; }
    ClipPlayer& sound() { return m_sound; }

private:
    Options m_options;
    ProgramValues m_values;
    AlsaSoundDevice m_device;
    ClipPlayer m_sound;
    std::unique_ptr<MainWindow> m_window;
    ScoringDesk m_desk;
    StartScoring m_startScoring;
};

// Font faces the program asks for by their old names.
void installFontSubstitutions();
