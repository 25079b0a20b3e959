#pragma once

#include "scoring/scoring_context.h"

// The fielders of a play, entered by position (the Edit Fielders dialog) and
// named after the fielding team's players. The dialog itself sounds each
// click as it is made.

// The fielding team's player at `position` when `record` was played. While
// the record's half-inning is open that is the man there now; once it is
// closed, whoever held the position then, asking "Indicate Fielder" when
// more than one did during the inning.
FielderEntry fielderEntry(ScoringContext& context, const AtBat& record, PositionCode position);

// The catcher of the fielding lineup, who takes the putout on a strikeout.
FielderEntry catcherEntry(const ScoringContext& context);

// "Enter Fielders": empties the record's fielders, then takes up to four
// positions in the order clicked.
void enterFielders(ScoringContext& context, AtBat& record);

// "Charge Error to ?": empties the record's fielders, then takes the one
// position clicked as fielders[0] (none when OK was pressed without one).
void chargeError(ScoringContext& context, AtBat& record);
