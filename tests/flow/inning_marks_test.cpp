#include "flow/inning_marks.h"
#include "flow/loop_fixture.h"

namespace {

class InningMarksTest : public LoopFixture {
protected:
    void threeUpThreeDown() {
        next(strikeOut);
        next(strikeOut);
        // The third out closes the panel with NextInning instead of NextAtBat, which is what ends
        // the half.
        turn(strikeOut, CurrentBatterResult::NextInning);
    }
    // A full first inning, then two singles in the top of the second, and
    // back to the last at-bat of the top of the first.
    void twoSinglesInTheSecondThenBack() {
        loop.start();
        threeUpThreeDown();
        threeUpThreeDown();
        next(walk);
        // The visitors' outs are at-bats 0 to 2 and the two walks become 3 and 4. The target is
        // set before the turn that closes with JumpToAtBat, and the next beginTurn then shows
        // at-bat 2.
        loop.jumpToAtBat(2);
        turn(walk, CurrentBatterResult::JumpToAtBat);
        loop.beginTurn();
    }
};

TEST_F(InningMarksTest, MovingAMarkThatIsNotThereIsRefused) {
    loop.start();
    loop.beginTurn();
    EXPECT_FALSE(moveMarkForward(loop));
    EXPECT_FALSE(deleteLastMark(loop));
    // The log is compared before the backward move, so it covers the first two refusals alone.
    EXPECT_EQ(prompts.log,
              (std::vector<std::string>{"Inning Incomplete!: No Inning Mark in this Inning Yet",
                                        "No Inning Mark!: No Inning Mark in Last Inning"}));
    // The newest half has no later at-bats to give one up to.
    EXPECT_FALSE(moveMarkBackward(loop));
}

TEST_F(InningMarksTest, TheMarkMovesOverOneAtBatAndBack) {
    twoSinglesInTheSecondThenBack();
    ASSERT_EQ(values.state.currentInning, 0);
    ASSERT_EQ(doc.innings[1].visitor.lastAtBat, 4);
    // The halves go from 0-2 and 3-4 to 0-3 and 4-4. At-bat 3 also carries its own inning number,
    // which has to change with the indexes.
    EXPECT_TRUE(moveMarkForward(loop));
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 3);
    EXPECT_EQ(visitors()[3].inning, 0);
    EXPECT_EQ(doc.innings[1].visitor.firstAtBat, 4);
    EXPECT_EQ(doc.innings[1].visitor.lastAtBat, 4);
    EXPECT_EQ(doc.innings[0].visitor.closed, 1);

    // Moving back restores 0-2 and 3-4, and the panel stays on at-bat 2 throughout.
    EXPECT_TRUE(moveMarkBackward(loop));
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 2);
    EXPECT_EQ(doc.innings[1].visitor.firstAtBat, 3);
    EXPECT_EQ(visitors()[3].inning, 1);
    EXPECT_EQ(values.visitorIndex, 2);
    EXPECT_EQ(loop.workingAtBat(), visitors()[2]);
}

// A turn counts again the runs of its own half; a mark moved over a run
// changes two halves' runs, and the next turn shows both.
TEST_F(InningMarksTest, ARunMovedWithTheMarkCountsForItsNewInning) {
    loop.start();
    threeUpThreeDown();
    threeUpThreeDown();
    for (int walks = 0; walks < 3; ++walks) {
        next(walk);
    }
    loop.jumpToAtBat(2);
    turn(walk, CurrentBatterResult::JumpToAtBat); // the fourth walk forces in a run
    loop.beginTurn();
    ASSERT_EQ(doc.innings[1].visitor.runs, 1);
    EXPECT_TRUE(moveMarkForward(loop)); // the runner who scored goes into the first
    loop.endTurn(CurrentBatterResult::NextAtBat);
    loop.beginTurn();
    EXPECT_EQ(doc.innings[0].visitor.runs, 1);
    EXPECT_EQ(doc.innings[1].visitor.runs, 0);
}

TEST_F(InningMarksTest, AHalfKeepsAtLeastOneAtBat) {
    loop.start();
    threeUpThreeDown();
    threeUpThreeDown();
    next(walk);
    loop.jumpToAtBat(0);
    turn(nothing, CurrentBatterResult::JumpToAtBat);
    loop.beginTurn();
    // The top of the first keeps its three, the first of them on show.
    ASSERT_EQ(values.visitorIndex, 0);
    // The last index goes from 2 to 1 to 0, while the second inning's first index goes from 3 to 2
    // to 1. A third move would leave the first inning empty, so it is refused.
    EXPECT_TRUE(moveMarkBackward(loop));
    EXPECT_TRUE(moveMarkBackward(loop));
    EXPECT_FALSE(moveMarkBackward(loop));
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 0);
    EXPECT_EQ(doc.innings[1].visitor.firstAtBat, 1);
}

TEST_F(InningMarksTest, DeleteLastRemovesTheMark) {
    twoSinglesInTheSecondThenBack();
    EXPECT_TRUE(deleteLastMark(loop));
    EXPECT_EQ(doc.innings[0].visitor.closed, 0);
}

TEST_F(InningMarksTest, DeleteLastAtBatWhileANewBatterIsUpDropsOnlyHim) {
    loop.start();
    threeUpThreeDown();
    threeUpThreeDown();
    // The fourth visitor is on show but not yet in the list, which still holds the three outs.
    loop.beginTurn();
    ASSERT_EQ(batterName(loop.workingAtBat()), "Riv Batter 4");
    EXPECT_TRUE(deleteLastAtBat(loop));
    EXPECT_EQ(visitors().size(), 3u);
    EXPECT_EQ(values.state.currentInning, 0);
    EXPECT_EQ(doc.innings[0].visitor.closed, 0);
    // A last index of -1 marks the second inning as having no at-bats, and the first is open
    // again.
    EXPECT_EQ(doc.innings[1].visitor.lastAtBat, -1);
    EXPECT_EQ(values.visitorIndex, 2);
    EXPECT_EQ(loop.workingAtBat(), visitors()[2]);
    // The pending at-bat is not stored when the panel closes.
    loop.endTurn(CurrentBatterResult::NextAtBat);
    EXPECT_EQ(visitors().size(), 3u);
    EXPECT_FALSE(values.skipNextAppend);
}

TEST_F(InningMarksTest, DeleteLastAtBatRemovesTheShownLastOne) {
    loop.start();
    next(walk);
    next(walk);
    // Going back stores the third batter although nothing was pressed for him, hence three
    // at-bats. NextAtBat then returns to index 2.
    turn(nothing, CurrentBatterResult::PreviousAtBat);
    ASSERT_EQ(visitors().size(), 3u);
    turn(nothing, CurrentBatterResult::NextAtBat);
    loop.beginTurn();
    ASSERT_EQ(values.visitorIndex, 2);
    EXPECT_TRUE(deleteLastAtBat(loop));
    EXPECT_EQ(visitors().size(), 2u);
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 1);
    EXPECT_EQ(values.visitorIndex, 1);
    EXPECT_EQ(loop.workingAtBat().reachCode, ReachCode::BaseOnBalls);
}

TEST_F(InningMarksTest, TheFirstAtBatOfAGameStays) {
    loop.start();
    // Closing with PreviousAtBat stores the walk and, with nothing before it, leaves the game's
    // single at-bat on show.
    turn(walk, CurrentBatterResult::PreviousAtBat);
    loop.beginTurn();
    EXPECT_FALSE(deleteLastAtBat(loop));
    EXPECT_EQ(visitors().size(), 1u);
}

} // namespace
