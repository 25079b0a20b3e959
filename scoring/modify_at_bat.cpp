/*
 * Overwrites names in one at-bat from a list of choices, applied in order, so the later of two
 * valid choices for a field wins. Each choice is first resolved to a player of the batting or
 * fielding team, or to no player for the blank line, and the switch then writes the result into
 * the matching slot.
 */
#include "scoring/modify_at_bat.h"

namespace {

const PlayerName kSingleBlank = makeText<25>(" ");

// Batter, runner and pitcher take the player's number with his name.
void setPlayer(Player& slot, const Player* chosen) {
    // The blank line clears only the name; the uniform number stays as it was.
    if (chosen == nullptr) {
        slot.name = kSingleBlank;
        return;
    }
    slot.name = chosen->name;
    slot.uniformNumber = chosen->uniformNumber;
}

void setName(PlayerName& name, const Player* chosen) {
    name = chosen == nullptr ? kSingleBlank : chosen->name;
}

} // namespace

bool listsBattingRoster(ModifyField field) {
    return field == ModifyField::Batter || field == ModifyField::Runner;
}

void modifyAtBat(AtBat& atBat, const Team& batting, const Team& fielding,
                 const std::vector<ModifyChoice>& choices) {
    for (const auto& choice : choices) {
        const Team& team = listsBattingRoster(choice.field) ? batting : fielding;
        const Player* chosen = nullptr;
        if (choice.rosterIndex) {
            // A bad index skips the whole choice, because going on with a null player would blank
            // the name.
            if (*choice.rosterIndex < 0 || *choice.rosterIndex >= team.playerCount()) {
                continue;
            }
            chosen = &team.players[static_cast<std::size_t>(*choice.rosterIndex)];
        }
        const int field = static_cast<int>(choice.field);
        switch (choice.field) {
        case ModifyField::Batter:
            setPlayer(atBat.batter, chosen);
            break;
        case ModifyField::Runner:
            setPlayer(atBat.runner, chosen);
            break;
        case ModifyField::Pitcher:
            setPlayer(atBat.pitcher, chosen);
            break;
        case ModifyField::Fielder1:
        case ModifyField::Fielder2:
        case ModifyField::Fielder3:
        case ModifyField::Fielder4: {
            // Relies on the four fielder values being consecutive: Fielder3 gives k = 2, written
            // only when fielderCount is at least 3.
            const int k = field - static_cast<int>(ModifyField::Fielder1);
            if (k < atBat.fielderCount) {
                setName(atBat.fielders[static_cast<std::size_t>(k)].name, chosen);
            }
            break;
        }
        case ModifyField::Error1:
        case ModifyField::Error2:
        case ModifyField::Error3:
        case ModifyField::Error4:
            // Error names are written whatever the counts say; Error2 goes to errorFielders[1].
            setName(atBat
                        .errorFielders[static_cast<std::size_t>(
                            field - static_cast<int>(ModifyField::Error1))]
                        .name,
                    chosen);
            break;
        }
    }
}
