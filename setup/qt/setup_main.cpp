// The setup program: installs the scoring program from its distribution
// folder (the folder it is started in when that holds a setup.inf, else the
// folder this program lies in), with the dialog or, given --dest DIR [--yes],
// without it.

#include "setup/qt/setup_dialog.h"
#include "setup/unattended.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <QApplication>

namespace {

constexpr const char* kUsage =
    "usage: setup [--dest DIR [--yes]] [--help] [--version]\n"
    "  without arguments   the setup dialog\n"
    "  --dest DIR          install into DIR without the dialog, every message\n"
    "                      on standard output\n"
    "  --yes               answer Yes when DIR already exists\n"
    "  --help              this text\n"
    "  --version           the program's name and version\n"
    "exit status: 0 when the installation is complete (or for --help and --version),\n"
    "1 otherwise\n";

int usage() {
    std::cerr << kUsage;
    return 1;
}

bool isOneOf(const std::string& argument, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&argument](const char* name) { return argument == name; });
}

// Whether the dialog has a screen to go to: a display in the environment, or
// a platform or display the arguments name for Qt.
bool displayGiven(const std::vector<std::string>& arguments) {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return isOneOf(a, {"-platform", "--platform", "-display", "--display"});
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
            return isOneOf(a, {"--help", "-h"});
        })) {
        std::cout << kUsage;
        return 0;
    }
    if (std::find(arguments.begin(), arguments.end(), "--version") != arguments.end()) {
        std::cout << "setup " KVB_VERSION "\n";
        return 0;
    }
    std::error_code error;
    const std::filesystem::path source =
        distributionFolder(std::filesystem::current_path(error), programFolder());
    if (std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
            return isOneOf(a, {"--dest", "--yes"});
        })) {
        const auto request = parseUnattended(arguments);
        return request ? runUnattended(*request, source, std::cout) : usage();
    }

    // Qt takes its own options (-platform, -style, ...) off the command line;
    // what is left is ours. Without a display Qt starts offscreen, only to
    // read them: the dialog itself cannot be shown then.
    const bool onScreen = displayGiven(arguments);
    if (!onScreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quorvel Software Setup Program"));
    if (QApplication::arguments().size() > 1) {
        return usage();
    }
    if (!onScreen) {
        std::cerr << "setup: no display to show the setup dialog on; without one, install "
                     "with setup --dest DIR [--yes]\n";
        return 1;
    }
    const std::filesystem::path infPath = source / "setup.inf";
    TSetupDialog dialog(readSetupInf(infPath), infPath, source, userMenuFolders());
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
