/*
 * Plays 300 seeded random games through the scoring loop and stops at the first record that breaks
 * a rule. One generator drives both the presses and commands and the answers RandomPrompts gives
 * to the dialogs they open, so with the same standard library a seed repeats the same game. The
 * document, the program values and the working at-bat are checked after every step, and on every
 * twentieth step the game is also encoded and read back. The loop must be started before its first
 * turn, and each ended turn is followed at once by a new one.
 */
#include "data/game_file.h"
#include "flow/inning_marks.h"
#include "flow/scoring_loop.h"
#include "scoring/batter_out.h"
#include "scoring/current_batter_session.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Answers every question at random, within what each dialog offers.
class RandomPrompts : public ScorerPrompts {
public:
    explicit RandomPrompts(std::mt19937& random) : m_random(random) {}

    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, const std::string&, MessageIcon) override {
        return pick(2) == 0;
    }
    std::optional<int> choosePitcher(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    // One roll in six closes the dialog. A roll of 1 means out only when the dialog offers it;
    // otherwise it falls through to a base. The base is never behind the runner: from base 2,
    // pick(3) adds 0 to 2 and gives 2 to 4, and from base 4 pick(1) can only give 4.
    RunnerBaseAnswer askRunnerBase(const std::string&, int16_t base, bool outOffered) override {
        const int roll = pick(6);
        if (roll == 0) {
            return RunnerBaseAnswer::closed();
        }
        if (roll == 1 && outOffered) {
            return RunnerBaseAnswer::out();
        }
        return RunnerBaseAnswer::toBase(static_cast<int16_t>(base + pick(5 - base)));
    }
    std::optional<OutCode> askRunnerOut(const std::string&) override {
        if (pick(4) == 0) {
            return std::nullopt;
        }
        return static_cast<OutCode>(13 + pick(7)); // ForcedOut .. LeftBasePath
    }
    // Gives zero to five positions, so the empty entry is tried too, and the same position may
    // come up twice.
    std::vector<PositionCode> enterFielders() override {
        std::vector<PositionCode> positions(static_cast<std::size_t>(pick(6)));
        for (auto& position : positions) {
            position = static_cast<PositionCode>(1 + pick(10));
        }
        return positions;
    }
    std::optional<PositionCode> chargeError() override {
        return static_cast<PositionCode>(1 + pick(9));
    }
    std::optional<HitLocation> askHitLocation() override {
        return HitLocation{static_cast<int16_t>(pick(175)), static_cast<int16_t>(pick(170))};
    }
    // Each row is drawn independently, so the answer may name one row twice. With most at zero the
    // answer is an empty list, which is not the same as the nullopt of a dismissed dialog. Rows
    // must not be empty when most is above zero, as pick needs a count of at least 1.
    std::optional<std::vector<int>>
    chooseOtherOuts(const std::string&, const std::vector<std::string>& rows, int most) override {
        if (pick(4) == 0) {
            return std::nullopt;
        }
        std::vector<int> picked;
        for (int i = 0; i < most; ++i) {
            picked.push_back(pick(static_cast<int>(rows.size())));
        }
        return picked;
    }
    int indicateFielder(const std::vector<std::string>& rows) override {
        return pick(static_cast<int>(rows.size()));
    }
    std::optional<GameOverChoice> chooseGameOver(const std::vector<std::string>&,
                                                 const std::vector<std::string>&,
                                                 const std::vector<std::string>&) override {
        return std::nullopt;
    }

    // The distribution includes both ends, hence count - 1: pick(6) gives 0 to 5. A count of zero
    // would make the range run backwards, which the standard library does not allow, so callers
    // must rule it out first.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

private:
    // Held by reference, so the answers and the test's own draws advance the same sequence; the
    // generator must outlive this object.
    std::mt19937& m_random;
};

class Silence : public Sound {
public:
    void playClip(SoundClip) override {}
};

// What no sequence of presses, menu commands and answers may break.
void expectSound(const GameDocument& doc, const ProgramValues& values, const AtBat& working) {
    for (const Side side : {Side::Visitor, Side::Home}) {
        const auto& atBats = doc.atBats(side);
        for (const AtBat& atBat : atBats) {
            ASSERT_GE(atBat.lastAction, -1);
            ASSERT_LT(atBat.lastAction, kMaxActions);
            ASSERT_GE(atBat.base, 0);
            ASSERT_LE(atBat.base, 4);
            // This holds one way only: a base above 0 needs onBase, while onBase with base 0
            // passes.
            ASSERT_TRUE(atBat.base == 0 || atBat.onBase == 1);
            ASSERT_GE(atBat.fielderCount, 0);
            ASSERT_LE(atBat.fielderCount, kMaxFielders);
            ASSERT_GE(atBat.inning, 0);
            ASSERT_LT(atBat.inning, kInningCount);
            ASSERT_GE(atBat.strikes, 0);
            ASSERT_LE(atBat.strikes, 3);
            ASSERT_GE(atBat.balls, 0);
            ASSERT_LE(atBat.balls, 4);
            // This one holds both ways: a run without base 4 fails, and so does base 4 without a
            // run.
            ASSERT_EQ(atBat.scored == 1, atBat.base == 4);
            ASSERT_GE(atBat.outNumber, 0);
            ASSERT_LE(atBat.outNumber, 3);
        }
        // At-bats stay in the order of their innings.
        for (std::size_t i = 1; i < atBats.size(); ++i) {
            ASSERT_LE(atBats[i - 1].inning, atBats[i].inning) << "at-bat " << i;
        }
        // The index may equal the number of stored at-bats: with three stored, 3 stands for a new
        // at-bat not yet in the list.
        const int16_t index = side == Side::Home ? values.homeIndex : values.visitorIndex;
        ASSERT_GE(index, 0);
        ASSERT_LE(index, static_cast<int>(atBats.size()));
    }
    ASSERT_GE(values.state.currentInning, 0);
    ASSERT_LT(values.state.currentInning, kInningCount);
    ASSERT_LT(working.lastAction, kMaxActions);
}

