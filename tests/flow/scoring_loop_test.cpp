/*
 * Drives the scoring loop through scripted turns and checks where each one leaves the at-bats, the
 * inning records and the side at bat. Answers to dialogs are queued in prompts before the turn
 * that asks for them; the tests then read doc, values and the loop's working at-bat. Innings and
 * at-bats count from zero, and an index equal to the number of stored at-bats means a new one,
 * stored when the panel leaves it. Later tests resume saved games or begin from a prepared game in
 * which the home team is behind.
 */
#include "data/game_file.h"
#include "flow/game_save.h"
#include "flow/loop_fixture.h"

namespace {

class ScoringLoopTest : public LoopFixture {
protected:
    // Three strikeouts and Next Inning.
    void threeUpThreeDown() {
        // Only the third strikeout ends the half, so it needs turn with its own result. With three
        // out, Next Inning asks no question, and callers need not queue an answer.
        next(strikeOut);
        next(strikeOut);
        turn(strikeOut, CurrentBatterResult::NextInning);
    }
};

TEST_F(ScoringLoopTest, AFreshGameStartsWithTheLeadoffManAgainstTheHomeStarter) {
    // A stale inning, set on purpose: starting a game with no at-bats must put it back to 0, as
    // the at-bat's inning shows below.
    values.state.currentInning = 5;
    loop.start();
    loop.beginTurn();
    const AtBat& first = loop.workingAtBat();
    EXPECT_EQ(textOf(first.batter.name), "Riv Batter 1");
    EXPECT_EQ(first.runner, first.batter);
    EXPECT_EQ(first.pitcher, doc.home.pitcher);
    EXPECT_EQ(first.inning, 0);
    EXPECT_EQ(first.outNumber, 0);
    EXPECT_EQ(loop.mainCaption(), "River Hawks (Visitors)");
    EXPECT_EQ(loop.session().caption(), "3 - Riv Batter 1");
}

TEST_F(ScoringLoopTest, TheOrderComesRoundAgainAfterNine) {
    loop.start();
    for (int i = 0; i < 9; ++i) {
        next(walk);
    }
    loop.beginTurn();
    EXPECT_EQ(batterName(loop.workingAtBat()), "Riv Batter 1");
    // lastAtBat is the index of the last stored at-bat, so nine walks give 8; the tenth panel is
    // open but not yet stored.
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 8);
}

// At-bats 0 to 2 are two strikeouts and a single, and at-bat 3 holds only a ball. The panel goes
// back to at-bat 2 for the runner's out and forward again to 3 before the half is closed, so the
// half ends on a turn that was never completed.
TEST_F(ScoringLoopTest, ABatterLeftAtThePlateLeadsOffAgain) {
    loop.start();
    next(strikeOut);
    next(strikeOut);
    next(single);
    // Ball one to Riv Batter 4, then the runner on first is caught
    // stealing for the third out while he is still at the plate.
    turn([](CurrentBatterSession& panel) { panel.ball(); }, CurrentBatterResult::PreviousAtBat);
    // Queued before the turn because the caught stealing asks which fielders made the out.
    prompts.fielders = {{PositionCode::Catcher, PositionCode::ShortStop}};
    turn([](CurrentBatterSession& panel) { panel.chooseRunnerOut(OutCode::CaughtStealing); },
         CurrentBatterResult::NextAtBat);
    turn(nothing, CurrentBatterResult::NextInning);
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 3);
    EXPECT_EQ(doc.innings[0].visitor.unfinishedEnds, 1);
    threeUpThreeDown();
    loop.beginTurn();
    // Index 4 would be the fifth man; the skip brings Riv Batter 4 back.
    EXPECT_EQ(values.visitorIndex, 4);
    EXPECT_EQ(batterName(loop.workingAtBat()), "Riv Batter 4");
    EXPECT_EQ(doc.visitorSkipCount, 1);
    EXPECT_EQ(values.state.currentInning, 1);
}

TEST_F(ScoringLoopTest, PreviousAndNextAtBatStayInsideTheHalf) {
    loop.start();
    next(single);
    turn(nothing, CurrentBatterResult::PreviousAtBat);
    // The first step back goes from at-bat 1 to 0; this one has nowhere to go and must stay at 0.
    turn(nothing, CurrentBatterResult::PreviousAtBat);
    EXPECT_EQ(values.visitorIndex, 0);
    loop.beginTurn();
    EXPECT_EQ(loop.workingAtBat().reachCode, ReachCode::Single);
    loop.endTurn(CurrentBatterResult::NextAtBat);
    // The second at-bat was stored when the panel left it.
    EXPECT_EQ(visitors().size(), 2u);
    EXPECT_EQ(values.visitorIndex, 1);
    EXPECT_FALSE(loop.isNewAtBat());
}

