#include "flow/game_recovery.h"

#include <filesystem>
#include <system_error>

std::string recoveryFileFor(const std::string& gamePath) {
    return gamePath + ".recovery";
}

void removeRecoveryFile(const std::string& gamePath) {
    if (gamePath.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(recoveryFileFor(gamePath), ignored);
}

bool continueFromRecovery(const std::string& gamePath, ScorerPrompts& prompts) {
    std::error_code error;
    const auto recoveryTime = std::filesystem::last_write_time(recoveryFileFor(gamePath), error);
    if (error) {
        return false;
    }
    // Saving removes the recovery file, so one that is there and not older
    // than the game file (file times are coarse) holds at-bats scored since
    // the game was last saved; so does one whose game file is gone.
    const auto gameTime = std::filesystem::last_write_time(gamePath, error);
    if (!error && gameTime > recoveryTime) {
        return false;
    }
    return prompts.askYesNo("Recover Game?",
                            "Scoring of this game stopped without saving it. Continue from the "
                            "at-bats kept since it was last saved?",
                            MessageIcon::Question);
}
