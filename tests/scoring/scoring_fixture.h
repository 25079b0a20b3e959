#pragma once

#include "scoring/answering_prompts.h"
#include "scoring/current_batter_session.h"
#include "scoring/repaint_listener.h"
#include "scoring/scoring_context.h"
#include "support/sample_records.h"

#include <gtest/gtest.h>

// Two nine-man teams in the top of the first inning, the home starter on
// the mound: the visitors' stored at-bats of the half are added by the test,
// and `batter` is the working copy of the next one, at the side's index.
class ScoringFixture : public testing::Test {
protected:
    ScoringFixture() {
        doc = gameReadyToStart();
        values.gameActive = 1;
        values.state.currentInning = 0;
        values.state.topHalf = 1;
        values.settings.soundOn = 0;
        values.settings.hitToOn = 0;
        batter = atBatIn(0, doc.visitor.players[0]);
        batter.pitcher = doc.home.pitcher;
    }

    // A stored visitor at-bat of this half: on `base` (1..3), or out when
    // `base` is 0. The working batter moves one place down the array and
    // bats next in the order.
    AtBat& stored(int base, ReachCode reach = ReachCode::Single) {
        const int slot = static_cast<int>(doc.visitorAtBats.size()) + 1;
        AtBat atBat = atBatIn(0, doc.visitor.players[static_cast<std::size_t>(slot - 1)]);
        atBat.pitcher = doc.home.pitcher;
        if (base == 0) {
            atBat.isOut = 1;
            atBat.outCode = OutCode::FlyOut;
            atBat.outNumber = OutsInStored() + 1;
            AppendAction(atBat, ScoringAction::Out);
        } else {
            atBat.onBase = 1;
            atBat.reachCode = reach;
            atBat.base = static_cast<int16_t>(base);
            AppendAction(atBat, ScoringAction::OnBase);
            for (int b = 2; b <= base; ++b) {
                atBat.advanceCodes[static_cast<std::size_t>(b - 2)] = AdvanceCode::BattedForward;
                AppendAction(atBat, ScoringAction::Advance);
            }
        }
        doc.visitorAtBats.push_back(atBat);
        values.visitorIndex = static_cast<int16_t>(doc.visitorAtBats.size());
        doc.innings[0].visitor.lastAtBat = values.visitorIndex;
        batter = atBatIn(0, doc.visitor.players[static_cast<std::size_t>(slot % 9)]);
        batter.pitcher = doc.home.pitcher;
        batter.outNumber = OutsInStored();
        return doc.visitorAtBats.back();
    }

    int16_t OutsInStored() const {
        int16_t outs = 0;
        for (const auto& atBat : doc.visitorAtBats) {
            outs = static_cast<int16_t>(outs + atBat.isOut);
        }
        return outs;
    }

    AtBat& runner(std::size_t index) { return doc.visitorAtBats[index]; }

    CurrentBatterSession& session() {
        if (!m_session) {
            m_session.emplace(context, batter, flags);
        }
        return *m_session;
    }

    GameDocument doc;
    ProgramValues values;
    AnsweringPrompts prompts;
    RecordingSound sound;
    NoRepaint repaint;
    ScoringContext context{doc, values, prompts, sound, repaint};
    ViewFlags flags;
    AtBat batter;

private:
    std::optional<CurrentBatterSession> m_session;
};

inline std::vector<ScoringAction> actionsOf(const AtBat& atBat) {
    return {atBat.actions.begin(), atBat.actions.begin() + atBat.actionCount()};
}
