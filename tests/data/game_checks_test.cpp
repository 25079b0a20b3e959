/*
 * Drives the game reader's checks with a table of small changes and sees that what it accepts can
 * be scored further. The rows of fieldCases() change a well-formed game of three visitor at-bats
 * and feed two tests. One sends the changed game through a file on disk, then compares the refusal
 * or plays the accepted game through scoreSteadily. The other takes back recorded actions one at a
 * time and asks scoringStateFault after each. The remaining tests cover the inning being scored, a
 * roster, and two stored fixture games.
 */
#include "data/game_checks.h"
#include "data/game_file.h"
#include "scoring/clear_actions.h"
#include "support/sample_records.h"
#include "support/steady_scorer.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One field of a program-made game set to one value: the reader refuses the
// file with `fault` ("The game file X is damaged: <fault>."), or accepts it
// when `fault` is empty.
struct FieldCase {
    const char* name;
    std::function<void(GameDocument&, ProgramValues&)> set;
    // Holds just the middle of the message; the test adds the path before it and the full stop
    // after it. It must not be null, since the test reads its first character.
    const char* fault;
};

// Takes the number as the messages count it, from 1, so number 2 is element 1. There is no bounds
// check: 0 would wrap round to a huge index. The reference is good only until the vector is
// resized or its document goes away.
AtBat& visitorAtBat(GameDocument& doc, int number) {
    return doc.visitorAtBats[static_cast<std::size_t>(number - 1)];
}

// Visitors' at-bat 2 of threeAtBatGame() is a fly out; at-bat 1 a single.
std::function<void(GameDocument&, ProgramValues&)> onAtBat(int number,
                                                           std::function<void(AtBat&)> change) {
    // Both captures are copies, because the returned function runs after number and change have
    // gone out of scope. The at-bat is looked up when the function runs, so it is found in
    // whichever document the test passes.
    return
        [number, change](GameDocument& doc, ProgramValues&) { change(visitorAtBat(doc, number)); };
}

