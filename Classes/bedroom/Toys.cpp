/*
 * Builds the floor toys' sprites and animates their appearance.
 */
#include "bedroom/Toys.h"

namespace game::bedroom {
namespace {

constexpr int kBall = 1;

}  // namespace

Sprite* addToy(LevelLayer& level, const Toy& toy, Vec2 position, int z) {
    auto* sprite = level.addPicture(format("Phs2_MainView_Zoom_Object%d.png", toy.number), position, z);
    if (toy.number == kBall) {
        auto* shadow = sprite->addChild(make<Sprite>("Phs2_MainView_Zoom_Object1_shadow.png"), -1);
        // Centred across the ball and raised by half its own height, so that the two lower edges
        // meet.
        shadow->setPosition({sprite->size().width / 2, shadow->size().height / 2});
    }
    return sprite;
}

void popIn(Sprite& toy) {
    // Read before the scale is set to 0. The overshoot is a fixed 0.1, so 0.5 grows to 0.6 and
    // then settles back.
    const Vec2 scale = toy.scale();
    toy.setScale(0);
    toy.run(act::sequence(act::delay(0.2f), act::scaleTo(0.3f, scale + Vec2{0.1f, 0.1f}), act::scaleTo(0.2f, scale)));
}

}  // namespace game::bedroom
