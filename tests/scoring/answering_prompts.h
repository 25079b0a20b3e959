/*
 * Plays the scorer for tests of the scoring engine, giving scripted answers where the program
 * would open dialogs. A test queues answers by kind of question before it drives the engine; a
 * question with a queue is logged first and then takes the front answer of that queue. The queues
 * are independent, so the order between different kinds of question can be checked only through
 * log. The small sound class does the same for clips, recording them instead of playing them.
 */
#pragma once

#include "kit/sound.h"
#include "scoring/scorer_prompts.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Answers the engine's questions from queues the test fills, in the order
// asked, and logs every message and question as "Caption: text". A question
// with no answer queued fails the test.
class AnsweringPrompts : public ScorerPrompts {
public:
    std::vector<std::string> log;
    std::deque<bool> yesNo;
    std::deque<RunnerBaseAnswer> bases;
    std::deque<std::optional<OutCode>> runnerOuts;
    std::deque<std::vector<PositionCode>> fielders;
    // An entry can itself be nullopt, which answers that no error is charged. That differs from an
    // empty queue, which fails the test.
    std::deque<std::optional<PositionCode>> errors;
    std::deque<std::optional<HitLocation>> hits;
    std::deque<std::optional<std::vector<int>>> otherOuts;
    std::deque<int> indicated;
    std::deque<std::optional<GameOverChoice>> gameOver;
    // The rows each list question showed.
    std::vector<std::vector<std::string>> shownRows;

    void showMessage(const std::string& caption, const std::string& text, MessageIcon) override {
        log.push_back(caption + ": " + text);
    }
    bool askYesNo(const std::string& caption, const std::string& text, MessageIcon) override {
        log.push_back(caption + ": " + text);
        return next(yesNo, false);
    }
    // This question has no queue and leaves no log line, so being asked at all fails the test.
    std::optional<int> choosePitcher(const std::vector<std::string>&) override {
        ADD_FAILURE() << "unexpected Select Pitcher";
        return std::nullopt;
    }
    RunnerBaseAnswer askRunnerBase(const std::string& runnerName, int16_t base,
                                   bool outOffered) override {
        // With no out offered, the line for a runner on second ends "from 2 (no out)".
        log.push_back(runnerName + " Goes To ?: from " + std::to_string(base) +
                      (outOffered ? "" : " (no out)"));
        return next(bases, RunnerBaseAnswer::closed());
    }
    std::optional<OutCode> askRunnerOut(const std::string& runnerName) override {
        log.push_back("Runner Out: " + runnerName);
        return next(runnerOuts, std::optional<OutCode>{});
    }
    std::vector<PositionCode> enterFielders() override {
        log.push_back("Enter Fielders");
        return next(fielders, std::vector<PositionCode>{});
    }
    std::optional<PositionCode> chargeError() override {
        log.push_back("Charge Error to ?");
        return next(errors, std::optional<PositionCode>{});
    }
    std::optional<HitLocation> askHitLocation() override {
        log.push_back("Where was ball hit?");
        return next(hits, std::optional<HitLocation>{});
    }
    std::optional<std::vector<int>> chooseOtherOuts(const std::string& caption,
                                                    const std::vector<std::string>& rows,
                                                    int most) override {
        log.push_back(caption + ": at most " + std::to_string(most));
        shownRows.push_back(rows);
        return next(otherOuts, std::optional<std::vector<int>>{});
    }
    int indicateFielder(const std::vector<std::string>& rows) override {
        log.push_back("Indicate Fielder");
        shownRows.push_back(rows);
        return next(indicated, 0);
    }
    std::optional<GameOverChoice> chooseGameOver(const std::vector<std::string>& winning,
                                                 const std::vector<std::string>& save,
                                                 const std::vector<std::string>& losing) override {
        log.push_back("Game Over");
        // One Game Over question adds three entries to shownRows, in the order winning, save,
        // losing, where the other list questions add one.
        shownRows.push_back(winning);
        shownRows.push_back(save);
        shownRows.push_back(losing);
        return next(gameOver, std::optional<GameOverChoice>{});
    }

    // Every queued answer was asked for.
    bool allAnswered() const {
        return yesNo.empty() && bases.empty() && runnerOuts.empty() && fielders.empty() &&
               errors.empty() && hits.empty() && otherOuts.empty() && indicated.empty() &&
               gameOver.empty();
    }

private:
    // The failure is not fatal, so the engine runs on with the fallback. The message quotes the
    // last log line, so a caller must log its question before calling this. The answer is copied
    // out before pop_front destroys the element.
    template <typename T> T next(std::deque<T>& queue, T fallback) {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected question: " << (log.empty() ? "" : log.back());
            return fallback;
        }
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

class RecordingSound : public Sound {
public:
    std::vector<SoundClip> clips;
    void playClip(SoundClip clip) override { clips.push_back(clip); }
};
