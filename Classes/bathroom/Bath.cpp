/*
 * Adds the pieces that the views of the bath have in common. Callers pass z values for the front,
 * the foam and two of the props, so that a dog or foam can lie between the back at 0 and the front
 * above it. What a view may still have to rub or tap is handed back to it.
 */
#include "bathroom/Bath.h"

namespace game::bathroom {
namespace {

Sprite* addWidened(LevelLayer& level, const char* picture, int z) {
    auto* sprite = level.addPicture(picture, kDesignCentre, z);
    narrow({sprite}, kWideBackdropScale);
    return sprite;
}

}  // namespace

Sprite* addBathBack(LevelLayer& level) {
    return addWidened(level, "Phs1_BathView_Bg.png", 0);
}

void addBathFront(LevelLayer& level, int z) {
    addWidened(level, "Phs1_BathView_Bg_Front.png", z);
}

Props addBathProps(LevelLayer& level, int z) {
    Props props;
    const auto add = [&](int number, Vec2 position, int propZ) {
        props.add(level.addNarrowed(format("Phs1_BathView_Object%d.png", number), position, propZ));
    };
    add(1, {114, 408}, z);
    add(2, {941, 278}, 5);  // on the rim, before the bath's front
    add(3, {188, 611}, z);
    return props;
}

Sprite* addStillDog(LevelLayer& level) {
    auto* dog = level.addPicture("Phs1_BathView_Dog.png", {605, 330});
    // setScale sets both axes, so it comes before narrow, whose work it would otherwise overwrite.
    dog->setScale(0.8f);
    narrow({dog});
    return dog;
}

Sprite* addFoam(LevelLayer& level, int z) {
    auto* foam = level.addNarrowed("Phs1_BathView_Soap_Bubble2.png", {615, 370}, z);
    foam->setOpacity(210);
    return foam;
}

Sprite* addSettledFoam(LevelLayer& level, int z) {
    auto* foam = addFoam(level, z);
    // Shrinks the width alone, to nine tenths; the height and the opacity stay as addFoam set
    // them.
    foam->setScaleX(foam->scale().x * 0.9f);
    return foam;
}

// The tool must have been brought already, because the jet takes its z from the tool's sprite.
void addWaterJet(LevelLayer& level, Tool& shower) {
    auto* jet = level.addParticles("Phs1_Water_Particles.plist", {}, shower.sprite().z());
    // The stream hangs from the rose as the child moves it about, so that it always falls where it rinses.
    jet->setPositionType(ParticleSystem::PositionType::Relative);
    shower.lead(*jet, {-480, 160});
}

}  // namespace game::bathroom
