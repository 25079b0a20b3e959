#include "app/startup_values.h"

#include "data/cp1252.h"

void initialiseProgramValues(ProgramValues& values, const std::filesystem::path& startDirectory) {
    values = ProgramValues{};
    // Game files keep the start-up location as a drive number and a directory
    // of at most 79 bytes. There are no drive letters here; C: is what a
    // reader of old files expects to see.
    values.state.startDrive = 2;
    std::string directory = cp1252FromUtf8Lossy(startDirectory.string());
    setText(values.state.startDirectory, directory);
    values.state.currentInning = 1;
    values.state.topHalf = 1;
    values.state.outs = 0;
}
