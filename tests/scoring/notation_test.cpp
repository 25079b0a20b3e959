/*
 * Checks the short texts written on the scorecard for reaching base, advancing, being put out and
 * the fielders who handled the ball. Three tables feed one parameterized test that compares
 * strings, and a separate test builds fielder sequences from an at-bat. Codes with no shorthand,
 * including values outside the enumerations, give two spaces and not an empty string.
 */
#include "scoring/notation.h"

#include <gtest/gtest.h>

namespace {

// The text is already computed when a row is built, so the notation functions run while the
// parameter lists are made and the test body merely compares.
struct Shorthand {
    std::string text;
    std::string expected;
};

class NotationTest : public testing::TestWithParam<Shorthand> {};

TEST_P(NotationTest, GivesTheScorersShorthand) {
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

// The second argument is the position number of the fielder charged, with 0 for none. It shows
// only for codes that involve an error: Error with 6 gives "E6", but Single with 6 stays "1B".
// Code 19 stands for a value with no shorthand.
INSTANTIATE_TEST_SUITE_P(
    Reach, NotationTest,
    testing::Values(Shorthand{reachText(ReachCode::Error, 6), "E6"},
                    Shorthand{reachText(ReachCode::Error, 0), "E"},
                    Shorthand{reachText(ReachCode::AssistWithError, 4), "AWE-E4"},
                    Shorthand{reachText(ReachCode::SacrificeWithError, 5), "SAC-E5"},
                    // No error charged: the fielder's choice everyone was safe on.
                    Shorthand{reachText(ReachCode::SacrificeWithError, 0), "SAC-FC"},
                    Shorthand{reachText(ReachCode::Single, 6), "1B"},
                    Shorthand{reachText(ReachCode::Interference, 0), "IF"},
                    Shorthand{reachText(ReachCode::DroppedThirdStrikePassedBall, 0), "DTS-PB"},
                    Shorthand{reachText(ReachCode::Bunt, 0), "B"},
                    Shorthand{reachText(ReachCode::None, 0), "  "},
                    Shorthand{reachText(ReachCode::PlacedOnFirst, 0), "PL"},
                    Shorthand{reachText(ReachCode::PlacedOnSecond, 0), "PL"},
                    Shorthand{reachText(static_cast<ReachCode>(19), 0), "  "}));

// Here too the position is added only to a plain Error: PreviousError with 3 stays "~E" and
// BattedForward with 7 stays blank. The tilde marks the Previous codes. The values -4 and 12 check
// both ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Advance, NotationTest,
    testing::Values(Shorthand{advanceText(AdvanceCode::Error, 0), "E"},
                    Shorthand{advanceText(AdvanceCode::Error, 5), "E5"},
                    Shorthand{advanceText(AdvanceCode::BattedForward, 7), "  "},
                    Shorthand{advanceText(AdvanceCode::StolenBase, 0), "SB"},
                    Shorthand{advanceText(AdvanceCode::PreviousBalk, 0), "~BK"},
                    Shorthand{advanceText(AdvanceCode::PreviousError, 3), "~E"},
                    Shorthand{advanceText(static_cast<AdvanceCode>(-4), 0), "  "},
                    Shorthand{advanceText(static_cast<AdvanceCode>(12), 0), "  "}));

// Strikeouts and force outs are blank here on purpose of the table, just as an unknown code is.
// Some texts mean something else in the other tables: "SB" is a sacrifice bunt here but a stolen
// base as an advance, and "IF" is an infield fly here but interference as a way to reach.
INSTANTIATE_TEST_SUITE_P(Out, NotationTest,
                         testing::Values(Shorthand{outText(OutCode::None), "  "},
                                         Shorthand{outText(OutCode::StrikeOutSwinging), "  "},
                                         Shorthand{outText(OutCode::ForcedOut), "  "},
                                         Shorthand{outText(static_cast<OutCode>(35)), "  "},
                                         Shorthand{outText(OutCode::FlyOut), "F"},
                                         Shorthand{outText(OutCode::FoulFlyOut), "Fo"},
                                         Shorthand{outText(OutCode::SacrificeBunt), "SB"},
                                         Shorthand{outText(OutCode::InfieldFly), "IF"},
                                         Shorthand{outText(OutCode::CaughtStealing), "CS"},
                                         Shorthand{outText(OutCode::GroundedIntoDoublePlay), "GDP"},
                                         Shorthand{outText(OutCode::BuntOut), "BO"}));

TEST(FielderSequenceTest, JoinsPositionsWithDashes) {
    AtBat atBat;
    // No fielders gives a truly empty string, unlike the two spaces of the code texts.
    EXPECT_EQ(fielderSequenceText(atBat), "");
    atBat.fielderCount = 1;
    atBat.fielders[0].position = PositionCode::CenterField;
    EXPECT_EQ(fielderSequenceText(atBat), "8");
    // fielderCount decides how many entries are read, so it must be set along with the positions.
    // Shortstop, second and first are 6, 4 and 3.
    atBat.fielderCount = 3;
    atBat.fielders[0].position = PositionCode::ShortStop;
    atBat.fielders[1].position = PositionCode::Second;
    atBat.fielders[2].position = PositionCode::First;
    EXPECT_EQ(fielderSequenceText(atBat), "6-4-3");
}

} // namespace