// Builds the rows, many of them in pairs around a limit: the last value accepted and the first
// refused. Innings and at-bats are stored from 0 but reported from 1, so inning 39 passes and 40
// is refused as inning 41. Batting slots are reported as they stand, so 20 passes and 21 is
// refused as 21. A new row should break one rule only, since the message names a single fault.
std::vector<FieldCase> fieldCases() {
    // Adapts a change of the program's values to the common signature. The rows pass lambdas that
    // take auto&, which becomes ProgramValues& once they are stored in the std::function
    // parameter.
    const auto position = [](std::function<void(ProgramValues&)> change) {
        return [change](GameDocument&, ProgramValues& values) { change(values); };
    };
    const auto document = [](std::function<void(GameDocument&)> change) {
        return [change](GameDocument& doc, ProgramValues&) { change(doc); };
    };
    // An at-bat index of -1 is accepted for the at-bat on show and for the last at-bat of a half,
    // while -2 is refused and reported as number -1. At the top, 32766 is at-bat 32767 and passes,
    // but 32767 would be at-bat 32768 and is refused. An index need not point at an existing
    // record: 4 and 9 pass in a game with three visitor at-bats.
    return {
        // The scoring position.
        {"inningFirst", position([](auto& v) { v.state.currentInning = 0; }), ""},
        {"inningLast", position([](auto& v) { v.state.currentInning = 39; }), ""},
        {"topHalfBottom", position([](auto& v) { v.state.topHalf = 0; }), ""},
        {"topHalfTop", position([](auto& v) { v.state.topHalf = 1; }), ""},
        {"topHalfAbove", position([](auto& v) { v.state.topHalf = 2; }),
         "the half being scored is 2, but an inning has only a top (1) and a bottom (0)"},
        {"topHalfBelow", position([](auto& v) { v.state.topHalf = -1; }),
         "the half being scored is -1, but an inning has only a top (1) and a bottom (0)"},
        {"outsNone", position([](auto& v) { v.state.outs = 0; }), ""},
        {"outsBelow", position([](auto& v) { v.state.outs = -1; }),
         "the half being scored has -1 outs"},
        {"visitorIndexBefore", position([](auto& v) { v.visitorIndex = -1; }), ""},
        {"visitorIndexNew", position([](auto& v) { v.visitorIndex = 3; }), ""},
        {"visitorIndexPast", position([](auto& v) { v.visitorIndex = 4; }), ""},
        {"visitorIndexBelow", position([](auto& v) { v.visitorIndex = -2; }),
         "the visitors' at-bat on show is number -1, before the visitors' first"},
        {"homeIndexNew", position([](auto& v) { v.homeIndex = 2; }), ""},
        {"homeIndexBelow", position([](auto& v) { v.homeIndex = -5; }),
         "the home team's at-bat on show is number -4, before the home team's first"},
        {"skipsNone", document([](auto& d) { d.visitorSkipCount = 0; }), ""},
        {"skipsMost", document([](auto& d) { d.homeSkipCount = 40; }), ""},
        {"skipsPast", document([](auto& d) { d.homeSkipCount = 41; }),
         "the home team's count of unfinished innings is 41, more than a game has innings"},
        {"skipsBelow", document([](auto& d) { d.visitorSkipCount = -1; }),
         "the visitors' count of unfinished innings is -1, more than a game has innings"},
        {"slotNone", document([](auto& d) { d.currentSlot = 0; }), ""},
        {"slotLast", document([](auto& d) { d.currentSlot = 20; }), ""},
        {"slotPast", document([](auto& d) { d.currentSlot = 21; }),
         "the batting slot on show is 21, outside any batting order"},
        {"slotBelow", document([](auto& d) { d.currentSlot = -1; }),
         "the batting slot on show is -1, outside any batting order"},

        // The inning table.
        {"firstAtBatFirst", document([](auto& d) { d.innings[3].visitor.firstAtBat = 0; }), ""},
        {"firstAtBatPastTheEnd", document([](auto& d) { d.innings[3].visitor.firstAtBat = 9; }),
         ""},
        {"firstAtBatBelow", document([](auto& d) { d.innings[0].visitor.firstAtBat = -5; }),
         "the visitors' half of inning 1 starts at at-bat -4, before the visitors' first"},
        {"firstAtBatLast", document([](auto& d) { d.innings[5].visitor.firstAtBat = 32766; }), ""},
        {"firstAtBatWord", document([](auto& d) { d.innings[5].visitor.firstAtBat = 32767; }),
         "the visitors' half of inning 6 starts at at-bat 32768, beyond the 32767 a game file "
         "can count"},
        {"lastAtBatWord", document([](auto& d) { d.innings[2].home.lastAtBat = 32767; }),
         "the home team's half of inning 3 ends at at-bat 32768, beyond the 32767 a game file "
         "can count"},
        {"visitorIndexWord", position([](auto& v) { v.visitorIndex = 32767; }),
         "the visitors' current at-bat is at-bat 32768, beyond the 32767 a game file can count"},
        {"lastAtBatNone", document([](auto& d) { d.innings[1].home.lastAtBat = -1; }), ""},
        {"lastAtBatBelow", document([](auto& d) { d.innings[1].home.lastAtBat = -2; }),
         "the home team's half of inning 2 ends at at-bat -1, before the home team's first"},

        // Each at-bat.
        {"atBatInningBelow", onAtBat(2, [](AtBat& a) { a.inning = -1; }),
         "the visitors' at-bat 2 is in inning 0, which no game has"},
        {"atBatInningFirst", onAtBat(1, [](AtBat& a) { a.inning = 0; }), ""},
        {"atBatInningLast", onAtBat(3, [](AtBat& a) { a.inning = 39; }), ""},
        {"atBatInningPast", onAtBat(3, [](AtBat& a) { a.inning = 40; }),
         "the visitors' at-bat 3 is in inning 41, which no game has"},
        {"baseNone", onAtBat(2, [](AtBat& a) { a.base = 0; }), ""},
        {"baseHome", onAtBat(1, [](AtBat& a) { a.base = 4; }), ""},
        {"basePast", onAtBat(1, [](AtBat& a) { a.base = 5; }),
         "the visitors' at-bat 1 stands on base 5, which no field has"},
        {"baseBelow", onAtBat(1, [](AtBat& a) { a.base = -1; }),
         "the visitors' at-bat 1 stands on base -1, which no field has"},
        {"outNumberNone", onAtBat(1, [](AtBat& a) { a.outNumber = 0; }), ""},
        {"outNumberThird", onAtBat(2, [](AtBat& a) { a.outNumber = 3; }), ""},
        {"outNumberPast", onAtBat(2, [](AtBat& a) { a.outNumber = 4; }),
         "the visitors' at-bat 2 is out number 4, which no inning has"},
        {"outNumberBelow", onAtBat(2, [](AtBat& a) { a.outNumber = -1; }),
         "the visitors' at-bat 2 is out number -1, which no inning has"},
        {"strikesThirdOfAStrikeout",
         onAtBat(2,
                 [](AtBat& a) {
                     // The ending is changed together with the count, because a third strike is
                     // accepted only with an ending that explains it. On the unchanged fly out the
                     // same 3 strikes are refused.
                     a.outCode = OutCode::StrikeOutSwinging;
                     a.strikes = 3;
                 }),
         ""},
        {"strikesThirdOfADroppedThirdStrike",
         onAtBat(1,
                 [](AtBat& a) {
                     // At-bat 1 is used because its batter is on base, so the third strike can go
                     // with a batter who is safe.
                     a.reachCode = ReachCode::DroppedThirdStrikeWildPitch;
                     a.strikes = 3;
                 }),
         ""},
        {"strikesThirdOfAFlyOut", onAtBat(2, [](AtBat& a) { a.strikes = 3; }),
         "the visitors' at-bat 2 has a count of 3 strikes but the batter neither struck out nor "
         "reached on the third strike"},
        {"strikesThirdOfASingle", onAtBat(1, [](AtBat& a) { a.strikes = 3; }),
         "the visitors' at-bat 1 has a count of 3 strikes but the batter neither struck out nor "
         "reached on the third strike"},
        {"strikesPast", onAtBat(2, [](AtBat& a) { a.strikes = 4; }),
         "the visitors' at-bat 2 has a count of 0 balls, 4 strikes and 1 pitches, which no "
         "pitcher can throw"},
        {"ballsFourthOfAWalk",
         onAtBat(1,
                 [](AtBat& a) {
                     a.reachCode = ReachCode::BaseOnBalls;
                     a.balls = 4;
                 }),
         ""},
        {"ballsFourthOfAnIntentionalWalk",
         onAtBat(1,
                 [](AtBat& a) {
                     a.reachCode = ReachCode::IntentionalWalk;
                     a.balls = 4;
                 }),
         ""},
        {"ballsFourthOfAFlyOut", onAtBat(2, [](AtBat& a) { a.balls = 4; }),
         "the visitors' at-bat 2 has a count of 4 balls but the batter did not walk"},
        {"ballsFourthOfASingle", onAtBat(1, [](AtBat& a) { a.balls = 4; }),
         "the visitors' at-bat 1 has a count of 4 balls but the batter did not walk"},
        {"ballsFourthOfAWalkNoLongerOnBase",
         onAtBat(2,
                 [](AtBat& a) {
                     // The walk code alone is not enough. At-bat 2 remains an out, so the row is
                     // refused, although the same two changes pass on at-bat 1, whose batter is on
                     // base.
                     a.reachCode = ReachCode::BaseOnBalls;
                     a.balls = 4;
                 }),
         "the visitors' at-bat 2 has a count of 4 balls but the batter did not walk"},
        {"ballsPast", onAtBat(2, [](AtBat& a) { a.balls = 5; }),
         "the visitors' at-bat 2 has a count of 5 balls, 0 strikes and 1 pitches, which no "
         "pitcher can throw"},
        {"pitchesNone", onAtBat(1, [](AtBat& a) { a.pitches = 0; }), ""},
        {"pitchesBelow", onAtBat(1, [](AtBat& a) { a.pitches = -1; }),
         "the visitors' at-bat 1 has a count of 1 balls, 0 strikes and -1 pitches, which no "
         "pitcher can throw"},
        {"thirdStrikeStillAtThePlate",
         onAtBat(2,
                 [](AtBat& a) {
                     // Taking away the out leaves the batter neither out nor on base, which the
                     // reader calls still at the plate. With 0 strikes that is accepted, as the
                     // isOutNone row shows, so it is the 3 that makes the fault.
                     a.isOut = 0;
                     a.strikes = 3;
                 }),
         "the visitors' at-bat 2 has a count of 0 balls and 3 strikes but is still at the plate"},
        {"onBaseNone", onAtBat(1, [](AtBat& a) { a.onBase = 0; }), ""},
        {"onBasePast", onAtBat(1, [](AtBat& a) { a.onBase = 2; }),
         "the visitors' at-bat 1's on-base flag is 2, neither 0 nor 1"},
        {"isOutNone", onAtBat(2, [](AtBat& a) { a.isOut = 0; }), ""},
        {"isOutBelow", onAtBat(2, [](AtBat& a) { a.isOut = -1; }),
         "the visitors' at-bat 2's out flag is -1, neither 0 nor 1"},
        {"scoredSet",
         onAtBat(1,
                 [](AtBat& a) {
                     // The runner is put on base 4 along with the flag, so the record agrees with
                     // itself and the row tries only the upper limit of scored.
                     a.base = 4;
                     a.scored = 1;
                 }),
         ""},
        {"scoredPast", onAtBat(1, [](AtBat& a) { a.scored = 2; }),
         "the visitors' at-bat 1's scored flag is 2, neither 0 nor 1"},
        {"earnedPast", onAtBat(1, [](AtBat& a) { a.earned = 2; }),
         "the visitors' at-bat 1's earned-run flag is 2, neither 0 nor 1"},
        {"reachLast", onAtBat(1, [](AtBat& a) { a.reachCode = ReachCode::PlacedOnSecond; }), ""},
        {"reachPast", onAtBat(1, [](AtBat& a) { a.reachCode = static_cast<ReachCode>(19); }),
         "the visitors' at-bat 1 holds a way of reaching or leaving base the program does not "
         "know"},
        {"outCodeLast", onAtBat(2, [](AtBat& a) { a.outCode = OutCode::BuntOut; }), ""},
        {"outCodePast", onAtBat(2, [](AtBat& a) { a.outCode = static_cast<OutCode>(35); }),
         "the visitors' at-bat 2 holds a way of reaching or leaving base the program does not "
         "know"},
        {"advanceLast", onAtBat(1, [](AtBat& a) { a.advanceCodes[2] = AdvanceCode::PreviousBalk; }),
         ""},
        {"advancePast",
         onAtBat(1, [](AtBat& a) { a.advanceCodes[2] = static_cast<AdvanceCode>(12); }),
         "the visitors' at-bat 1 holds an advance code the program does not know (12)"},
        {"actionPast",
         onAtBat(1, [](AtBat& a) { AppendAction(a, static_cast<ScoringAction>(10)); }),
         "the visitors' at-bat 1 holds a scoring action the program does not know (10)"},
        {"fielderLast",
         onAtBat(2, [](AtBat& a) { a.fielders[3].position = PositionCode::PinchRunner; }), ""},
        {"fielderPast",
         onAtBat(2, [](AtBat& a) { a.errorFielders[1].position = static_cast<PositionCode>(14); }),
         "the visitors' at-bat 2 names a fielder at position 14, which no team has"},
        {"batterSlotLast", onAtBat(3, [](AtBat& a) { a.batter.battingOrder = 20; }), ""},
        {"batterSlotPast", onAtBat(3, [](AtBat& a) { a.batter.battingOrder = 21; }),
         "the visitors' at-bat 3's batter bats in slot 21, outside any batting order"},
        {"runnerPosition", onAtBat(3, [](AtBat& a) { a.runner.position = PositionCode{-1}; }),
         "the visitors' at-bat 3's runner plays position -1, which no team has"},

        // The other player records.
        {"historyPosition",
         document([](auto& d) { d.homeHistory[2].position = static_cast<PositionCode>(14); }),
         "the home team's lineup entry 3 plays position 14, which no team has"},
        {"pitcherOfRecord", document([](auto& d) { d.losingPitcher.battingOrder = -1; }),
         "the losing pitcher bats in slot -1, outside any batting order"},
    };
}

class GameChecksTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Needs folder to be declared first, since members are initialized in the order of their
    // declaration.
    std::string path = folder.file("checked.gam");
};

TEST_F(GameChecksTest, EveryCheckedFieldAtItsBoundsIsRefusedOrScored) {
    for (const FieldCase& field : fieldCases()) {
        SCOPED_TRACE(field.name);
        GameDocument doc = threeAtBatGame();
        ProgramValues values = scoringValues();
        field.set(doc, values);
        // Writing has to succeed for the bad rows too: the writer stores these values as they are,
        // and refusing them is the reader's work. A failed ASSERT ends the whole test, not just
        // this row.
        ASSERT_TRUE(writeGameFile(doc, path, values));

        // Starts from a different game with its own file name, so that a document left partly
        // filled after a refusal would differ from before.
        GameDocument before = gameReadyToStart();
        before.fileName = "/games/before.gam";
        GameDocument read = before;
        ProgramValues adopted;
        const FileResult result = readGameFile(read, path, true, adopted);
        if (*field.fault != '\0') {
            EXPECT_EQ(result.status(), FileResult::Status::Refused);
            EXPECT_EQ(result.reason(),
                      "The game file " + path + " is damaged: " + field.fault + ".");
            EXPECT_EQ(read, before);
            // Adopting was asked for, so an untouched default state shows that nothing was handed
            // over from a refused file.
            EXPECT_EQ(adopted.state, ProgramState{});
            continue;
        }
        ASSERT_TRUE(result) << result.reason();
        GameFileContents contents;
        ASSERT_TRUE(decodeGameFile(encodeGameFile(doc, values), path, GameDocument{}, contents));
        const FileResult scored = scoreSteadily(contents, folder.file("scored.gam"));
        EXPECT_TRUE(scored) << scored.reason();
    }
}

