/*
 * Lets soap rub the dirty dog away so that the foamy one shows. The constructor lays out the scene
 * and hands the back of the bath and the dog to rubAway; later touches go through RubbingView
 * first, and then move the froth or reach the props.
 */
#include "bathroom/SoapDog.h"

#include "bathroom/Bath.h"

namespace game::bathroom {
namespace {

const RubbingSetup kSoaping{
    .tool = {.picture = "Phs1_BathView_Soap.png", .home = {890, 400}, .reach = kBelowButtons, .lift = Vec2{0, 70}},
    .sound = {.file = "sponge rub.mp3", .stopping = ToolSoundSetup::Stopping::WhenDone},
    .stamp = {.scale = {3, 3}},
    .checkpoints = {kDogCheckpoints},
    .guide = {.at = kAboveTheDog},
    .burst = {512, 250}};

}  // namespace

SoapDog::SoapDog(LevelLayer& level)
    : RubbingView(level), froth_(level.addParticles("Prtcl_Soap.plist", ParkPosition, 9)) {
    auto* back = addBathBack(level);
    auto* dog = addStillDog(level);
    // The mud belongs to the dog as its child, so both places are in the dog's coordinates.
    for (const Vec2 place : {Vec2{255, 435}, Vec2{270, 175}}) {
        auto* mud = dog->addChild(make<Sprite>("Phs1_BathView_Dust.png"));
        mud->setPosition(place);
        mud->setScale(0.8f);
    }
    addFoam(level);
    addBathFront(level, 4);
    props_ = addBathProps(level, 4);

    rubAway({back, dog}, kSoaping);
    setDirt(dog);
    level.say("USE THE SPONGE .mp3", 1.72f);
}

void SoapDog::touchBegan(Vec2 point) {
    RubbingView::touchBegan(point);
    props_.tap(point, level_);
}

void SoapDog::onRubbed(bool isOnDirt) {
    RubbingView::onRubbed(isOnDirt);
    // The froth follows the stamp rather than the finger, and waits out of sight while the rubbing
    // misses the dirt.
    froth_->setPosition(isOnDirt ? stamp().position() : ParkPosition);
}

void SoapDog::onLetGo() {
    RubbingView::onLetGo();
    park(froth_);
}

}  // namespace game::bathroom
