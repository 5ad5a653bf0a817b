/*
 * Sets up a floor with two pieces of waste and a bucket with two target markers, and decides when
 * a carried piece has landed. CarryView handles the touch first, and the bucket reacts only to a
 * tap that picked up nothing. Each landing uses up one marker.
 */
#include "kitchen/ThrowWaste.h"

#include "kitchen/Scenery.h"
#include "level/Guides.h"

namespace game::kitchen {
namespace {

constexpr Vec2 kBucketPlace{828, 239};

}  // namespace

ThrowWaste::ThrowWaste(LevelLayer& level) : CarryView(level, {.heldZ = 4, .secondsToNextView = 2}) {
    addWideBackground(level, kFloor);
    level.addPicture(kFloorDust, {310, 160});
    bucketBack_ = level.addPicture("SecondView_Doll_2.png", kBucketPlace);
    bucketFront_ = level.addPicture("SecondView_Doll_1.png", kBucketPlace, 2);
    pieces_.add(level.addPicture("SecondView_Tiles2.png", {173, 173}));
    pieces_.add(level.addPicture("SecondView_Tiles3.png", {473, 139}, 2));

    dust_ = level.addParticles("Dustbin.plist", ParkPosition, 5);
    dust_->stop();
    for (const Vec2 place : {Vec2{758, 405}, Vec2{892, 405}}) {
        markers_.emplace_back(addTargetMarker(level, 2))->setPosition(place);
    }
    level.say("THROW THE WASTE.mp3", 1.41f, kLineDelay);
}

void ThrowWaste::touchBegan(Vec2 point) {
    CarryView::touchBegan(point);
    // Both halves start the same 0.6 second wobble together, so checking the back one is enough to
    // keep a second tap from starting another on top.
    if (isHolding() || !bucketBack_->contains(point) || bucketBack_->runningActions() > 0) return;
    for (Sprite* part : {bucketBack_, bucketFront_}) {
        part->run(act::sequence(act::scaleTo(0.2f, {0.95f, 1.05f}), act::scaleTo(0.2f, {1.05f, 0.95f}),
                                act::scaleTo(0.2f, 1)));
    }
    audio().playEffect(kPickUpSound);
}

bool ThrowWaste::land(const Piece& waste, Vec2 /*finger*/) {
    const auto marker = std::ranges::find_if(markers_, [&](const Sprite* each) { return each->meets(*waste.sprite); });
    if (marker == markers_.end()) return false;
    const Vec2 place = (*marker)->position();
    // The place is read before this, because parking moves the marker away. The next piece then
    // has to meet the other marker.
    park(*marker);
    audio().playEffect("Broken Tile Put In Bucket.mp3");
    waste.sprite->run(act::sequence(act::moveTo(0.1f, place), act::hide()));
    dust_->setPosition(place);
    dust_->restart();
    return true;
}

}  // namespace game::kitchen