// Clear Last takes back an at-bat's recorded ending and keeps its count, so
// whatever the reader accepts must stay acceptable with every action taken
// back, one by one: an at-bat out on a fly ball with four balls would be left
// at the plate at ball four, a file the program then writes and refuses.
TEST_F(GameChecksTest, ClearLastNeverLeavesAnAtBatTheReaderRefuses) {
    for (const FieldCase& field : fieldCases()) {
        SCOPED_TRACE(field.name);
        GameDocument doc = threeAtBatGame();
        ProgramValues values = scoringValues();
        field.set(doc, values);
        GameFileContents contents;
        // Rows the reader refuses are skipped, as the promise covers accepted games only.
        if (!decodeGameFile(encodeGameFile(doc, values), path, GameDocument{}, contents)) {
            continue;
        }
        for (const Side side : {Side::Visitor, Side::Home}) {
            for (std::size_t i = 0; i < contents.document.atBats(side).size(); ++i) {
                // Each at-bat starts from its own copy of the contents, so clearing one can
                // neither hide nor cause a fault in the next.
                GameFileContents cleared = contents;
                ProgramValues scoring = values;
                SteadyPrompts prompts;
                SilentSound sound;
                NoRepaint repaint;
                ScoringContext context{cleared.document, scoring, prompts, sound, repaint};
                // A reference into cleared, so that scoringStateFault(cleared) sees what
                // clearLastAction has done to this at-bat.
                AtBat& atBat = cleared.document.atBats(side)[i];
                // Read before the first action is taken back, so that each call gets the out
                // number the at-bat started with and not one changed by an earlier call.
                const int16_t outNumberAtOpen = atBat.outNumber;
                // lastAction is the index of the newest action, and -1 when none is left. An
                // at-bat with two actions starts at 1 and is checked twice, after 1 has become 0
                // and after 0 has become -1. The loop ends only because clearLastAction brings the
                // index down.
                while (atBat.lastAction >= 0) {
                    clearLastAction(context, atBat, outNumberAtOpen);
                    const auto fault = scoringStateFault(cleared);
                    // What follows << is evaluated only when the expectation fails, so *fault is
                    // not read from an empty result.
                    EXPECT_FALSE(fault) << "at-bat " << i + 1 << ": " << *fault;
                }
            }
        }
    }
}

