/*
 * Plays the shared sounds by fixed file names and keeps the two switches in music and effects,
 * where 1 is on and the same number serves as the volume.
 */
#include "toolkit/Sounds.h"

#include "shell/Globals.h"

namespace game {

void TapSound() {
    audio().playEffect("Other button.mp3");
}

void TapButtonSound() {
    audio().playEffect("tap button.mp3");
}

void PopupOpenSound() {
    audio().playEffect("window pop up open.mp3");
}

void PopupCloseSound() {
    audio().playEffect("window pop up close.mp3");
}

void PutSound() {
    audio().playEffect("put sound.mp3");
}

void ToolEntrySound() {
    audio().playEffect("tool entry.mp3");
}

void PlaySparkle() {
    // The remainder runs from 0 to 3, so the files are 2 to 5: a draw of 7 gives 3 and "Sparkle
    // 5.mp3".
    audio().playEffect(format("Sparkle %u.mp3", 2 + random32() % 4));
}

bool toggleMusic() {
    // Any value but 1 counts as off and becomes 1.
    music = music == 1 ? 0 : 1;
    audio().setMusicVolume(static_cast<float>(music));
    return music == 1;
}

bool toggleEffects() {
    effects = effects == 1 ? 0 : 1;
    audio().setEffectsVolume(static_cast<float>(effects));
    return effects == 1;
}

const char* musicSwitchPicture() {
    return music == 1 ? "Setting_Soundon.png" : "Setting_Soundoff.png";
}

const char* effectsSwitchPicture() {
    return effects == 1 ? "Setting_Micon.png" : "Setting_Micoff.png";
}

}  // namespace game
