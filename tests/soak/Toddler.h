#pragma once

#include <random>

#include "support/HeadlessGame.h"

namespace game::test {

/// Hands that know nothing of the game: taps and drags anywhere, a finger that is never lifted, the back key, a
/// window that changes its size and trips to the background. Its choices follow its own seed alone.
class Toddler {
public:
    Toddler(HeadlessGame& game, std::uint32_t seed) : game_(game), random_(seed) {}

    /// A few of them, one after another. Without leave, only what cannot take the game elsewhere.
    void fidget(bool mayLeave);
    /// The window as the game was started in, before anyone plays on by sight.
    void restoreWindow();

private:
    enum class Act { Tap, Drag, Scribble, LoseRelease, Back, Resize, Background, Pause, PutDown };

    void act(Act act);
    [[nodiscard]] Vec2 anywhere();
    /// A point within reach of another, still inside the window.
    [[nodiscard]] Vec2 nearby(Vec2 point, float reach);
    [[nodiscard]] float between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    [[nodiscard]] int upTo(int most) { return std::uniform_int_distribution(0, most)(random_); }

    HeadlessGame& game_;
    std::mt19937 random_;
    bool isFingerDown_ = false;
};

}  // namespace game::test
