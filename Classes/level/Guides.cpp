/*
 * Makes the hints that lead a child's finger, all parked until a view moves them, with endless
 * actions that keep running meanwhile.
 */
#include "level/Guides.h"

#include "level/RoundSprite.h"

namespace game {

ActionRef PulseHint(Vec2 restingScale) {
    constexpr Vec2 kSwing{0.2f, 0.2f};
    const auto dip = act::sequence(act::scaleTo(0.5f, restingScale - kSwing), act::scaleTo(0.5f, restingScale));
    // One round takes three seconds. From a scale of 1 the ring dips to 0.8 and back twice, swells
    // to 1.2 while it fades out, returns to 1 unseen and waits half a second. The instant fade-in
    // shows it again for the next round.
    return act::forever(act::fadeIn(0), act::repeat(2, dip),
                        act::spawn(act::scaleTo(0.5f, restingScale + kSwing), act::fadeOut(0.5f)),
                        act::scaleTo(0, restingScale), act::delay(0.5f));
}

ActionRef BobHint() {
    // Relative moves that cancel out, so the arrow can be put elsewhere while it bobs.
    return act::forever(act::moveBy(0.5f, {0, -10}), act::moveBy(0.5f, {0, 10}));
}

Sprite* addRing(LevelLayer& level, int z) {
    auto* ring = level.addChild(make<RoundSprite>("Indication.png"), z);
    park(ring);
    return ring;
}

Sprite* addTargetMarker(LevelLayer& level, int z, Vec2 scale) {
    auto* marker = addRing(level, z);
    marker->setScale(scale);
    marker->run(PulseHint(scale));
    return marker;
}

Sprite* addGuideArrow(LevelLayer& level, int z) {
    auto* arrow = level.addPicture("Arrow_Indication.png", ParkPosition, z);
    arrow->run(BobHint());
    return arrow;
}

ParticleSystem* addShine(LevelLayer& level, int z) {
    auto* shine = level.addParticles("Phs2_Shine_Particle.plist", ParkPosition, z);
    shine->setPositionType(ParticleSystem::PositionType::Relative);
    return shine;
}

}  // namespace game
