#include "scoring/score_runner.h"

#include <algorithm>

void ScoreRunner(AtBat& atBat) {
    if (atBat.base != kHomePlate) {
        return;
    }
    atBat.scored = 1;

    // A batter who reached only through a misplay or interference never
    // scores an earned run.
    switch (atBat.reachCode) {
    case ReachCode::SacrificeWithError:
        // With no error charged: the fielder's choice everyone was safe on.
        if (atBat.errorFielders[0].isEmpty()) {
            break;
        }
        atBat.earned = 0;
        return;
    case ReachCode::Interference:
    case ReachCode::Error:
    case ReachCode::AssistWithError:
    case ReachCode::DroppedThirdStrikePassedBall:
    case ReachCode::PlacedOnFirst:
    case ReachCode::PlacedOnSecond:
        atBat.earned = 0;
        return;
    default:
        break;
    }
    atBat.earned = 1;

    // An error charged on any advance after first makes the run unearned.
    const bool advancedOnError =
        std::any_of(atBat.errorFielders.begin() + 1, atBat.errorFielders.end(),
                    [](const FielderEntry& fielder) { return !fielder.isEmpty(); });
    // So do a passed ball and a misplay already charged on the play. A wild
    // pitch and a balk are the pitcher's own doing and leave the run earned.
    const bool advancedOnMisplay =
        std::any_of(atBat.advanceCodes.begin(), atBat.advanceCodes.end(), [](AdvanceCode code) {
            return code == AdvanceCode::PassedBall || code == AdvanceCode::PreviousError ||
                   code == AdvanceCode::PreviousPassedBall || code == AdvanceCode::PreviousBalk;
        });
    if (advancedOnError || advancedOnMisplay) {
        atBat.earned = 0;
    }
}
