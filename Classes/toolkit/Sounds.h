#pragma once

// The sounds that all screens share, and the player's two switches.
namespace game {

/// The sound of most buttons.
void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
/// One of four, at random.
void PlaySparkle();

/// Flips `music` and sets the volume: music that is off plays on, unheard. Returns whether it is on now.
bool toggleMusic();
/// The same for `effects`, which include the voice.
bool toggleEffects();
/// What a switch's button shows in its present state.
const char* musicSwitchPicture();
const char* effectsSwitchPicture();

}  // namespace game
