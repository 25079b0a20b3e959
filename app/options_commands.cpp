/*
 * Each command writes its option and then sets two marks, one on and one off, because the two
 * items of a pair are independent and nothing else here keeps them exclusive.
 */
#include "app/options_commands.h"

void soundOnCommand(GameSettings& settings, Sound& sound, MenuMarks& menu) {
    if (settings.soundOn == 0) {
        settings.soundOn = 1;
        // The option must already be 1 here, or ClipPlayer would return without trying to play. It
        // sets the option back to 0 on failure, which is why the value is tested again below.
        sound.playClip(SoundClip::Click);
    }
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
