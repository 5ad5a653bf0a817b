#pragma once

#include <initializer_list>

#include "platform_ext/Prelude.h"

// Small movements and adjustments that the views of all levels use.
namespace game {

/// What is left of a picture's width in the wide-screen layout, in views that do not narrow their whole layer.
constexpr float kNarrowPicture = 0.85f;
constexpr float kNarrowCharacter = 0.9f;

/// In the wide-screen layout, multiplies the nodes' horizontal scales.
void narrow(std::initializer_list<Node*> nodes, float factor = kNarrowPicture);
/// In the wide-screen layout, narrows a view's whole layer and widens its background to fill the window again.
void narrowLayer(Node& layer, Node& background, float backgroundScale);

/// Grows by a tenth and shrinks back to its resting scale, each in the given time.
ActionRef swell(float seconds, Vec2 restingScale = {1, 1});
/// Swells quickly, for ever: the chosen button.
ActionRef throb();
/// Swells briefly after every pause, for ever: something that wants to be touched.
ActionRef beckon(float pause, Vec2 restingScale = {1, 1});
/// Sways slowly between two scales, for ever.
ActionRef breathe(Vec2 restingScale, Vec2 fullScale);

}  // namespace game
