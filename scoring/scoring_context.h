#pragma once

#include "data/game_document.h"
#include "data/program_state.h"
#include "kit/sound.h"
#include "scoring/repaint_listener.h"
#include "scoring/scorer_prompts.h"

// What every scoring rule works on: the game being scored, the scoring
// position, and the three ways out to the person (questions, sounds,
// repaints). Held by reference; the owner keeps them alive while scoring.
struct ScoringContext {
    GameDocument& document;
    ProgramValues& values;
    ScorerPrompts& prompts;
    Sound& sound;
    RepaintListener& repaint;
    // Set by a step of the panel that found an action list without room for
    // what it had to record; the step is then taken back whole (see
    // recordWholeStep).
    bool actionsShort = false;

    Side battingSide() const { return values.state.topHalf == 1 ? Side::Visitor : Side::Home; }
    Side fieldingSide() const { return values.state.topHalf == 1 ? Side::Home : Side::Visitor; }
    int16_t& batterIndex() {
        return values.state.topHalf == 1 ? values.visitorIndex : values.homeIndex;
    }
    int16_t batterIndex() const {
        return values.state.topHalf == 1 ? values.visitorIndex : values.homeIndex;
    }
    std::vector<AtBat>& battingAtBats() { return document.atBats(battingSide()); }
    HalfInningEntry& battingHalf() {
        return document.innings[static_cast<std::size_t>(values.state.currentInning)].half(
            battingSide());
    }
    void play(SoundClip clip) { sound.playClip(clip); }
};
