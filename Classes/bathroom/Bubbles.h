#pragma once

#include "level/BubbleField.h"

// The bathroom's bubbles, drawn at their pictures' own size like the rest of its views' things.
namespace game::bathroom {

constexpr BubbleSetup kSoapBubbles{.narrowing = 1};
/// Every third one popped is praised.
constexpr BubbleSetup kHeartBubbles{
    .kind = kHeartBubble, .cheers = {BubbleSetup::Cheer::Praise, BubbleSetup::Cheer::Praise}, .narrowing = 1};

}  // namespace game::bathroom
