#pragma once

#include "toolkit/TouchProbe.h"

namespace game {

/// A clear layer with a hand, an arrow and a ring that show the player what to do. Each shows one hint at a time.
class HintAnimation : public TouchProbe {
public:
    static Ref<HintAnimation> create() { return make<HintAnimation>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    HintAnimation();

    /// The hand blinks at a point.
    void BlinkHint(Vec2 position, float delay);
    void BlinkHint(Vec2 position);
    /// Takes the hand and the ring away, but not the arrow.
    void HideHint();

    /// The hand slides from one point to another, and starts over.
    void OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeats, int seconds);
    /// The same with the arrow.
    void OneWayHintAnimation_dorvik(float delay, float fromX, float fromY, float toX, float toY, int repeats,
                                    int seconds);
    /// The hand slides there and back.
    void TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeats, int seconds);

    /// The ring pulses about a point.
    void RoundHint(Vec2 position, float delay);
    void RoundHint_small(Vec2 position, float delay);
    void HideRoundHint();

    Sprite* const handSprite;
    Sprite* const arrowSprite;
    Sprite* const ringSprite;

private:
    Sprite* addHiddenPicture(const std::string& picture);
};

}  // namespace game
