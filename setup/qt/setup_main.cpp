// The setup program: installs the scoring program from its distribution
// folder (the folder it is started in when that holds a setup.inf, else the
// folder this program lies in), with the dialog or, given --dest DIR [--yes],
// without it.

#include "setup/qt/setup_dialog.h"
#include "setup/unattended.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <QApplication>

namespace {

int usage() {
    std::cerr << "usage: setup [--dest DIR [--yes]]\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::error_code error;
    const std::filesystem::path source =
        distributionFolder(std::filesystem::current_path(error), programFolder());
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const std::string& a) { return a == "--dest" || a == "--yes"; })) {
        const auto request = parseUnattended(arguments);
        return request ? runUnattended(*request, source, std::cout) : usage();
    }

    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quorvel Software Setup Program"));
    if (QApplication::arguments().size() > 1) {
        return usage();
    }
    const std::filesystem::path infPath = source / "setup.inf";
    TSetupDialog dialog(readSetupInf(infPath), infPath, source, userMenuFolders());
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
