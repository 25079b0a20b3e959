/*
 * Answers the scoring engine's questions from the script. A question goes through answer(), which
 * takes the next answer line and prints it beside the question; the method then checks the number
 * of words and their values and converts them to what the engine expects. Rows are written from 1
 * and returned from 0, and an answer that does not fit goes to stopAt. The methods read values
 * straight after that call, so they count on stopAt not returning.
 */
#include "score_prompts.h"

#include "score_names.h"
#include "scoring/current_batter_session.h"

#include <charconv>
#include <ostream>

namespace {

// Without a text only the caption is shown, with no trailing space: "[Enter Fielders]".
std::string question(const std::string& caption, const std::string& text) {
    return "[" + caption + "]" + (text.empty() ? "" : " " + text);
}

// The whole word has to be a number. An empty word, "6x", "+6" or a value too large for int gives
// nothing, and callers turn that into their own error.
std::optional<int> number(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// A row number of a list, written from 1.
int rowOf(const ScriptLine& line, const std::string& word, std::size_t rows) {
    // Row 3 of a list of five returns index 2. An empty list refuses any row.
    const auto row = number(word);
    if (!row || *row < 1 || static_cast<std::size_t>(*row) > rows) {
        stopAt(line,
               quoted(word) + " is not a row of the list (1 to " + std::to_string(rows) + ")");
    }
    return *row - 1;
}

PositionCode fieldingPosition(const ScriptLine& line, const std::string& word) {
    const auto position = number(word);
    if (!position || *position < 1 || *position > 10) {
        stopAt(line, quoted(word) + " is not a fielding position (1 to 10)");
    }
    return static_cast<PositionCode>(*position);
}

void expectWords(const ScriptLine& line, std::size_t count, const std::string& what) {
    if (line.words.size() != count) {
        stopAt(line, "the answer should be " + what);
    }
}

std::string listed(const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& row : rows) {
        text += (text.empty() ? "" : "; ") + row;
    }
    return text;
}

} // namespace

const ScriptLine& ScriptPrompts::answer(const std::string& caption, const std::string& text) {
    const std::string asked = question(caption, text);
    // The line is fetched before anything is printed, so question and answer appear together on
    // one output line. The reference returned is the reader's own line, not a copy.
    const ScriptLine& line = m_script.nextAnswer(asked);
    m_out << asked << " > " << joined(line.words) << '\n';
    return line;
}

void ScriptPrompts::showMessage(const std::string& caption, const std::string& text, MessageIcon) {
    m_out << question(caption, text) << '\n';
}

bool ScriptPrompts::askYesNo(const std::string& caption, const std::string& text, MessageIcon) {
    const ScriptLine& line = answer(caption, text);
    expectWords(line, 1, "yes or no");
    if (sameWord(line.words[0], "yes")) {
        return true;
    }
    if (sameWord(line.words[0], "no")) {
        return false;
    }
    stopAt(line, "the answer should be yes or no");
}

std::optional<int> ScriptPrompts::choosePitcher(const std::vector<std::string>& rows) {
    const ScriptLine& line = answer("Select Pitcher", listed(rows));
    expectWords(line, 1, "a row or cancel");
    if (sameWord(line.words[0], "cancel")) {
        return std::nullopt;
    }
    return rowOf(line, line.words[0], rows.size());
}

RunnerBaseAnswer ScriptPrompts::askRunnerBase(const std::string& runnerName, int16_t base,
                                              bool outOffered) {
    const ScriptLine& line = answer(runnerName + " Goes To ?", "");
    expectWords(line, 1, "a base 1 to 4, out or close");
    const std::string& word = line.words[0];
    if (sameWord(word, "close")) {
        return RunnerBaseAnswer::closed();
    }
    if (sameWord(word, "out")) {
        // "out" is a valid word but not always on offer, so it gets an error of its own.
        if (!outOffered) {
            stopAt(line, "the runner cannot be put out here");
        }
        return RunnerBaseAnswer::out();
    }
    const auto chosen = number(word);
    if (!chosen || *chosen < 1 || *chosen > 4) {
        stopAt(line, "the answer should be a base 1 to 4, out or close");
    }
    // A box behind the runner cannot be clicked.
    if (*chosen < base) {
        stopAt(line, "the runner is on base " + std::to_string(base) + " already");
    }
    return RunnerBaseAnswer::toBase(static_cast<int16_t>(*chosen));
}

std::optional<OutCode> ScriptPrompts::askRunnerOut(const std::string& runnerName) {
    const ScriptLine& line = answer("Runner Out", runnerName);
    expectWords(line, 1, "a Runner Out choice or cancel");
    if (sameWord(line.words[0], "cancel")) {
        return std::nullopt;
    }
    const auto code = outCodeNamed(line.words[0]);
    // outCodeNamed knows the batter's outs as well, so the second test narrows the name to what
    // this dialog offers.
    if (!code || !isRunnerOutChoice(*code)) {
        stopAt(line, quoted(line.words[0]) + " is not a Runner Out choice");
    }
    return code;
}

