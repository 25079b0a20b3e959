/*
 * Checks the score window's wording and its line score, from ordinal endings up to a twelve-inning
 * game. State values and at-bats are set by hand and passed to the functions that build the texts,
 * while the line score first needs recountRuns to derive the runs from the at-bats.
 */
#include "scorecard/current_score.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

namespace {

// 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22 and 23 go back to the usual
// endings.
TEST(CurrentScoreTest, OrdinalSuffixes) {
    const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                 {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"},
                                                 {22, "nd"}, {23, "rd"}, {31, "st"}, {40, "th"}};
    for (const auto& [number, suffix] : cases) {
        EXPECT_EQ(ordinalSuffix(number), suffix) << number;
    }
}

TEST(CurrentScoreTest, TheTitleSaysTheHalfAndTheOuts) {
    ProgramValues values;
    // Innings count from 0: 0 reads as the 1st, and 21 below as the 22nd.
    values.state.currentInning = 0;
    values.state.topHalf = 1;
    values.state.outs = 1;
    EXPECT_EQ(scoreTitle(values), "Top of the 1st, 1 Out");
    values.state.currentInning = 21;
    values.state.topHalf = 0;
    values.state.outs = 2;
    EXPECT_EQ(scoreTitle(values), "Bottom of the 22nd, 2 Outs");
}

// One at-bat is changed step by step, so each check depends on the fields set before it.
TEST(CurrentScoreTest, TheStatusOfTheAtBatOnShow) {
    AtBat atBat = atBatIn(0, makePlayer("Sam Reyes", 7, PositionCode::Second, 4));
    EXPECT_EQ(atBatStatus(atBat), "Up to Bat: #7 Sam Reyes");
    atBat.onBase = 1;
    atBat.base = 2;
    EXPECT_EQ(atBatStatus(atBat), "#7 Sam Reyes on 2nd");
    atBat.runner = makePlayer("Fast Lee", 12, PositionCode::PinchRunner, 4);
    EXPECT_EQ(atBatStatus(atBat), "#12 running for #7, on 2nd");
    atBat.base = 4;
    atBat.scored = 1;
    EXPECT_EQ(atBatStatus(atBat), "#12 running for #7, scored");
    // With runner and batter alike again, the "running for" wording goes away.
    atBat.runner = atBat.batter;
    // A number of -1 is shown as "00". Both players get it so that they still match.
    atBat.runner.uniformNumber = -1;
    atBat.batter.uniformNumber = -1;
    EXPECT_EQ(atBatStatus(atBat), "#00 Sam Reyes scored");
    // Being out takes precedence: base 4 and the scored mark are still set.
    atBat.isOut = 1;
    EXPECT_EQ(atBatStatus(atBat), "#00 Sam Reyes is out");
}

TEST(CurrentScoreTest, TheLineScoreOfALongGame) {
    GameDocument doc;
    ProgramValues values;
    values.state.currentInning = 11;
    for (int inning = 0; inning < 12; ++inning) {
        AtBat run = atBatIn(inning, Player{});
        run.base = 4;
        doc.visitorAtBats.push_back(run);
        // The home side stops after 11 innings, leaving its half of the 12th unplayed.
        if (inning < 11) {
            doc.homeAtBats.push_back(atBatIn(inning, Player{}));
        }
    }
    // This batter does not reach home, so the total stays 12.
    doc.visitorAtBats.push_back(atBatIn(11, Player{}));
    // Recounting never adds up: the runs come from the at-bats each time.
    recountRuns(doc);
    recountRuns(doc);
    const LineScore score = lineScore(doc, values);
    // Nine columns end at the 12th inning, so the first shows the 4th: 4 + 8 = 12.
    EXPECT_EQ(score.firstInning, 4);
    EXPECT_EQ(score.visitorRuns[0], 1);
    EXPECT_EQ(score.visitorRuns[8], 1);
    EXPECT_EQ(score.homeRuns[7], 0);
    EXPECT_FALSE(score.homeRuns[8].has_value()); // not batted yet in the 12th
    // The total counts the three innings that have scrolled off too: 9 shown + 3 = 12.
    EXPECT_EQ(score.visitorTotal, 12);
    EXPECT_EQ(scoreCaption(score), "V: 12 H: 0");
}

} // namespace
