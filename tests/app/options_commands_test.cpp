/*
 * Runs the option commands against plain settings and a fake menu, and checks that the stored
 * option and the menu marks agree afterwards. Each table row gives the settings before, the
 * command and the expected outcome; the loop sets the marks to match the starting settings, calls
 * one command and compares. The sound double shares the settings object with the command under
 * test, so a failing click can change an option while the command is still running.
 */
#include "app/options_commands.h"
#include "tests/app/recording_doubles.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsCommands, EachCommandSetsItsOptionAndMovesTheMark) {
    using C = Command;
    // Settings are written as sound, hit-to and live pages folder. A row names only the marks of
    // its own pair, and its clips are the exact list expected, so an empty list means that nothing
    // may be played.
    const struct {
        const char* what;
        GameSettings before;
        Command command;
        bool clickFails;
        GameSettings after;
        std::vector<Command> marked, unmarked;
        std::vector<SoundClip> clips;
    } cases[] = {
        {"sound on from off",
         {0, 1, {}},
         C::SoundOn,
         false,
         {1, 1, {}},
         {C::SoundOn},
         {C::SoundOff},
         {SoundClip::Click}},
        {"sound on while on",
         {1, 1, {}},
         C::SoundOn,
         false,
         {1, 1, {}},
         {C::SoundOn},
         {C::SoundOff},
         {}},
        {"sound on, click fails",
         {0, 1, {}},
         C::SoundOn,
         true,
         {0, 1, {}},
         {C::SoundOff},
         {C::SoundOn},
         {SoundClip::Click}},
        {"no sound", {1, 1, {}}, C::SoundOff, false, {0, 1, {}}, {C::SoundOff}, {C::SoundOn}, {}},
        {"hit-to on", {1, 0, {}}, C::HitToOn, false, {1, 1, {}}, {C::HitToOn}, {C::HitToOff}, {}},
        {"hit-to off", {1, 1, {}}, C::HitToOff, false, {1, 0, {}}, {C::HitToOff}, {C::HitToOn}, {}},
    };
    for (const auto& c : cases) {
        GameSettings settings = c.before;
        // Given the settings, the double sets soundOn to 0 inside playClip(). In "sound on, click
        // fails" the option starts at 0, the click is asked for, and the option must end at 0 with
        // the mark on the SoundOff item. The command therefore has to mark the menu by the value
        // left after the click, not by the one it set.
        RecordingSound sound(c.clickFails ? &settings : nullptr);
        FakeMenu menu;
        // The marks as they were: the command's own item unmarked, its partner marked.
        menu.checked = {{C::SoundOff, c.before.soundOn == 0},
                        {C::SoundOn, c.before.soundOn != 0},
                        {C::HitToOff, c.before.hitToOn == 0},
                        {C::HitToOn, c.before.hitToOn != 0}};
        // Only soundOnCommand is handed the sound double, so the other rows can expect no clips.
        switch (c.command) {
        case C::SoundOn:
            soundOnCommand(settings, sound, menu);
            break;
        case C::SoundOff:
            soundOffCommand(settings, menu);
            break;
        case C::HitToOn:
            hitToOnCommand(settings, menu);
            break;
        // This branch serves HitToOff. A row for a further command needs its own case, or it would
        // run hitToOffCommand instead.
        default:
            hitToOffCommand(settings, menu);
            break;
        }
        EXPECT_EQ(settings.soundOn, c.after.soundOn) << c.what;
        EXPECT_EQ(settings.hitToOn, c.after.hitToOn) << c.what;
        for (Command marked : c.marked) {
            EXPECT_TRUE(menu.isChecked(marked)) << c.what << " " << commandNumber(marked);
        }
        for (Command unmarked : c.unmarked) {
            EXPECT_FALSE(menu.isChecked(unmarked)) << c.what << " " << commandNumber(unmarked);
        }
        EXPECT_EQ(sound.clips, c.clips) << c.what;
    }
}

// The command gets the dialog's answer as a string, so no dialog is opened here. An empty answer
// must leave both the folder and the marks as they were, whether or not a folder was set.
TEST(OptionsCommands, LivePagesFolderIsChosenOrTurnedOff) {
    using C = Command;
    const struct {
        const char* what;
        std::string before;
        Command command;
        std::string chosen; // the folder dialog's answer; empty when cancelled
        std::string after;
    } cases[] = {
        {"first folder", "", C::LivePagesFolder, "/srv/live", "/srv/live"},
        {"another folder", "/srv/live", C::LivePagesFolder, "/srv/other", "/srv/other"},
        {"cancelled while on", "/srv/live", C::LivePagesFolder, "", "/srv/live"},
        {"cancelled while off", "", C::LivePagesFolder, "", ""},
        {"turned off", "/srv/live", C::NoLivePages, "", ""},
    };
    for (const auto& c : cases) {
        GameSettings settings{1, 1, c.before};
        FakeMenu menu;
        menu.checked = {{C::LivePagesFolder, !c.before.empty()},
                        {C::NoLivePages, c.before.empty()}};
        if (c.command == C::LivePagesFolder) {
            livePagesFolderCommand(settings, menu, c.chosen);
        } else {
            noLivePagesCommand(settings, menu);
        }
        EXPECT_EQ(settings.livePagesFolder, c.after) << c.what;
        // Exactly one of the two items is marked, according to whether a folder is set. Cancelling
        // with "/srv/live" set keeps LivePagesFolder marked; turning it off moves the mark to
        // NoLivePages.
        EXPECT_EQ(menu.isChecked(C::LivePagesFolder), !c.after.empty()) << c.what;
        EXPECT_EQ(menu.isChecked(C::NoLivePages), c.after.empty()) << c.what;
    }
}

} // namespace
