/*
 * A girl holds a flower pot that is a slot of her skeleton, while a second, loose pot lies hidden
 * over it and is what gets carried. Taking the loose pot swaps the two, so only one is seen at a
 * time. Landing on the target ring leaves the loose pot on the stand and cheers her up. A miss
 * sends it home and swaps back.
 */
#include "kitchen/PlaceFlowerPot.h"

#include "kitchen/Scenery.h"
#include "level/Girl.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/TimedActions.h"

namespace game::kitchen {
namespace {

constexpr Vec2 kInHerHands{293, 271};
constexpr Vec2 kStand{621, 357};
// Used both for the trip home and for the wait in onMissed, so the loose pot vanishes just as it
// arrives.
constexpr float kSecondsHome = 0.3f;
constexpr const char* kPotSlot = "Flower_Pot";
constexpr const char* kSad = "FlowerPot_Sad";

}  // namespace

PlaceFlowerPot::PlaceFlowerPot(LevelLayer& level)
    : CarryView(level, {.heldZ = 10, .secondsHome = kSecondsHome, .secondsToNextView = 1.5f}), hints_(level) {
    addWideBackground(level, "PotView_Bg_Ipad.png");
    auto* shine = level.addPicture("Shine.png", {641, 311});
    shine->setScale({0.4f, 0.3f});
    shine->run(act::forever(act::fadeIn(1), act::delay(1), act::fadeOut(1), act::delay(3)));

    girl_ = addGirl(level, {200, -80}, 2, 1, false);
    girl_->setAnimation(kAnimationTrack, kSad, false);
    plans().schedule("RandomAnimation", 0, [this] { RandomAnimation(); });

    // It lies unseen over the pot that is part of her, and takes that one's place while it is carried.
    auto* pot = level.addPicture("PotView_Pot.png", kInHerHands, 2);
    pot->setScale(1.2f);
    pot->setVisible(false);
    pieces_.add(pot);

    hints_.ShowHint(kInHerHands, kStand, 1);
    level.say("NOW PLACE THISW .mp3", 1.82f, kLineDelay);
}

void PlaceFlowerPot::RandomAnimation() {
    // Adds nothing while something is still queued, so frequent calls can't pile up animations.
    if (girl_->hasQueuedAnimation(kAnimationTrack)) return;
    for (const char* animation : {"FlowerPot_Sad_EB", kSad, kSad, kSad}) {
        girl_->addAnimation(kAnimationTrack, animation, false);
    }
}

void PlaceFlowerPot::ShowFlowerpot() {
    ShowSlot(girl_, kPotSlot);
}

void PlaceFlowerPot::onTaken(const Piece& pot) {
    hints_.HideHint();
    hints_.ShowTargerHint(kStand);
    HideSlot(girl_, kPotSlot);
    pot.sprite->setVisible(true);
}

bool PlaceFlowerPot::land(const Piece& pot, Vec2 /*finger*/) {
    // The pot's picture has to meet the ring; where the finger is doesn't count.
    const bool isOnTheStand = hints_.TargetRing->meets(*pot.sprite);
    hints_.HideRoundHint();
    if (!isOnTheStand) return false;
    pot.sprite->run(act::moveTo(0.2f, {623, 405}));
    girl_->setAnimation(kAnimationTrack, "FlowerPot_Happy", false);
    audio().playEffect("Table Stand Put.mp3");
    return true;
}

void PlaceFlowerPot::onMissed(const Piece& pot) {
    hints_.ShowHint(pot.home, kStand, 1);
    // The loose pot is hidden first and her own comes back right after, so two pots never show
    // together.
    pot.sprite->run(
        act::sequence(act::delay(kSecondsHome), act::hide(), act::call(plans().guard([this] { ShowFlowerpot(); }))));
}

}  // namespace game::kitchen
