/*
 * Drives two guide pictures with endless actions, a travelling hand and a pulsing ring. Hiding
 * either one stops its action, makes it invisible and parks it, so showing it has to place it and
 * make it visible again.
 */
#include "kitchen/Hints.h"

#include "level/Guides.h"

namespace game::kitchen {
namespace {

constexpr int kHintZ = 100;
constexpr float kSecondsPerUnit = 0.005f;

void putAway(Sprite& hint) {
    hint.stopAllActions();
    hint.setVisible(false);
    park(&hint);
}

}  // namespace

Hints::Hints(LevelLayer& level)
    : HandHint(level.addPicture("Common_Hand_Indication.png", ParkPosition, kHintZ)),
      TargetRing(addRing(level, kHintZ)) {
    HandHint->setAnchor({0.3f, 0.8f});  // the fingertip
    HandHint->setGlobalZ(4);
}

void Hints::ShowHint(Vec2 from, Vec2 to, float delay) const {
    HideHint();
    // The hand keeps one speed: a way of 400 units takes 400 * 0.005 = 2 s. It is out of sight
    // during the delay, since HideHint comes before the first round and hide ends each one.
    HandHint->run(act::forever(act::delay(delay), act::show(), act::place(from),
                               act::moveTo(distance(from, to) * kSecondsPerUnit, to), act::delay(0.2f), act::hide()));
}

void Hints::HideHint() const {
    putAway(*HandHint);
}

void Hints::ShowTargerHint(Vec2 place) const {
    const auto bounceTo = [](float scale) { return act::eased(Ease::BounceIn, act::scaleTo(0.3f, scale)); };
    TargetRing->stopAllActions();
    TargetRing->setPosition(place);
    TargetRing->setScale(0);
    TargetRing->setVisible(true);
    TargetRing->run(act::forever(bounceTo(1.1f), bounceTo(0.9f)));
}

void Hints::HideRoundHint() const {
    putAway(*TargetRing);
}

}  // namespace game::kitchen
