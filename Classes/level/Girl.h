#pragma once

#include "level/LevelLayer.h"
#include "platform_ext/SkeletonAnimation.h"

// The girl of the house, as the levels show her.
namespace game {

/// Lays a shadow under a character's feet.
void addShadow(Node& character, Vec2 position, float scale);

/// Without her teddies, and unless told otherwise with her shadow.
SkeletonAnimation* addGirl(LevelLayer& level, Vec2 position, float scale, int z = 0, bool withShadow = true);

/// Large, in the middle: she cheers once and then stays merry.
SkeletonAnimation* addCheeringGirl(LevelLayer& level, float delay = 0.5f, bool withShadow = true);

/// The stage between two tasks: the cheering girl before the good-job backdrop, with a fanfare.
void addGoodJobStage(LevelLayer& level);

}  // namespace game
