#pragma once

#include "flow/scoring_loop.h"
#include "scoring/answering_prompts.h"
#include "support/sample_records.h"

#include <functional>
#include <gtest/gtest.h>

// A game between two nine-man teams driven turn by turn through the loop.
class LoopFixture : public testing::Test {
protected:
    LoopFixture() {
        doc = gameReadyToStart();
        values.settings.hitToOn = 0;
        values.gameActive = 1;
    }

    using Presses = std::function<void(CurrentBatterSession&)>;

    // One panel: the presses, then the button that closes it.
    void turn(const Presses& presses, CurrentBatterResult result) {
        loop.beginTurn();
        presses(loop.session());
        loop.endTurn(result);
    }
    void next(const Presses& presses) { turn(presses, CurrentBatterResult::NextAtBat); }

    // Outs that ask nothing else: a strikeout answered "swinging".
    static void strikeOut(CurrentBatterSession& panel) {
        panel.chooseBatterOut(OutCode::StrikeOutSwinging);
    }
    static void single(CurrentBatterSession& panel) { panel.chooseOnBase(ReachCode::Single); }
    // Reaching base without a runner question: the runners are forced.
    static void walk(CurrentBatterSession& panel) { panel.chooseOnBase(ReachCode::BaseOnBalls); }
    static void nothing(CurrentBatterSession&) {}

    const std::vector<AtBat>& visitors() const { return doc.visitorAtBats; }
    const std::vector<AtBat>& homes() const { return doc.homeAtBats; }
    std::string batterName(const AtBat& atBat) const { return textOf(atBat.batter.name); }

    GameDocument doc;
    ProgramValues values;
    AnsweringPrompts prompts;
    RecordingSound sound;
    NoRepaint repaint;
    ScoringContext context{doc, values, prompts, sound, repaint};
    ScoringLoop loop{context};
};
