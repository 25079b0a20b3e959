// The desktop scorekeeping program.

#include "app/out_of_memory.h"
#include "app/qt/display_guard.h"
#include "app/qt/program.h"

#include <cstring>
#include <iostream>

namespace {

// Goes to standard output with status 0 when asked for, and to standard error with status 1 after
// a wrong argument.
constexpr const char* kUsage =
    "usage: kvb [--help] [--version] [Qt's options] [GAME.gam | TEAM.tem]\n"
    "\n"
    "Quorvel Kestrova, the baseball and softball scorekeeping program: teams and\n"
    "rosters, games scored pitch by pitch on the scorecard, season statistics,\n"
    "scatter plots and printed score sheets. It needs a display (X11 or Wayland).\n"
    "A game file named is opened as Edit Game opens it, a team file as Edit Team.\n"
    "kvb.wav (its sounds) and kvb.hlp (its help book) lie beside the program or\n"
    "in its data folder (share/kvb beside the program's bin folder).\n"
    "The scorer's options are kept in $XDG_CONFIG_HOME/kestrova/kvbopt.ini\n"
    "(~/.config/kestrova/kvbopt.ini when XDG_CONFIG_HOME is not set).\n"
    "\n"
    "  --help      this text\n"
    "  --version   the program's name and version\n"
    "Qt's own options are taken too (-platform NAME, -display DISPLAY, -style NAME).\n";

} // namespace

int main(int argc, char** argv) {
    endOnUnhandledOutOfMemory("kvb");
    // Answered before QApplication exists, so both options work without a display. They count at
    // any position, even after a file name.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "kvb " KVB_VERSION "\n";
            return 0;
        }
    }
    // Does not return when no display can be opened. Qt keeps the reference to argc, which lives
    // as long as main does.
    const auto app = applicationOnDisplay(argc, argv, "kvb");
    QApplication::setApplicationName(QStringLiteral("Quorvel Kestrova"));
    installFontSubstitutions();
    Program::Options options;
    // Asked for only now because applicationDirPath() needs the application object.
    options.programDirectory = QCoreApplication::applicationDirPath().toStdString();
    options.dataFromProgram = KVB_DATA_FROM_PROGRAM;
    // Qt has taken its own options out of the arguments by now.
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.size() > 1) {
        std::cerr << "kvb: one file at a time\n" << kUsage;
        return 1;
    }
    if (!files.isEmpty()) {
        // What still starts with a hyphen is an option Qt did not take. A file with such a name
        // can be given as ./-name.gam.
        if (files.front().startsWith(QLatin1Char('-'))) {
            std::cerr << "kvb: unknown option " << files.front().toStdString() << "\n" << kUsage;
            return 1;
        }
        options.fileToOpen = files.front().toStdString();
    }
    // Declared after app, so it is destroyed first and QApplication still exists while it is torn
    // down.
    Program program(options);
    program.start();
    // Runs the event loop until the program quits; its result becomes the exit status.
    return QApplication::exec();
}
