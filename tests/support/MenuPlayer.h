#pragma once

#include "support/HeadlessGame.h"

// Finding the way through the menus by touches, as a player does. A step that leads nowhere fails the test.
namespace game::test {

/// From the splash or the main screen, until the level selection takes input.
void goToLevelSelection(HeadlessGame& game);

/// Taps a card, 1 to 4 for the levels and 5 for the sticker wall, and waits until its scene has come in.
/// Goes to the level selection first if the game is not there yet.
void enterLevel(HeadlessGame& game, int level);

/// Waits until the sticker wall takes touches, taps its back button, and waits until the wall is gone.
void leaveStickerWall(HeadlessGame& game);

/// Waits for the album and taps its close button.
void closeAlbum(HeadlessGame& game);

}  // namespace game::test
