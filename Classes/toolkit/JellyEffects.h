#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// Squash and stretch that ends at scale 1, whatever the node's scale was. Times are in seconds.
/// The design space has one scale for both axes, so the forms for square and for round pictures are the same.
class JellyEffects {
public:
    JellyEffects() = delete;

    /// Bulges, narrows and settles.
    static void BouncingJelly_Square(Sprite* node, float step, float delay);
    static void BouncingJelly_Square_Menu(MenuItem* node, float step, float delay) {
        BouncingJelly_Square(node, step, delay);
    }
    static void BouncingJelly_Circle(Sprite* node, float step, float delay) { BouncingJelly_Square(node, step, delay); }

    /// Is pressed flat and springs up again.
    static void SmartJelly_Square(Sprite* node, float recovery, float squash);
    static void SmartJelly_Circle(Sprite* node, float recovery, float squash) {
        SmartJelly_Square(node, recovery, squash);
    }

    /// Swells and quivers.
    static void SimpleJelly(Sprite* node, float step, float unused);
    static void ShakingJelly_Square(Sprite* node, float step, float unused) { SimpleJelly(node, step, unused); }
    static void ShakingJelly_Circle(Sprite* node, float step, float unused) { SimpleJelly(node, step, unused); }

    /// Hops and rocks until it is stopped.
    static void Jumping_Circle(Sprite* node, float step, float pause);
};

}  // namespace game
