#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// Covers the node with a picture, the word for "Loading" and the game's title, in the current language.
void AddLoadingScreen(Node* node);
/// Takes one loading screen off the node, if it has any.
void RemoveLoadingScreen(Node* node);

}  // namespace game
