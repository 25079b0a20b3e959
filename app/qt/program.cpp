/*
 * Brings the desktop program up. start() works in a fixed order: default values, the window with
 * its commands, the splash, the sound device, the user's settings, the tune, and last the main
 * window on screen. It does not return to the caller's event loop until then, so it handles events
 * by hand while the splash is up. The callbacks it gives the window reach back into Program and
 * must not be called once it is gone.
 */
#include "app/qt/program.h"

#include "app/program_files.h"
#include "app/qt/splash_window.h"
#include "app/settings_file.h"
#include "app/startup_values.h"
#include "box/qt/box_score_command.h"
#include "flow/qt/desktop_scoring.h"
#include "plots/qt/scatter_plots_command.h"
#include "printing/qt/print_commands.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "stats/qt/statistics_command.h"
#include "teams/qt/team_commands.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QTimer>

namespace {

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Keeps the screen painted while waiting, and waits at least that long: a
// coarse timer may fire a little early.
void waitFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // A wake-up at 2999 of 3000 ms leaves 1 ms, so another pass waits for just that remainder.
    // Zero or less returns at once.
    while (clock.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(milliseconds - clock.elapsed()), Qt::PreciseTimer,
                           &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace

std::filesystem::path userSettingsFileOfEnvironment() {
    return userSettingsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

// The device name is read from m_options because the parameter has already been moved from; this
// relies on m_options being declared first.
Program::Program(Options options)
    : m_options(std::move(options)), m_device(m_options.soundDevice),
      m_sound(m_values.settings, m_device) {}

Program::~Program() {
    // Runs before any member is destroyed, so the device m_sound was built on still exists.
    m_sound.closeSound();
}

void Program::start() {
    // Replaces m_values whole, so it must come before readUserSettings, whose options it would set
    // back to the defaults.
    initialiseProgramValues(m_values, m_options.startDirectory);
    const std::filesystem::path startFolderSettings = m_options.startDirectory / kSettingsFileName;
    // Must be settled before Setup copies the path, so that the window writes its options to the
    // file that is read below.
    if (m_options.settingsFile.empty()) {
        m_options.settingsFile = startFolderSettings;
    }
    MainWindow::Setup setup{
        m_values, m_sound, m_options.settingsFile,
        pathText(programFile(m_options.programDirectory, m_options.dataFromProgram, "kvb.hlp"))};
    setup.makeScorecard = [this](QWidget* client) { return new ScorecardWindow(client, m_values); };
    setup.makeSituationPane = [this](QWidget* client) {
        return new SituationPane(client, m_values);
    };
    m_window = std::make_unique<MainWindow>(std::move(setup));
    connectPrintCommands(*m_window, m_window->printService());
    m_startScoring = [this](GameDocument& game) {
        scoreGameOnScreen(*m_window, m_sound, m_desk, game);
    };
    connectTeamAndGameCommands(*m_window, m_sound, m_startScoring);
    connectStatisticsCommand(*m_window, m_window->printService(), m_desk);
    connectBoxScoreCommand(*m_window, m_window->printService(), m_desk);
    connectScatterPlotsCommand(*m_window, m_window->printService(), m_desk);

    SplashWindow splash;
    splash.show();
    // Without this the splash would not be painted before the work that follows.
    QCoreApplication::processEvents();

    // The device is opened before the settings are read, so a scorer who
    // switches sound on later does not need to restart.
    m_sound.openSound(
        programFile(m_options.programDirectory, m_options.dataFromProgram, "kvb.wav"));
    readUserSettings(m_options.settingsFile, startFolderSettings, m_values.settings);
    for (const SoundClip phrase : kStartupTune) {
        m_sound.playClip(phrase);
        QCoreApplication::processEvents();
    }
    waitFor(m_options.splashMilliseconds);
    splash.close();
    m_values.gameActive = 0;
    m_window->show();
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // first.
    if (!m_options.fileToOpen.empty()) {
        // From the event loop, as a menu command runs: the dialogs it opens
        // and a game scored from it run their own loops.
        QTimer::singleShot(0, m_window.get(), [this] {
            openFileGiven(*m_window, m_sound, m_startScoring, m_options.fileToOpen.string());
        });
    }
}
