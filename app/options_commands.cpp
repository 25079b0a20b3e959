/*
 * Carries out the option choices: each function changes the shared settings first and then sets
 * both marks of a pair to opposite states. Nothing is written to disk here; the main window saves
 * the settings when it closes.
 */
#include "app/options_commands.h"

void soundOnCommand(GameSettings& settings, Sound& sound, MenuMarks& menu) {
    if (settings.soundOn == 0) {
        settings.soundOn = 1;
        // The option has to be 1 before this call, because the player does nothing while sound is
        // off.
        sound.playClip(SoundClip::Click);
    }
    // Tested afresh because a failed click sets the option back to 0.
    if (settings.soundOn == 1) {
        menu.setChecked(Command::SoundOn, true);
        menu.setChecked(Command::SoundOff, false);
    }
}

void soundOffCommand(GameSettings& settings, MenuMarks& menu) {
    settings.soundOn = 0;
    menu.setChecked(Command::SoundOff, true);
    menu.setChecked(Command::SoundOn, false);
}

void hitToOnCommand(GameSettings& settings, MenuMarks& menu) {
    settings.hitToOn = 1;
    menu.setChecked(Command::HitToOn, true);
    menu.setChecked(Command::HitToOff, false);
}

void hitToOffCommand(GameSettings& settings, MenuMarks& menu) {
    settings.hitToOn = 0;
    menu.setChecked(Command::HitToOff, true);
    menu.setChecked(Command::HitToOn, false);
}

void livePagesFolderCommand(GameSettings& settings, MenuMarks& menu, const std::string& folder) {
    if (!folder.empty()) {
        settings.livePagesFolder = folder;
    }
    // Taken from the stored folder, not the argument, so a cancelled choice keeps an earlier
    // folder marked as on.
    const bool on = !settings.livePagesFolder.empty();
    menu.setChecked(Command::LivePagesFolder, on);
    menu.setChecked(Command::NoLivePages, !on);
}

void noLivePagesCommand(GameSettings& settings, MenuMarks& menu) {
    settings.livePagesFolder.clear();
    menu.setChecked(Command::NoLivePages, true);
    menu.setChecked(Command::LivePagesFolder, false);
}