// The inning being scored has its own older check, and a roster the check
// every team section gets, in team files too.
TEST_F(GameChecksTest, TheInningAndTheRostersAreCheckedToo) {
    GameDocument doc = threeAtBatGame();
    ProgramValues values = scoringValues();
    // An index of -1 is reported as inning 0. This message has no "is damaged:" in it, so the case
    // does not fit the rows of fieldCases().
    values.state.currentInning = -1;
    ASSERT_TRUE(writeGameFile(doc, path, values));
    GameDocument read;
    ProgramValues adopted;
    EXPECT_EQ(readGameFile(read, path, true, adopted).reason(),
              "The game file " + path + " is scoring an inning that does not exist (0).");

    doc = threeAtBatGame();
    doc.visitor.players[4].battingOrder = 21;
    // Fresh values drop the inning of -1. With it the file would hold two faults, and the roster
    // might not be the one reported.
    ASSERT_TRUE(writeGameFile(doc, path, scoringValues()));
    EXPECT_EQ(readGameFile(read, path, true, adopted).reason(),
              "The game file " + path +
                  " is damaged: the visiting team's player 5 bats in slot 21, outside any "
                  "batting order.");
}

// The fixture games, the one set up and the one scored, play the whole
// steady session and save what they make.
TEST_F(GameChecksTest, TheFixtureGamesAreScoredAndReadBack) {
    for (const char* name : {"opener.gam", "setup.gam"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(KVB_TEST_FIXTURES) + "/" + name, std::ios::binary);
        // The braces matter: with parentheses this could be parsed as the declaration of a
        // function. A fixture that cannot be opened gives no bytes, and the ASSERT on decoding
        // then fails.
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        GameFileContents contents;
        ASSERT_TRUE(decodeGameFile(bytes, name, GameDocument{}, contents));
        const FileResult scored = scoreSteadily(contents, path);
        EXPECT_TRUE(scored) << scored.reason();
    }
}

} // namespace
