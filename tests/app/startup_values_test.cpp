/*
 * Checks that initialiseProgramValues replaces what a ProgramValues held with the opening state,
 * and fits the start directory into a field of fixed size.
 */
#include "app/startup_values.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupValues, StartInTheFirstInningsTopHalfWithBothOptionsOn) {
    ProgramValues values;
    // The numbers set here all differ from those expected below, so a field left alone would fail.
    values.settings = {0, 0, "/srv/live"};
    values.state.currentInning = 7;
    values.state.topHalf = 0;
    values.state.outs = 2;
    values.gameActive = 1;
    values.homeIndex = 4;
    initialiseProgramValues(values, "/home/scorer/season 2026");
    EXPECT_EQ(values.settings.soundOn, 1);
    EXPECT_EQ(values.settings.hitToOn, 1);
    EXPECT_EQ(values.state.currentInning, 1);
    EXPECT_EQ(values.state.topHalf, 1);
    EXPECT_EQ(values.state.outs, 0);
    EXPECT_EQ(values.gameActive, 0);
    EXPECT_EQ(values.homeIndex, 0);
    EXPECT_EQ(textOf(values.state.startDirectory), "/home/scorer/season 2026");
}

TEST(StartupValues, LongStartDirectoryIsCutToTheRecordsField) {
    ProgramValues values;
    // Of these 121 characters 79 remain, leaving the final byte for the terminator.
    initialiseProgramValues(values, "/" + std::string(120, 'd'));
    EXPECT_EQ(textOf(values.state.startDirectory).size(), 79u);
    EXPECT_EQ(values.state.startDirectory.back(), '\0');
}

} // namespace
