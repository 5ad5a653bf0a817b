/*
 * Lets the child wet the dirty dog by carrying the shower over ten hidden drops. Dragging tests
 * the spot where the water lands, and a drop that is hit starts dripping and leaves dropsToCome_.
 * When that list is empty the view is complete. Touches also go to the dog and the props.
 */
#include "bathroom/ShowerDog.h"

#include "bathroom/Bath.h"
#include "level/Guides.h"

namespace game::bathroom {
namespace {

constexpr std::array<Vec2, 10> kDrops{{{560, 470},
                                       {660, 470},
                                       {610, 480},
                                       {610, 400},
                                       {565, 280},
                                       {610, 280},
                                       {675, 290},
                                       {530, 350},
                                       {680, 350},
                                       {615, 370}}};

/// Where the water lands, from the shower's position.
constexpr Vec2 kSprayOffset{-530, 0};
constexpr Size kSpray{90, 90};

void startDripping(Sprite& drop) {
    constexpr Vec2 kFall{0, -70};
    drop.setVisible(true);
    drop.setScale(0);
    // The delay is drawn once for each drop, so they drip out of step: one with 1.4 seconds
    // repeats every 2.4. The last two steps take no time and put the drop back, at scale 0, where
    // it began.
    drop.run(act::forever(act::delay(randomBetween(1, 2)), act::spawn(act::scaleTo(0.5f, 1), act::moveBy(1, kFall)),
                          act::scaleTo(0, 0), act::moveBy(0, -kFall)));
}

}  // namespace

// The props are added before the backdrop, so it is their z of 1 that keeps them in front of it.
ShowerDog::ShowerDog(LevelLayer& level) : ToolView(level), props_(addBathProps(level, 1)) {
    addBathBack(level);
    addBathWater();
    dog_ = Dog::addDirty(level, {615, 120}, 0.7f, 0);
    addBathFront(level, 2);
    for (const Vec2 place : kDrops) {
        auto* drop = dropsToCome_.emplace_back(level.addNarrowed("Phs1_Water_Particles.png", place, 1));
        // Anchored at its top, a drop grows downwards from its place.
        drop->setAnchor({0.5f, 1});
        drop->setVisible(false);
    }
    arrow_ = addGuideArrow(level);
    // Has to come before addWaterJet, which hangs the jet on this tool.
    bringTool(kShower, kRunningWater);
    addWaterJet(level, tool());
    level.say("VARERE NEEDS SHOWER .mp3", 1.6f);
}

void ShowerDog::addBathWater() {
    auto* water = level_.addPicture("Phs1_BathView_Water.png", {513, 266});
    narrow({water}, kWideBackdropScale);
    const Vec2 scale = water->scale();
    const Vec2 lean{scale.x + 0.15f, 1.1f};
    const Vec2 swing{0.01f, -0.01f};
    const auto ripple = [](Vec2 skew, Vec2 to) { return act::spawn(act::skewTo(0.8f, skew), act::scaleTo(0.8f, to)); };
    // The last ripple returns to no skew and the first scale, so the loop of 2.4 seconds closes
    // without a jump.
    water->run(act::forever(ripple(lean, scale - swing), ripple(lean, scale + swing), ripple({}, scale)));
}

void ShowerDog::touchBegan(Vec2 point) {
    ToolView::touchBegan(point);
    dog_->tap(point);
    props_.tap(point, level_);
}

void ShowerDog::onPickedUp(Vec2 /*finger*/) {
    // With ten drops the arrow comes back on each grip while six or more are left, that is, until
    // five have been wetted.
    if (dropsToCome_.size() > kDrops.size() / 2) arrow_->setPosition(kAboveTheDog);
}

void ShowerDog::onDragged(Vec2 /*finger*/) {
    // A shower at {1290, 400} wets a square around {760, 400}, from 715 to 805 across and 355 to
    // 445 up.
    const Rect spray = Rect::around(tool().position() + kSprayOffset, kSpray);
    const auto isWetted = [&](const Sprite* sprite) { return spray.intersects(sprite->boundingBox()); };
    if (isWetted(arrow_)) park(arrow_);

    // At most one drop starts per movement, even if the spray covers several; the next movement
    // finds the others.
    const auto drop = std::ranges::find_if(dropsToCome_, isWetted);
    if (drop == dropsToCome_.end()) return;
    startDripping(**drop);
    // Erased only after it has started, since erasing makes the iterator invalid. The early return
    // above means that the last drop alone leads to complete.
    dropsToCome_.erase(drop);
    if (dropsToCome_.empty()) complete();
}

void ShowerDog::complete() {
    toolSound().onDone();
    level_.burst({610, 380});
    tool().leave();
    audio().playEffect("HE LOVES COOL WATER .mp3");
    level_.lockInput(1);
    level_.finishView(2);
}

}  // namespace game::bathroom
