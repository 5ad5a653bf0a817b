#pragma once

#include "level/PopBubbles.h"

// Twice the girl cheers before the mended wall, while ten things drift about to be popped.
namespace game::kitchen {

extern const PopBubblesSetup kSoapBubbles;
extern const PopBubblesSetup kFlyingDishes;

}  // namespace game::kitchen
