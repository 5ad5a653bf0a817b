/*
 * Runs squash-and-stretch sequences with fixed scales on a node. None of them stops what the node
 * already runs, so another scaling action would go on beside them.
 */
#include "toolkit/JellyEffects.h"

#include "toolkit/Effects.h"

namespace game {

// `step` is the time of each of three steps: 0.1 gives 0.3 seconds after the delay.
void JellyEffects::BouncingJelly_Square(Sprite* node, float step, float delay) {
    node->run(act::sequence(act::delay(delay), scaleThrough(step, {{1.2f, 0.9f}, {0.85f, 1}, {1, 1}})));
}

// `squash` is the last parameter but times the first movement.
void JellyEffects::SmartJelly_Square(Sprite* node, float recovery, float squash) {
    node->run(act::sequence(act::scaleTo(squash, {1, 0.4f}), act::eased(Ease::BackOut, act::scaleTo(recovery, 1))));
}

void JellyEffects::SimpleJelly(Sprite* node, float step, float /*unused*/) {
    node->run(scaleThrough(step, {{1.2f, 1.2f}, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, {1, 1}}));
}

void JellyEffects::Jumping_Circle(Sprite* node, float step, float pause) {
    const auto hop = [step](float tilt, Vec2 scale) {
        // The jump has no offset, so each hop lands where it began.
        return act::spawn(act::jumpBy(step, {}, 10), act::rotateTo(step, tilt), act::scaleTo(step, scale));
    };
    node->run(act::forever(act::delay(pause), hop(-5, {1, 1.1f}), hop(5, {1.1f, 1})));
}

}  // namespace game
