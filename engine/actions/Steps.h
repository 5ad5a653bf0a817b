#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/actions/Action.h"

/// The plain steps that actions are made of. Each reads where it starts from when it starts.
namespace engine::act {

StepRef moveTo(float seconds, Vec2 position);
/// Adds its increments to wherever the node is, so the node can be placed elsewhere meanwhile.
StepRef moveBy(float seconds, Vec2 offset);
StepRef place(Vec2 position);
StepRef jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
StepRef jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

StepRef scaleTo(float seconds, Vec2 scale);
StepRef scaleTo(float seconds, float scale);
/// Takes the shorter way round.
StepRef rotateTo(float seconds, float degrees);
StepRef rotateBy(float seconds, float degrees);
StepRef skewTo(float seconds, Vec2 degrees);

StepRef fadeTo(float seconds, std::uint8_t opacity);
StepRef fadeIn(float seconds);
StepRef fadeOut(float seconds);
StepRef show();
StepRef hide();

StepRef delay(float seconds);
StepRef call(std::function<void()> function);
StepRef removeSelf();
/// Shows the pictures on a sprite in turn, and leaves the last one on it.
StepRef animate(std::vector<std::string> pictures, float secondsEach);

}  // namespace engine::act