std::vector<PositionCode> ScriptPrompts::enterFielders() {
    const ScriptLine& line = answer("Enter Fielders", "");
    expectWords(line, 1, "positions such as 6-4-3, or -");
    std::vector<PositionCode> positions;
    const std::string& word = line.words[0];
    // Handled before the split, which would find an empty position in "-" and stop. It gives an
    // empty list.
    if (word == "-") {
        return positions;
    }
    std::size_t start = 0;
    // "6-4-3" is cut at 1 and 3 and gives 6, 4, 3; for the last piece find returns npos, which min
    // brings down to the word's length. The loop also runs with start equal to the length, so the
    // empty piece after a trailing dash, as in "6-", is seen and refused.
    while (start <= word.size()) {
        const std::size_t dash = std::min(word.find('-', start), word.size());
        positions.push_back(fieldingPosition(line, word.substr(start, dash - start)));
        start = dash + 1;
    }
    return positions;
}

std::optional<PositionCode> ScriptPrompts::chargeError() {
    const ScriptLine& line = answer("Charge Error to ?", "");
    expectWords(line, 1, "a position, or -");
    if (line.words[0] == "-") {
        return std::nullopt;
    }
    return fieldingPosition(line, line.words[0]);
}

std::optional<HitLocation> ScriptPrompts::askHitLocation() {
    const ScriptLine& line = answer("Where was ball hit?", "");
    expectWords(line, 2, "the x and y of the click");
    const auto x = number(line.words[0]);
    const auto y = number(line.words[1]);
    // 32767 is the largest int16_t, so the casts below cannot change a value.
    if (!x || !y || *x < 0 || *y < 0 || *x > 32767 || *y > 32767) {
        stopAt(line, "the answer should be the x and y of the click");
    }
    return HitLocation{static_cast<int16_t>(*x), static_cast<int16_t>(*y)};
}

std::optional<std::vector<int>> ScriptPrompts::chooseOtherOuts(const std::string& caption,
                                                               const std::vector<std::string>& rows,
                                                               int most) {
    const ScriptLine& line = answer(caption, listed(rows));
    expectWords(line, 1, "rows such as 1 or 1,2, or cancel");
    if (sameWord(line.words[0], "cancel")) {
        return std::nullopt;
    }
    std::vector<int> picked;
    const std::string& word = line.words[0];
    std::size_t start = 0;
    // Split as in enterFielders, at commas: "1,3" becomes the indexes 0 and 2, in the order
    // written. The limit is checked once the whole list is read, so a bad row is reported before
    // too many rows.
    while (start <= word.size()) {
        const std::size_t comma = std::min(word.find(',', start), word.size());
        picked.push_back(rowOf(line, word.substr(start, comma - start), rows.size()));
        start = comma + 1;
    }
    if (static_cast<int>(picked.size()) > most) {
        stopAt(line, "at most " + std::to_string(most) + " can be picked");
    }
    return picked;
}

int ScriptPrompts::indicateFielder(const std::vector<std::string>& rows) {
    // There is no way to cancel here; the script has to name a row.
    const ScriptLine& line = answer("Indicate Fielder", listed(rows));
    expectWords(line, 1, "a row of the list");
    return rowOf(line, line.words[0], rows.size());
}

std::optional<GameOverChoice>
ScriptPrompts::chooseGameOver(const std::vector<std::string>& winningRows,
                              const std::vector<std::string>& saveRows,
                              const std::vector<std::string>& losingRows) {
    const ScriptLine& line = answer("Game Over", "Winning Pitcher: " + listed(winningRows) +
                                                     " | Credit Save To: " + listed(saveRows) +
                                                     " | Losing Pitcher: " + listed(losingRows));
    // Tested before the word count, because "close" stands alone where the other answers have
    // three words.
    if (line.words.size() == 1 && sameWord(line.words[0], "close")) {
        return std::nullopt;
    }
    expectWords(line, 3, "three rows W S L (- for none), or close");
    const auto pick = [&line](const std::string& word,
                              const std::vector<std::string>& rows) -> std::optional<int> {
        if (word == "-") {
            return std::nullopt;
        }
        return rowOf(line, word, rows.size());
    };
    // Each word is checked against its own list. "2 - 1" gives winner index 1, no save and loser
    // index 0. Braces evaluate from left to right, so the leftmost bad word is the one reported.
    return GameOverChoice{pick(line.words[0], winningRows), pick(line.words[1], saveRows),
                          pick(line.words[2], losingRows)};
}
