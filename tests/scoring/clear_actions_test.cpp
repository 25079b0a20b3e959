/*
 * Checks that Clear Last and Clear All take back what the session recorded, and that name changes
 * and fielder lookups touch only what they should. clearLast works from the tail of the at-bat's
 * action list, so the actions, the counts and the base or out fields have to agree for an undo to
 * land right. Several checks compare whole records, which catches a field left behind as well as a
 * wrong count. The last two tests turn to modifyAtBat and to naming the fielders of a closed half.
 */
#include "scoring/modify_at_bat.h"
#include "scoring/scoring_fixture.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using A = ScoringAction;

// A few presses, then Clear Last: the at-bat must be as it was before the
// last press.
struct ClearCase {
    const char* what;
    // Both steps get the prompts too, so that a step can queue the answers its own press will ask
    // for.
    std::function<void(CurrentBatterSession&, AnsweringPrompts&)> before;
    std::function<void(CurrentBatterSession&, AnsweringPrompts&)> last;
};

class ClearLastTest : public ScoringFixture, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearLastTest, UndoesTheLastPress) {
    values.settings.hitToOn = 0;
    GetParam().before(session(), prompts);
    // Taken between the two steps, so it holds the state that Clear Last must bring back, action
    // list included.
    AtBat expected = batter;
    GetParam().last(session(), prompts);
    // Without this a press that did nothing would pass as undone.
    ASSERT_NE(batter, expected);
    session().clearLast();
    EXPECT_EQ(batter, expected);
}

