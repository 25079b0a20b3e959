#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A scorer's session written as text, one step a line: an action of the
// panel or the menu, or, after '>', the answer to the question the program
// asks next. '#' starts a comment; a name with blanks is written in double
// quotes.
struct ScriptLine {
    int number = 0;
    bool answer = false;
    std::vector<std::string> words;
};

// The replay stopped: the script does not fit what the program asked.
class ScriptStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptReader {
public:
    // Throws ScriptStopped for a line that cannot be split (an open quote).
    explicit ScriptReader(const std::string& text);

    bool atEnd() const { return m_next >= m_lines.size(); }
    // The next line, which must be an action.
    const ScriptLine& nextAction();
    // The next line, which must answer `question` (shown in the refusal).
    const ScriptLine& nextAnswer(const std::string& question);

private:
    std::vector<ScriptLine> m_lines;
    std::size_t m_next = 0;
};

// "line 12: <what>".
[[noreturn]] void stopAt(const ScriptLine& line, const std::string& what);

bool sameWord(const std::string& a, const std::string& b);
// The whole line's words joined by one blank.
std::string joined(const std::vector<std::string>& words);
// Script text quoted in a message: 'text', its first 40 characters and
// "..." when it is longer, so that a line of any length leaves a readable
// message.
std::string quoted(const std::string& text);
