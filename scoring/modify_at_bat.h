#pragma once

#include "data/at_bat.h"
#include "data/team.h"

#include <optional>
#include <vector>

// Modify At Bat Details: corrects the names recorded in an at-bat. Codes,
// counts and positions never change.

enum class ModifyField {
    Batter,
    Runner,
    Pitcher,
    Fielder1,
    Fielder2,
    Fielder3,
    Fielder4,
    Error1,
    Error2,
    Error3,
    Error4,
};

// One combo box the scorer picked a line in: a roster index of that combo's
// team, or empty for the line holding a single blank. Combos left alone are
// not listed.
struct ModifyChoice {
    ModifyField field = ModifyField::Batter;
    std::optional<int> rosterIndex;
};

// Whose roster fills the combo: the batting team's for batter and runner,
// the fielding team's for the others.
bool listsBattingRoster(ModifyField field);

// Applies the choices of OK. A roster index outside the roster changes
// nothing; a fielder entry beyond `fielderCount` is not changed.
void modifyAtBat(AtBat& atBat, const Team& batting, const Team& fielding,
                 const std::vector<ModifyChoice>& choices);
