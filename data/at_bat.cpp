#include "data/at_bat.h"

void NewAtBat(AtBat& atBat) {
    atBat = AtBat{};
}

bool actionListFull(const AtBat& atBat) {
    return atBat.lastAction >= kMaxActions - 1;
}

bool AppendAction(AtBat& atBat, ScoringAction action) {
    if (actionListFull(atBat) || atBat.lastAction < -1) {
        return false;
    }
    ++atBat.lastAction;
    atBat.actions[atBat.lastAction] = action;
    return true;
}
