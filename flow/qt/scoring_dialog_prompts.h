#pragma once

#include "scoring/qt/runner_dialog_positions.h"
#include "teams/qt/dialog_prompts.h"

#include <functional>

class Sound;

// The scoring rules' questions answered with the program's dialogs, owned
// by `owner` (the Current Batter panel while it is open): the runner
// diamond, Runner Out, Edit Fielders in both forms, the other-out picker,
// Indicate Fielder and Game Over. `sound` and `positions` outlive it.
//
// Where the ball was hit is taken on the panel's own picture: the panel sets
// the hook; without one the capture ends with no location.
class ScoringDialogPrompts : public DialogPrompts {
public:
    using HitLocationHook = std::function<std::optional<HitLocation>()>;

    ScoringDialogPrompts(QWidget* owner, Sound& sound, RunnerDialogPositions& positions);

    void setHitLocationHook(HitLocationHook hook) { m_hitLocation = std::move(hook); }

    RunnerBaseAnswer askRunnerBase(const std::string& runnerName, int16_t base,
                                   bool outOffered) override;
    RunnerBaseAnswer askPlacedRunnerBase(const std::string& runnerName, int16_t base,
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
    RunnerBaseAnswer runnerDiamond(const std::string& runnerName, int16_t base, bool outOffered,
                                   bool placed);

    Sound& m_sound;
    RunnerDialogPositions& m_positions;
    HitLocationHook m_hitLocation;
};
