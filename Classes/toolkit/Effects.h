#pragma once

#include <initializer_list>

#include "platform_ext/Prelude.h"

// Short motions for any node, which goes on with whatever else it runs.
namespace game {

/// Marks the actions of the three scale-in-out effects.
constexpr int kPulseTag = 5556;

/// A step to each of the scales in turn.
ActionRef scaleThrough(float secondsEach, std::initializer_list<Vec2> scales);
/// A button spins, flattens to a line and springs out to `scale`, upright again. It takes half a second.
ActionRef buttonFlip(float degrees, float scale);
/// A button quivers and ends at scale 1.
ActionRef buttonSqueeze();

/// Squashes and stretches about the node's present scale.
void JellyEffect(Node* node, bool forever);
void JellyEffect_three(Node* node, int times);

/// Pulses about the node's present scale, unless it pulses already.
void ScaleInOutEffect(Node* node, float delay);
/// Pulses about scale 1.
void ScaleInOutEffect(Node* node);
void ScaleInOutEffectOnce(Node* node);
void TapEffect(Node* node);

void MoveToPositionEffect(Node* node, Vec2 position, float delay);
/// The tool glides home and vanishes, and the picture of it at rest appears.
void ToolBackToPositionEffect(Node* tool, Node* resting, Vec2 position, float delay);

}  // namespace game
