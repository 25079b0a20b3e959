#pragma once

#include <string>

// The results of copying one distribution file, as the install reports them:
// a negative code names what went wrong. The numbers are the ones the
// installer has always shown its users.
enum class CopyCode : int {
    SourceNotValid = -1,
    DestinationNotValid = -2,
    SourceFormat = -3,
    NoSpace = -4,
    NoMemory = -5,
    BadHandle = -6,
    BadValue = -7,
    UnknownAlgorithm = -8,
};

// The message box for a failed copy: its text and caption. Some captions
// name the file: `sourceName` as setup.inf gives it, `destinationPath` the
// full path written to.
struct CopyFailureBox {
    std::string text;
    std::string caption;
};
CopyFailureBox copyFailureBox(CopyCode code, const std::string& sourceName,
                              const std::string& destinationPath);
