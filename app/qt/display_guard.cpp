/*
 * Swaps in a message handler just while QApplication is constructed. The handler ends the program
 * on a fatal message and holds the others, which are replayed afterwards. Qt takes a plain
 * function as handler, so the two sides share their state through startupNotes().
 */
#include "app/qt/display_guard.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct StartupNotes {
    const char* program = "";
    std::vector<std::pair<QtMsgType, QString>> held;
};

StartupNotes& startupNotes() {
    static StartupNotes notes;
    return notes;
}

// Which display was asked for, for the one line.
std::string displayAsked() {
    // A variable set to an empty string counts as not set; WAYLAND_DISPLAY is named first when
    // both have values.
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return std::string(", and cannot open ") + variable + "=" + value;
        }
    }
    return ", and neither DISPLAY nor WAYLAND_DISPLAY is set";
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext&, const QString& text) {
    StartupNotes& notes = startupNotes();
    if (type == QtFatalMsg) {
        // Qt calls this before its abort: the only fatal message of the
        // start-up is that no platform could be opened.
        std::fprintf(stderr, "%s: needs a display to open its window%s\n", notes.program,
                     displayAsked().c_str());
        // Leaves without running static destructors or exit handlers, as QApplication is only half
        // constructed here.
        std::_Exit(1);
    }
    notes.held.emplace_back(type, text);
}

} // namespace

std::unique_ptr<QApplication> applicationOnDisplay(int& argc, char** argv, const char* program) {
    startupNotes().program = program;
    const QtMessageHandler before = qInstallMessageHandler(holdOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Restored before the replay: otherwise each message would be appended to the list being
    // walked.
    qInstallMessageHandler(before);
    for (const auto& [type, text] : startupNotes().held) {
        qt_message_output(type, QMessageLogContext(), text);
    }
    startupNotes().held.clear();
    return application;
}