// Three of these bring the count to the point where the next ball() is the walk, so that Clear
// Last has to undo the base along with the ball.
void balls(CurrentBatterSession& s, int n) {
    for (int i = 0; i < n; ++i) {
        s.ball();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearLastTest,
    testing::Values(
        ClearCase{"Strike", [](auto& s, auto&) { s.ball(); }, [](auto& s, auto&) { s.strike(); }},
        ClearCase{"Ball", [](auto& s, auto&) { s.strike(); }, [](auto& s, auto&) { s.ball(); }},
        ClearCase{"BallFour", [](auto& s, auto&) { balls(s, 3); },
                  [](auto& s, auto&) { s.ball(); }},
        ClearCase{"Foul", [](auto& s, auto&) { s.ball(); }, [](auto& s, auto&) { s.foul(); }},
        ClearCase{"Single", [](auto& s, auto&) { s.strike(); },
                  [](auto& s, auto&) { s.chooseOnBase(ReachCode::Single); }},
        // Extra-base hits fill in the codes of the bases they gained, and a
        // home run its own run.
        ClearCase{"Double", [](auto& s, auto&) { s.strike(); },
                  [](auto& s, auto&) { s.chooseOnBase(ReachCode::Double); }},
        ClearCase{"Triple", [](auto& s, auto&) { s.ball(); },
                  [](auto& s, auto&) { s.chooseOnBase(ReachCode::Triple); }},
        ClearCase{"HomeRun", [](auto& s, auto&) { s.ball(); },
                  [](auto& s, auto&) { s.chooseOnBase(ReachCode::HomeRun); }},
        ClearCase{"Error", [](auto& s, auto&) { s.ball(); },
                  [](auto& s, auto& p) {
                      // The error question comes up inside chooseOnBase, so its answer has to be
                      // queued first.
                      p.errors = {PositionCode::Third};
                      s.chooseOnBase(ReachCode::Error);
                  }},
        ClearCase{"GroundOut", [](auto& s, auto&) { s.ball(); },
                  [](auto& s, auto& p) {
                      p.fielders = {{PositionCode::Third, PositionCode::First}};
                      s.chooseBatterOut(OutCode::GroundOut);
                  }},
        ClearCase{"RunnerOut", [](auto& s, auto&) { s.chooseOnBase(ReachCode::Single); },
                  [](auto& s, auto& p) {
                      p.fielders = {{PositionCode::Catcher, PositionCode::Second}};
                      s.chooseRunnerOut(OutCode::CaughtStealing);
                  }},
        ClearCase{"Advance", [](auto& s, auto&) { s.chooseOnBase(ReachCode::Double); },
                  [](auto& s, auto&) { s.chooseAdvance(AdvanceChoice::WildPitch); }},
        // The choices that fill in the third strike or add no pitch give
        // back exactly the count they found.
        ClearCase{"BuntFoul", [](auto& s, auto&) { s.strike(); },
                  [](auto& s, auto&) { s.chooseBatterOut(OutCode::BuntFoul); }},
        ClearCase{"DroppedThirdStrikeOut",
                  [](auto& s, auto&) {
                      // One strike and two pitches before the choice. The dropped third strike
                      // fills the count to three, and Clear Last must go back to one strike, not
                      // to the two that a plain strikeout would leave.
                      s.foul();
                      s.ball();
                  },
                  [](auto& s, auto& p) {
                      p.fielders = {{PositionCode::Catcher, PositionCode::First}};
                      s.chooseBatterOut(OutCode::DroppedThirdStrikeOut);
                  }},
        ClearCase{"DroppedThirdStrikeReach", [](auto& s, auto&) { s.strike(); },
                  [](auto& s, auto&) { s.chooseOnBase(ReachCode::DroppedThirdStrikeWildPitch); }},
        ClearCase{"AwardedBase", [](auto& s, auto&) { s.ball(); },
                  [](auto& s, auto&) { s.chooseOnBase(ReachCode::AwardedBase); }},
        ClearCase{"BatterInterference", [](auto& s, auto&) { s.ball(); },
                  [](auto& s, auto&) { s.chooseBatterOut(OutCode::Interference); }},
        ClearCase{"Rbi", [](auto& s, auto&) { s.rbi(); }, [](auto& s, auto&) { s.rbi(); }},
        ClearCase{"OutNumberDown",
                  [](auto& s, auto& p) {
                      p.yesNo = {false};
                      for (int i = 0; i < 3; ++i) {
                          s.strike();
                      }
                      s.outNumberUp();
                  },
                  [](auto& s, auto&) { s.outNumberDown(); }}),
    [](const auto& test) { return std::string(test.param.what); });

class ClearAllTest : public ScoringFixture {};

TEST_F(ClearAllTest, BackToANewAtBatOfTheSameBatter) {
    stored(0);
    batter.outNumber = 1;
    session().ball();
    session().foul();
    session().chooseOnBase(ReachCode::Double);
    session().rbi();
    session().clearAll();
    // Clear All keeps what does not come from the actions: the batter, the pitcher, and the out
    // number that was set before the first press.
    AtBat expected = atBatIn(0, doc.visitor.players[1]);
    expected.pitcher = doc.home.pitcher;
    expected.outNumber = 1;
    EXPECT_EQ(batter, expected);
}

TEST_F(ClearAllTest, ClearLastWithNothingRecordedChangesNothing) {
    const AtBat before = batter;
    session().clearLast();
    EXPECT_EQ(batter, before);
}

// An at-bat from a file whose actions say more than its counts (a Ball and
// a Single with no ball and no pitch counted): taking every action back
// leaves each count at zero, never below.
TEST_F(ClearAllTest, ClearLastNeverTakesACountBelowZero) {
    const struct {
        const char* what;
        std::vector<ScoringAction> actions;
        ReachCode reach;
        OutCode out;
    } cases[] = {
        {"ball and single", {A::Ball, A::OnBase}, ReachCode::Single, OutCode::None},
        {"strikes and a walk",
         {A::Strike, A::Strike, A::OnBase},
         ReachCode::BaseOnBalls,
         OutCode::None},
        {"foul and strikeout",
         {A::Foul, A::Strike, A::Out},
         ReachCode::None,
         OutCode::StrikeOutLooking},
        {"fly out", {A::Out}, ReachCode::None, OutCode::FlyOut},
        {"dropped third strike",
         {A::OnBase},
         ReachCode::DroppedThirdStrikeWildPitch,
         OutCode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case. Its counts start at zero and stay there, as AppendAction
        // only adds to the list.
        batter = atBatIn(0, doc.visitor.players[1]);
        for (const ScoringAction action : c.actions) {
            AppendAction(batter, action);
        }
        batter.reachCode = c.reach;
        batter.onBase = c.reach == ReachCode::None ? 0 : 1;
        batter.base = static_cast<int16_t>(batter.onBase);
        batter.outCode = c.out;
        batter.isOut = c.out == OutCode::None ? 0 : 1;
        // Checked after each step, so a count that dips below zero and recovers later is caught as
        // well. The fly out is the shortest case: undoing it would take off a pitch that was never
        // counted.
        while (batter.lastAction >= 0) {
            session().clearLast();
            EXPECT_GE(batter.strikes, 0);
            EXPECT_GE(batter.balls, 0);
            EXPECT_GE(batter.pitches, 0);
        }
    }
}

// A walk or strikeout chosen in a dialog with the list nearly full: Clear
// Last gives back the Ball or Strike actions it stands for when they fit,
// and otherwise the at-bat exactly as before the choice. Either way every
// pitch counted has its action, so Clear Last takes the count back to zero.
TEST_F(ClearAllTest, AWalkOrStrikeoutTakenBackNearTheActionLimit) {
    const struct {
        const char* what;
        A firstPitch;
        // The list holds 25. From 22 with one Ball, the undone walk needs two more Balls and ends
        // at 24; from 23 with one Strike, the undone strikeout needs one more and ends at 24 too.
        // From 24, both limit rows would need two more, 26 in all, so the record goes back whole.
        int actionsBefore;
        bool fits;
        bool walk;
    } cases[] = {
        {"walk, three balls fit", A::Ball, 22, true, true},
        {"walk at the limit", A::Ball, 24, false, true},
        {"strikeout, two strikes fit", A::Strike, 23, true, false},
        {"strikeout at the limit", A::Ball, 24, false, false},
    };
    values.settings.hitToOn = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        batter = atBatIn(0, doc.visitor.players[1]);
        batter.pitcher = doc.home.pitcher;
        c.firstPitch == A::Ball ? session().ball() : session().strike();
        // Fills the list up to the wanted length without touching the count, so there is still
        // just one pitch entry.
        while (batter.actionCount() < c.actionsBefore) {
            session().outNumberUp(); // changes nothing on a batter not out
        }
        const AtBat before = batter;
        if (c.walk) {
            session().chooseOnBase(ReachCode::BaseOnBalls);
        } else {
            prompts.yesNo = {true};
            session().chooseBatterOut(OutCode::StrikeOutLooking);
        }
        // The choice adds a single action however many pitches it fills in; from 24 it takes the
        // last slot.
        ASSERT_EQ(batter.actionCount(), c.actionsBefore + 1);
        session().clearLast();
        const A pitch = c.walk ? A::Ball : A::Strike;
        const std::vector<A> actions = actionsOf(batter);
        // The count alone is not enough: there must be as many Ball or Strike entries as it says,
        // or later undos would leave some of it behind.
        const auto held = std::count(actions.begin(), actions.end(), pitch);
        if (c.fits) {
            EXPECT_EQ(c.walk ? batter.balls : batter.strikes, c.walk ? 3 : 2);
            EXPECT_EQ(held, c.walk ? 3 : 2);
            EXPECT_EQ(batter.onBase + batter.isOut, 0);
        } else {
            EXPECT_EQ(batter, before);
        }
        // Runs the list down to empty; the counts reach zero only if no pitch lacks its action.
        while (batter.lastAction >= 0) {
            session().clearLast();
        }
        EXPECT_EQ(batter.balls, 0);
        EXPECT_EQ(batter.strikes, 0);
        EXPECT_EQ(batter.pitches, 0);
    }
}

class ModifyAtBatTest : public ScoringFixture {};

TEST_F(ModifyAtBatTest, NamesChangeButNothingElse) {
    batter.fielderCount = 2;
    batter.fielders[0].position = PositionCode::ShortStop;
    batter.fielders[1].position = PositionCode::First;
    batter.errorFielders[1].position = PositionCode::Second;
    setText(batter.errorFielders[1].name, "Har Batter 4");
    AtBat expected = batter;
    // The numbers are indexes into a team's players: the runner comes from the batting side, the
    // fielders from the other. The runner also takes a new uniform number, a fielder only a name,
    // and positions stay as they were.
    modifyAtBat(batter, doc.visitor, doc.home,
                {{ModifyField::Runner, 4},
                 {ModifyField::Fielder2, 2},
                 {ModifyField::Fielder3, 5}, // beyond the two fielders: ignored
                 {ModifyField::Error2, std::nullopt}});
    expected.runner.name = doc.visitor.players[4].name;
    expected.runner.uniformNumber = doc.visitor.players[4].uniformNumber;
    expected.fielders[1].name = doc.home.players[2].name;
    // Choosing nobody leaves a single space as the name, not empty text.
    setText(expected.errorFielders[1].name, " ");
    EXPECT_EQ(batter, expected);
    modifyAtBat(batter, doc.visitor, doc.home, {});
    EXPECT_EQ(batter, expected);
}

class FieldersTest : public ScoringFixture {};

TEST_F(FieldersTest, AClosedHalfAsksWhichOfTwoShortstops) {
    // A second shortstop for the home side, kept in its history, beside Har Batter 6 in the team
    // itself.
    Player relief = makePlayer("Late Short", 44, PositionCode::ShortStop, 6);
    relief.entryInning = 0;
    doc.homeHistory.push_back(relief);
    // The visitors are batting, so it is their half that has to be closed for the home fielders to
    // be looked up this way.
    doc.innings[0].visitor.closed = 1;
    prompts.fielders = {{PositionCode::ShortStop, PositionCode::First}};
    // Row 1 of the picker, counted from 0. The history entry is listed first, so this picks Har
    // Batter 6.
    prompts.indicated = {1};
    session().chooseBatterOut(OutCode::GroundOut);
    ASSERT_EQ(prompts.shownRows.size(), 1u);
    EXPECT_EQ(prompts.shownRows[0], (std::vector<std::string>{"Late Short", "Har Batter 6"}));
    EXPECT_EQ(textOf(batter.fielders[0].name), "Har Batter 6");
    // Only one first baseman played: no question.
    EXPECT_EQ(textOf(batter.fielders[1].name), "Har Batter 3");
}

} // namespace
