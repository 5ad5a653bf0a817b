/*
 * Sends two clouds drifting to the right without end, in front of a particle effect's point of
 * origin or behind it as the child order decides.
 */
#include "menus/Sky.h"

#include "toolkit/Factories.h"

namespace game {
namespace {

Vec2 randomCloudStart() {
    return {-100, static_cast<float>(500 + randomBelow(201))};
}

}  // namespace

Sky::Sky() {
    addCloud();
    addCloud();
    addChild(make<ParticleSystem>("SkyParticle.plist"))->setPosition({512, 584});
}

void Sky::addCloud() {
    Sprite* cloud = addSprite(*this, "LS_Cloud.png", randomCloudStart());
    cloud->setScale(1.5f);
    const float crossingSeconds = randomBetween(20, 25);
    // A cloud travels from x -100 to 1250 and jumps back. Its second start and its speed are drawn
    // once, so later rounds repeat them.
    cloud->run(act::forever(act::moveBy(crossingSeconds, {1350, 0}), act::place(randomCloudStart())));
}

}  // namespace game