TEST(RandomPlayTest, NoSequenceOfPressesBreaksTheRecords) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        RandomPrompts prompts(random);
        Silence silence;
        NoRepaint repaint;
        GameDocument doc;
        doc = gameReadyToStart();
        ProgramValues values;
        values.gameActive = 1;
        ScoringContext context{doc, values, prompts, silence, repaint};
        ScoringLoop loop(context);
        loop.start();
        loop.beginTurn();
        for (int step = 0; step < 1000 && loop.running(); ++step) {
            // Fetched anew at each step, so that no reference to a panel is kept across endTurn
            // and beginTurn.
            CurrentBatterSession& panel = loop.session();
            // Strike, ball and out have two numbers each and so come up twice as often as the
            // other presses. The six values from 18 to 23 reach the default branch, so about a
            // quarter of the steps try to leave the at-bat.
            switch (prompts.pick(24)) {
            case 0:
            case 1:
                panel.strike();
                break;
            case 2:
            case 3:
                panel.ball();
                break;
            case 4:
                panel.foul();
                break;
            case 5:
                if (panel.pressOnBase()) {
                    panel.chooseOnBase(static_cast<ReachCode>(1 + prompts.pick(16)));
                }
                break;
            case 6:
            case 7:
                switch (panel.pressOut()) {
                case OutDialog::BatterOut: {
                    // Draws from 1 to 34 until isBatterOutChoice accepts a code, so
                    // chooseBatterOut receives only codes that pass it.
                    OutCode code = OutCode::None;
                    while (!isBatterOutChoice(code)) {
                        code = static_cast<OutCode>(1 + prompts.pick(34));
                    }
                    panel.chooseBatterOut(code);
                    break;
                }
                case OutDialog::RunnerOut:
                    panel.chooseRunnerOut(static_cast<OutCode>(13 + prompts.pick(7)));
                    break;
                case OutDialog::None:
                    break;
                }
                break;
            case 8:
                if (panel.pressAdvance()) {
                    panel.chooseAdvance(static_cast<AdvanceChoice>(prompts.pick(12)));
                }
                break;
            case 9:
                panel.rbi();
                break;
            case 10:
                panel.earnedRun();
                break;
            case 11:
                panel.outNumberUp();
                break;
            case 12:
                panel.clearLast();
                break;
            case 13:
                panel.clearAll();
                break;
            case 14:
                // The mark and delete commands act on the loop while a turn is still open, with no
                // endTurn before them.
                moveMarkForward(loop);
                break;
            case 15:
                moveMarkBackward(loop);
                break;
            case 16:
                deleteLastMark(loop);
                break;
            case 17:
                deleteLastAtBat(loop);
                break;
            default: {
                // Five of the eight entries go forward and two go back, so a game tends to move on
                // through its innings while still returning to stored at-bats.
                const CurrentBatterResult results[] = {
                    CurrentBatterResult::NextAtBat,      CurrentBatterResult::NextAtBat,
                    CurrentBatterResult::NextAtBat,      CurrentBatterResult::PreviousAtBat,
                    CurrentBatterResult::NextInning,     CurrentBatterResult::NextInning,
                    CurrentBatterResult::PreviousInning, CurrentBatterResult::JumpToAtBat};
                const CurrentBatterResult result = results[prompts.pick(8)];
                if (result == CurrentBatterResult::JumpToAtBat) {
                    const auto count = static_cast<int>(context.battingAtBats().size());
                    // With nothing stored there is no target to draw. The break leaves the switch
                    // before endTurn, so the turn stays open for the next step.
                    if (count == 0) {
                        break;
                    }
                    // The target has to be set before endTurn is told to jump.
                    loop.jumpToAtBat(static_cast<int16_t>(prompts.pick(count)));
                }
                loop.endTurn(result);
                loop.beginTurn();
                break;
            }
            }
            expectSound(doc, values, loop.workingAtBat());
            if (step % 20 == 0) {
                // Whatever the engine makes, the reader takes back.
                GameFileContents read;
                const FileResult result =
                    decodeGameFile(encodeGameFile(doc, values), "random.gam", GameDocument{}, read);
                ASSERT_TRUE(result) << result.reason();
            }
            // A failed ASSERT in expectSound returns from that function only, so the test has to
            // look for it here. The message names the seed and step needed to replay the failure.
            if (testing::Test::HasFatalFailure()) {
                FAIL() << "seed " << seed << " step " << step;
            }
        }
    }
}

} // namespace
