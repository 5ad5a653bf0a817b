/*
 * Furnishes the bed in two views built on ArrangingView: first the pillows, then the clock, with
 * the pillows already lying where they were put. StandClock also manages the clock's shadow, which
 * is hidden while the clock is carried and comes back when it is placed or has returned home.
 */
#include "bedroom/MakeBed.h"

#include "bedroom/Bed.h"
#include "level/Tool.h"

namespace game::bedroom {
namespace {

constexpr Vec2 kFirstPillowPlace{435, 415};
constexpr Vec2 kSecondPillowPlace{715, 415};
constexpr Vec2 kLift{0, 80};
constexpr int kHeldPillowZ = 20;
// Adds up the 1 second wait and the 0.5 second slide in bringPiece, and has to change with them.
constexpr float kArrival = 1.5f;  // seconds, until the pieces have come in

}  // namespace

LayPillows::LayPillows(LevelLayer& level) : ArrangingView(level, {.lift = kLift, .heldZ = kHeldPillowZ}, 0) {
    level.addBackground(kBedCloseUp);
    addTarget(kFirstPillowPlace, kArrival);
    addTarget(kSecondPillowPlace, kArrival);
    bringPiece(kFirstPillow, {365, 150}, -1000, true);
    bringPiece(kSecondPillow, {745, 150}, 1000, false);
    level.say("PUT THE PILLOWS AT THE RIGHT PLACE .mp3", 2.84f);
}

StandClock::StandClock(LevelLayer& level) : ArrangingView(level, {.lift = kLift}, 20) {
    level.addBackground(kBedCloseUp);
    addTarget({125, 450}, kArrival);
    level.addNarrowed(kFirstPillow, kFirstPillowPlace, kPieceZ);
    level.addNarrowed(kSecondPillow, kSecondPillowPlace, kPieceZ);

    auto* clock = bringPiece(kClock, {745, 150}, 1000, true);
    // The wobble does not carry the entry's tag, so picking the clock up leaves it running.
    clock->run(act::sequence(act::delay(kArrival), toolWobble(*clock)));
    shadow_ = clock->addChild(make<Sprite>("Phs2_BedView_Clock_Shadow.png"), -1);
    shadow_->setPosition(clock->size().centre());

    audio().playEffect("Clock Tap.mp3", true);  // until the view is left
    level.say("PUT THE CLOCK AT THE RIGHT PLACE .mp3", 2.37f);
}

void StandClock::touchMoved(Vec2 point) {
    ArrangingView::touchMoved(point);
    // The shadow goes with the first move, so a touch without a move leaves it in place.
    if (isHolding()) shadow_->setVisible(false);
}

void StandClock::onPlaced(const Piece& clock) {
    shadow_->setVisible(true);
    // The wobble may be stopped in the middle of a swing, so the clock is set upright afterwards.
    clock.sprite->stopAllActions();
    clock.sprite->setRotation(0);
}

void StandClock::onMissed(const Piece& /*clock*/) {
    // The shadow waits until the clock is home, as the callback is handed to the trip back.
    pieces_.sendHome(act::call(plans().guard([this] { shadow_->setVisible(true); })));
}

}  // namespace game::bedroom
