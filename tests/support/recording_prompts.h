/*
 * Stands in for the scorer's dialogs, so scoring code can run without a window. A test fills the
 * answer queues first, each question takes the front answer of its own queue, and the test then
 * reads what was recorded.
 */
#pragma once

#include "scoring/scorer_prompts.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// Answers the lineup questions from a queue and records every box shown, as
// "caption: text". An unexpected question throws, failing the test.
class RecordingPrompts : public ScorerPrompts {
public:
    std::vector<std::string> shown;
    std::deque<bool> yesNoAnswers;
    // An empty optional is an answer too and is handed on as it is; only an empty queue throws.
    std::deque<std::optional<int>> pitcherAnswers;
    std::vector<std::string> lastPitcherRows;

    void showMessage(const std::string& caption, const std::string& text, MessageIcon) override {
        shown.push_back(caption + ": " + text);
    }
    bool askYesNo(const std::string& caption, const std::string& text, MessageIcon) override {
        shown.push_back(caption + ": " + text);
        if (yesNoAnswers.empty()) {
            throw std::logic_error("unexpected question: " + text);
        }
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<int> choosePitcher(const std::vector<std::string>& rows) override {
        // Keeps the rows of the latest choice only, and adds nothing to shown.
        lastPitcherRows = rows;
        if (pitcherAnswers.empty()) {
            throw std::logic_error("unexpected pitcher choice");
        }
        const auto answer = pitcherAnswers.front();
        pitcherAnswers.pop_front();
        return answer;
    }
};
