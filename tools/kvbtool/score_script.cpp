/*
 * Turns a script's text into a list of numbered lines up front, then hands them out one at a time
 * through a single shared position. Actions and answers draw on the same list, and taking a line
 * of the wrong kind throws, which keeps the script in step with the program's questions. The
 * remaining functions compare words and build the texts of those messages.
 */
#include "score_script.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// Splits at blanks, keeping "quoted names" whole; a '#' outside quotes ends
// the line.
std::vector<std::string> splitWords(const std::string& text, int number) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char c : text) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        if (c == '#') {
            break;
        }
        // Setting inWord here lets "" count as an empty word. Quotes may also open inside a word:
        // ab"c d" gives the one word abc d.
        if (c == '"') {
            quoted = true;
            // The carriage return counts as a blank, so files with Windows line ends split the
            // same way.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        throw ScriptStopped("line " + std::to_string(number) + ": a quote is not closed");
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

} // namespace

ScriptReader::ScriptReader(const std::string& text) {
    std::istringstream in(text);
    std::string row;
    int number = 0;
    while (std::getline(in, row)) {
        // Counted before empty and comment lines are skipped, so messages give the line's place in
        // the text.
        ++number;
        ScriptLine line;
        line.number = number;
        line.words = splitWords(row, number);
        if (line.words.empty()) {
            continue;
        }
        // "> ok" and ">ok" both end up as the single word ok: the mark is cut off, and what was
        // attached to it is put back as the first word.
        if (line.words.front().starts_with('>')) {
            line.answer = true;
            std::string first = line.words.front().substr(1);
            line.words.erase(line.words.begin());
            if (!first.empty()) {
                line.words.insert(line.words.begin(), first);
            }
        }
        m_lines.push_back(std::move(line));
    }
}

// Call it only while atEnd() is false; the position is not checked here.
const ScriptLine& ScriptReader::nextAction() {
    const ScriptLine& line = m_lines[m_next++];
    if (line.answer) {
        stopAt(line, "an answer while nothing is asked");
    }
    return line;
}

const ScriptLine& ScriptReader::nextAnswer(const std::string& question) {
    if (atEnd()) {
        throw ScriptStopped("the script ends while the program asks " + question);
    }
    const ScriptLine& line = m_lines[m_next++];
    if (!line.answer) {
        stopAt(line, quoted(joined(line.words)) + " while the program asks " + question);
    }
    return line;
}

void stopAt(const ScriptLine& line, const std::string& what) {
    throw ScriptStopped("line " + std::to_string(line.number) + ": " + what);
}

bool sameWord(const std::string& a, const std::string& b) {
    // Sizes are compared first so that std::equal cannot run past the end of b. The casts are
    // needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) {
        if (!text.empty()) {
            text += ' ';
        }
        text += word;
    }
    return text;
}

std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size() && characters < kShown) {
        // A UTF-8 character is cut whole: its continuation bytes go with it.
        ++end;
        // Continuation bytes have the form 10xxxxxx, so é, two bytes long, counts as one
        // character.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
        ++characters;
    }
    // Exactly 40 characters are shown whole; a 41st brings the dots.
    return "'" + text.substr(0, end) + (end < text.size() ? "...'" : "'");
}
