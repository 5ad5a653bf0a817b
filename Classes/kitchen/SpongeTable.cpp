/*
 * A sponge wipes dust and water off a table, and a shine starts to pulse when all spots are done.
 * The water's sprite is hidden once rubAway has been given it, but it lives on to mark the wet
 * area and to run the squelch sound. Dragging starts a squelch there, and lifting the sponge cuts
 * it off.
 */
#include "kitchen/SpongeTable.h"

namespace game::kitchen {
namespace {

constexpr const char* kSpongeSound = "Cleaning Sponge.mp3";

constexpr Vec2 kWater[]{{91, 313},  {271, 383}, {248, 229}, {221, 94},  {394, 156}, {483, 177},
                        {523, 123}, {610, 119}, {775, 131}, {867, 145}, {801, 320}, {865, 274},
                        {566, 354}, {473, 404}, {477, 248}, {625, 252}, {79, 244},  {301, 209}};

constexpr StrokeSetup kWiping{.tool = handTool("TableView_sponge.png", {885, 487}, toolRocking<10, 500>),
                              .sound = loopWhileHeld(kSpongeSound),
                              .trail = {.file = "WashingBubble.plist", .z = 1, .isPartOfTool = true},
                              .stampScale = {0.6f, 0.6f},
                              .stampRotation = -40,
                              .checkpoints = kWater};

}  // namespace

SpongeTable::SpongeTable(LevelLayer& level) : StrokeView(level) {
    auto* background = level.addBackground(kTable);
    auto* dust = addTableDust(level, 1);
    water_ = addTableWater(level, 2);
    shine_ = level.addPicture("Shine.png", {478, 227});
    shine_->setScale({0.7f, 0.4f});
    // Stays transparent until complete starts the pulse.
    shine_->setOpacity(0);

    rubAway({background, dust, water_}, kWiping);
    for (Sprite* dirt : {dust, water_}) dirt->setVisible(false);
    trail().setPosition(tool().sprite().size().centre());
    level.say("NOW USE THE SPONGE .mp3", 1.98f, kLineDelay);
}

void SpongeTable::onDragged(Vec2 /*finger*/) {
    // A running action on the water means a squelch is still playing, so they don't overlap. Any
    // other action run on this sprite would silence them.
    if (water_->runningActions() > 0 || !water_->meets(tool().sprite())) return;
    squelch_ = SoundAction::create(kSpongeSound, 1);
    water_->run(squelch_);
}

/// Lifting the sponge cuts its squelch short; finishing the table lets the last one end by itself.
void SpongeTable::touchEnded(Vec2 point) {
    if (isHolding()) {
        water_->stopAllActions();
        // The reference kept in squelch_ makes the sound's id available even after the sprite has
        // let go of the action. It is null until the first squelch.
        if (squelch_) audio().stopEffect(squelch_->getID());
    }
    StrokeView::touchEnded(point);
}

void SpongeTable::complete() {
    StrokeView::complete();
    shine_->run(act::forever(act::fadeIn(0.5f), act::delay(0.2f), act::fadeOut(0.5f)));
}

}  // namespace game::kitchen
