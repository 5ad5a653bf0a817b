#pragma once

#include "level/LevelLayer.h"

// What shows a child where to go. Each is made parked, and is shown by being put somewhere.
namespace game {

constexpr int kGuideZ = 10;

/// A ring's endless pulse about its resting scale.
ActionRef PulseHint(Vec2 restingScale = {1, 1});
/// An arrow's endless bobbing, wherever it is put.
ActionRef BobHint();

Sprite* addRing(LevelLayer& level, int z);
/// A ring that pulses.
Sprite* addTargetMarker(LevelLayer& level, int z = kGuideZ, Vec2 scale = {1, 1});
Sprite* addGuideArrow(LevelLayer& level, int z = kGuideZ);
/// Sparkles, which vanish when they are parked.
ParticleSystem* addShine(LevelLayer& level, int z = kOverlayZ);

}  // namespace game
