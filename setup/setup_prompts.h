#pragma once

#include <cstdint>
#include <string>

// The icon a message box shows (a question always shows the question mark).
enum class BoxIcon { None, Exclamation, Information };

// Everything an install tells the person or asks them: the dialog answers
// with message boxes and its progress controls, the unattended mode prints
// each text on standard output.
class SetupPrompts {
public:
    virtual ~SetupPrompts() = default;
    // A message box with an OK button.
    virtual void message(const std::string& text, const std::string& caption, BoxIcon icon) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& caption) = 0;
    // The file being copied now: its source name and its destination path.
    virtual void showFile(const std::string& sourceName, const std::string& destinationPath) = 0;
    // How far the install is: the fraction 0..1 the bar shows, and the bytes
    // installed so far against the total of setup.inf.
    virtual void showProgress(double fraction, std::uint64_t bytesDone,
                              std::uint64_t totalBytes) = 0;
};
