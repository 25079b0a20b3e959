#pragma once

#include "score_script.h"
#include "scoring/scorer_prompts.h"

#include <iosfwd>

// Answers the program's questions from the script's answer lines and prints
// every message box and question on `out`, one line each:
//
//     [Caption] text
//     [Caption] text > answer
//
// An answer that does not fit the question stops the replay.
class ScriptPrompts : public ScorerPrompts {
public:
    ScriptPrompts(ScriptReader& script, std::ostream& out) : m_script(script), m_out(out) {}

    void showMessage(const std::string& caption, const std::string& text,
                     MessageIcon icon) override;
    bool askYesNo(const std::string& caption, const std::string& text, MessageIcon icon) override;
    std::optional<int> choosePitcher(const std::vector<std::string>& rows) override;
    RunnerBaseAnswer askRunnerBase(const std::string& runnerName, int16_t base,
                                   bool outOffered) override;
    std::optional<OutCode> askRunnerOut(const std::string& runnerName) override;
    std::vector<PositionCode> enterFielders() override;
    std::optional<PositionCode> chargeError() override;
    std::optional<HitLocation> askHitLocation() override;
    std::optional<std::vector<int>> chooseOtherOuts(const std::string& caption,
                                                    const std::vector<std::string>& rows,
                                                    int most) override;
    int indicateFielder(const std::vector<std::string>& rows) override;
    std::optional<GameOverChoice>
    chooseGameOver(const std::vector<std::string>& winningRows,
                   const std::vector<std::string>& saveRows,
                   const std::vector<std::string>& losingRows) override;

private:
    // Reads the answer to the question "[caption] text" and prints the
    // question with the answer as given.
    const ScriptLine& answer(const std::string& caption, const std::string& text);

    ScriptReader& m_script;
    std::ostream& m_out;
};
