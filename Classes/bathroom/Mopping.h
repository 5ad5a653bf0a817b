#pragma once

#include "level/RubbingView.h"

// What the two views share in which the floor is mopped.
namespace game::bathroom {

constexpr ToolSoundSetup kSweep{.file = "mop sweep.mp3", .cooldown = 0.7f};
constexpr EraseStamp kMopHead{.scale = {7, 4}};
constexpr GuideSetup kFloorGuide{.at = {615, 230}};

}  // namespace game::bathroom