TEST_F(ScoringLoopTest, EndingAHalfWithFewerThanThreeOutsAsks) {
    loop.start();
    next(strikeOut);
    prompts.yesNo = {false};
    turn(single, CurrentBatterResult::NextInning);
    EXPECT_EQ(prompts.log.back(),
              "Less than three outs!: Do you really want to end the inning now ?");
    EXPECT_EQ(values.state.topHalf, 1);
    EXPECT_EQ(doc.innings[0].visitor.closed, 0);
    // Answering No leaves the panel on the same at-bat, with the single just scored still in it.
    EXPECT_EQ(loop.workingAtBat().reachCode, ReachCode::Single);
    prompts.yesNo = {true};
    turn(nothing, CurrentBatterResult::NextInning);
    EXPECT_EQ(values.state.topHalf, 0);
    EXPECT_EQ(doc.innings[0].visitor.closed, 1);
    // The half holds a strikeout at index 0 and a single at index 1. The empty turn that asked
    // again showed the single and added nothing.
    EXPECT_EQ(doc.innings[0].visitor.lastAtBat, 1);
    EXPECT_TRUE(loop.isNewAtBat());
    EXPECT_EQ(values.homeIndex, 0);
}

// From the second inning on, the side coming to bat is always behind; No
// must leave the half being scored open all the same.
TEST_F(ScoringLoopTest, NoToEndingTheHalfKeepsItOpenInLaterInnings) {
    loop.start();
    // Plays the top and bottom of the first with two outs each, so each half needs a Yes to end.
    // That leaves two at-bats a side and the visitors up in inning 1.
    for (int half = 0; half < 2; ++half) {
        next(strikeOut);
        prompts.yesNo = {true};
        turn(strikeOut, CurrentBatterResult::NextInning);
    }
    ASSERT_EQ(values.state.currentInning, 1);
    ASSERT_EQ(values.state.topHalf, 1);
    next(strikeOut);
    prompts.yesNo = {false};
    turn(nothing, CurrentBatterResult::NextInning);
    EXPECT_EQ(values.state.topHalf, 1);
    EXPECT_EQ(values.state.currentInning, 1);
    EXPECT_EQ(doc.innings[1].visitor.closed, 0);
    EXPECT_EQ(visitors().size(), 4u); // the new batter's at-bat is kept
    EXPECT_EQ(values.visitorIndex, 3);
    next(nothing);
    loop.beginTurn();
    EXPECT_EQ(batterName(loop.workingAtBat()), "Riv Batter 5");
    prompts.fielders = {{PositionCode::Second, PositionCode::First}};
    EXPECT_EQ(loop.session().pressOut(), OutDialog::BatterOut);
    loop.session().chooseBatterOut(OutCode::GroundOut);
    loop.endTurn(CurrentBatterResult::NextAtBat);
    // Two at-bats from the first inning and two from this one fill indexes 0 to 3, so the ground
    // out must land at 4.
    EXPECT_EQ(loop.context().document.visitorAtBats[4].outCode, OutCode::GroundOut);
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_F(ScoringLoopTest, ClosingAHalfDropsTrailingEmptyAtBats) {
    loop.start();
    threeUpThreeDown();
    threeUpThreeDown();
    // Top of the second: a single, then two empty panels.
    next(single);
    next(nothing);
    next(nothing);
    // Makes sure both empty at-bats really were stored at 4 and 5; otherwise the drop to four
    // below would prove nothing.
    ASSERT_EQ(visitors().size(), 6u);
    prompts.yesNo = {true};
    turn(nothing, CurrentBatterResult::NextInning);
    EXPECT_EQ(visitors().size(), 4u);
    EXPECT_EQ(doc.innings[1].visitor.lastAtBat, 3);
    // First and last are both 3: once the empty at-bats are gone, the single is the only one in
    // the half.
    EXPECT_EQ(doc.innings[1].visitor.firstAtBat, 3);
    // The bottom of the second starts after the home team's first three.
    EXPECT_EQ(values.homeIndex, 3);
    EXPECT_EQ(doc.innings[1].home.firstAtBat, 3);
}

TEST_F(ScoringLoopTest, AJustOpenedHalfIsNotLeftBeforeItsFirstAtBat) {
    loop.start();
    threeUpThreeDown();
    loop.beginTurn();
    // Nothing has been scored in the home half yet, so Next Inning neither closes it nor asks
    // about the outs. The at-bat is still stored, which gives the one entry checked below.
    loop.endTurn(CurrentBatterResult::NextInning);
    EXPECT_EQ(values.state.topHalf, 0);
    EXPECT_EQ(homes().size(), 1u);
    EXPECT_TRUE(prompts.log.empty());
}

TEST_F(ScoringLoopTest, PreviousInningGoesBackToTheOtherSidesHalf) {
    loop.start();
    threeUpThreeDown();
    next(single);
    turn(nothing, CurrentBatterResult::PreviousInning);
    EXPECT_EQ(values.state.topHalf, 1);
    EXPECT_EQ(values.state.currentInning, 0);
    // Going back lands on the last at-bat of the closed half, index 2, not on its first.
    EXPECT_EQ(values.visitorIndex, 2);
    loop.beginTurn();
    EXPECT_EQ(loop.workingAtBat().outCode, OutCode::StrikeOutSwinging);
    // A closed half is not extended: Next At Bat stays on its last at-bat.
    loop.endTurn(CurrentBatterResult::NextAtBat);
    EXPECT_EQ(values.visitorIndex, 2);
    EXPECT_EQ(visitors().size(), 3u);
    loop.beginTurn();
    // And forward again to the home half already under way.
    loop.endTurn(CurrentBatterResult::NextInning);
    EXPECT_EQ(values.state.topHalf, 0);
    // The home team's second at-bat was stored when Previous Inning left it, so the panel returns
    // to index 1 and it is no longer new.
    EXPECT_EQ(values.homeIndex, 1);
    EXPECT_FALSE(loop.isNewAtBat());
}

TEST_F(ScoringLoopTest, TheFortiethInningIsTheLast) {
    loop.start();
    // Innings count from zero, so 39 is the fortieth. It is set after start, because starting a
    // fresh game would put it back to 0.
    values.state.currentInning = 39;
    next(strikeOut);
    next(strikeOut);
    turn(strikeOut, CurrentBatterResult::NextInning);
    EXPECT_EQ(prompts.log.back(),
              "Maximum Inning Reached: Reached maximum number of innings allowed.");
    EXPECT_EQ(values.state.topHalf, 1);
    // The panel stays on the at-bat it showed.
    EXPECT_EQ(loop.workingAtBat().outCode, OutCode::StrikeOutSwinging);
}

TEST_F(ScoringLoopTest, JumpShowsTheAtBatAndItsInning) {
    loop.start();
    threeUpThreeDown();
    threeUpThreeDown();
    next(single);
    // Only names the target; the move happens when the turn ends with JumpToAtBat.
    loop.jumpToAtBat(1);
    turn(nothing, CurrentBatterResult::JumpToAtBat);
    EXPECT_EQ(values.visitorIndex, 1);
    EXPECT_EQ(values.state.currentInning, 0);
    // The single is at-bat 3, and the empty one the jump left behind was stored as 4.
    EXPECT_EQ(doc.innings[1].visitor.lastAtBat, 4);
}

TEST_F(ScoringLoopTest, StoppingAfterTheFirstAtBatSavesWithoutAsking) {
    TemporaryFolder folder;
    doc.fileName = folder.file("first.gam");
    loop.start();
    prompts.yesNo = {false};
    turn(nothing, CurrentBatterResult::StopGame);
    EXPECT_FALSE(loop.running());
    EXPECT_TRUE(loop.finish());
    // The log holds one question, answered No, yet the file exists: the save was made without
    // asking.
    EXPECT_EQ(prompts.log, std::vector<std::string>{"Save Game?: Do you want to save the game?"});
    EXPECT_TRUE(std::filesystem::exists(doc.fileName));
    EXPECT_EQ(values.gameActive, 0);
    EXPECT_EQ(loop.mainCaption(), "Quorvel Kestrova");
}

TEST_F(ScoringLoopTest, ResumingAGameSavedRightAfterNextInning) {
    TemporaryFolder folder;
    doc.fileName = folder.file("resume.gam");
    loop.start();
    threeUpThreeDown();
    threeUpThreeDown();
    // Top of the second, nothing stored yet: Save, then leave.
    loop.beginTurn();
    ASSERT_TRUE(saveGame(loop));

    // A new document and new values, so that everything the second loop knows about the game comes
    // from the file.
    GameDocument resumed;
    ProgramValues later;
    later.settings.hitToOn = 0;
    ASSERT_TRUE(readGameFile(resumed, doc.fileName, true, later));
    later.gameActive = 1;
    ScoringContext resumedContext{resumed, later, prompts, sound, repaint};
    ScoringLoop again(resumedContext);
    again.start();
    again.beginTurn();
    EXPECT_TRUE(again.isNewAtBat());
    // Three visitor at-bats were stored, so 3 is one past the last and stands for a new one.
    EXPECT_EQ(later.visitorIndex, 3);
    EXPECT_EQ(textOf(again.workingAtBat().batter.name), "Riv Batter 4");
    EXPECT_EQ(again.workingAtBat().inning, 1);
    again.session().chooseOnBase(ReachCode::Single);
    again.endTurn(CurrentBatterResult::NextAtBat);
    ASSERT_EQ(resumed.visitorAtBats.size(), 4u);
    // The resumed turn must add an at-bat rather than write over the last stored one: index 2
    // keeps its strikeout and its first inning.
    EXPECT_EQ(resumed.visitorAtBats[2].inning, 0);
    EXPECT_EQ(resumed.visitorAtBats[2].outCode, OutCode::StrikeOutSwinging);
    EXPECT_EQ(resumed.visitorAtBats[3].inning, 1);
    EXPECT_EQ(resumed.innings[1].visitor.firstAtBat, 3);
    EXPECT_EQ(resumed.innings[1].visitor.lastAtBat, 3);
}

TEST_F(ScoringLoopTest, ResumingBeforeTheHomeTeamsFirstAtBat) {
    TemporaryFolder folder;
    doc.fileName = folder.file("bottom.gam");
    loop.start();
    threeUpThreeDown();
    loop.beginTurn();
    ASSERT_TRUE(saveGame(loop));

    GameDocument resumed;
    ProgramValues later;
    ASSERT_TRUE(readGameFile(resumed, doc.fileName, true, later));
    ASSERT_EQ(later.homeIndex, -1); // nothing of the home team stored yet
    later.gameActive = 1;
    ScoringContext resumedContext{resumed, later, prompts, sound, repaint};
    ScoringLoop again(resumedContext);
    again.start();
    again.beginTurn();
    EXPECT_TRUE(again.isNewAtBat());
    // The -1 read from the file must become 0 before it serves as a place in the list.
    EXPECT_EQ(later.homeIndex, 0);
    EXPECT_EQ(textOf(again.workingAtBat().batter.name), "Har Batter 1");
    EXPECT_EQ(again.workingAtBat().pitcher, resumed.visitor.pitcher);
}

// The home team fell behind: its half of the first inning was left open
// (its mark deleted) while the visitors went on into the second.
class CatchUpTest : public LoopFixture {
protected:
    CatchUpTest() {
        // Integer division puts at-bats 0 to 2 in inning 0 and 3 to 5 in inning 1, three outs
        // each, in step with the inning records below.
        for (int i = 0; i < 6; ++i) {
            AtBat out = atBatIn(i / 3, doc.visitor.players[static_cast<std::size_t>(i)]);
            out.isOut = 1;
            out.outCode = OutCode::FlyOut;
            AppendAction(out, ScoringAction::Out);
            doc.visitorAtBats.push_back(out);
        }
        doc.innings[0].visitor = {0, 2, 0, 0, 0, 0, 0, 1};
        doc.innings[1].visitor = {3, 5, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 2; ++i) {
            AtBat single = atBatIn(0, doc.home.players[static_cast<std::size_t>(i)]);
            single.onBase = 1;
            single.base = 1;
            AppendAction(single, ScoringAction::OnBase);
            doc.homeAtBats.push_back(single);
        }
        doc.innings[0].home = {0, 1, 0, 0, 0, 0, 0, 0};
        values.state.currentInning = 1;
        values.state.topHalf = 1;
        // Both indexes point at the last stored at-bat of their side, not one past it: six
        // visitors give 5 and two home batters give 1.
        values.visitorIndex = 5;
        values.homeIndex = 1;
    }
};

// The visitors have three outs in the second, so their half closes without a question. The bottom
// of the second would come next, but the home team's first inning is still open, so play returns
// to inning 0 at its last stored at-bat.
TEST_F(CatchUpTest, TheTeamBehindGoesBackToItsOpenHalf) {
    loop.start();
    turn(nothing, CurrentBatterResult::NextInning);
    EXPECT_EQ(values.state.topHalf, 0);
    EXPECT_EQ(values.state.currentInning, 0);
    EXPECT_EQ(values.homeIndex, 1);
    EXPECT_FALSE(loop.isNewAtBat());
    EXPECT_EQ(doc.innings[1].visitor.closed, 1);
    EXPECT_TRUE(prompts.log.empty());
}

TEST_F(CatchUpTest, StayingInTheHalfKeepsItsInning) {
    // With two outs Next Inning asks, and the answer is No. The home team's open half lies in
    // inning 0, so this checks that the refused change does not leave that inning behind in the
    // visitors' half.
    doc.visitorAtBats[5].isOut = 0; // two out only
    prompts.yesNo = {false};
    loop.start();
    turn(nothing, CurrentBatterResult::NextInning);
    EXPECT_EQ(values.state.topHalf, 1);
    EXPECT_EQ(values.state.currentInning, 1);
    loop.beginTurn();
    EXPECT_EQ(loop.workingAtBat().inning, 1);
    EXPECT_EQ(values.visitorIndex, 5);
}

} // namespace
