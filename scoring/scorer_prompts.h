#pragma once

#include <optional>
#include <string>
#include <vector>

// Every question the scoring rules and the start-of-game checks ask the
// scorer goes through this interface: the desktop program answers with
// dialogs and message boxes, tests and kvbtool answer from a script. Texts
// are UTF-8.

enum class MessageIcon { None, Exclamation, Question, Information };

class ScorerPrompts {
public:
    virtual ~ScorerPrompts() = default;

    // A message box with an OK button.
    virtual void showMessage(const std::string& caption, const std::string& text,
                             MessageIcon icon) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const std::string& caption, const std::string& text,
                          MessageIcon icon) = 0;
    // "Select Pitcher": one row a pitcher of the roster ("21, Hal Finn").
    // The row chosen, or empty when the scorer closed the box without one.
    virtual std::optional<int> choosePitcher(const std::vector<std::string>& rows) = 0;
};
