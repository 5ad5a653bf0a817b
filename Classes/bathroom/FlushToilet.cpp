/*
 * Lets the water grow into the bowl and pulse until it is tapped, then spins it away and ends the
 * view. One tap is enough, as input is locked for good straight after it.
 */
#include "bathroom/FlushToilet.h"

#include "bathroom/CleanToilet.h"
#include "level/Guides.h"

namespace game::bathroom {

FlushToilet::FlushToilet(LevelLayer& level) : View(level) {
    addToiletCorner(level);
    level.addNarrowed("Phs1_Toilet_View_Toilet.png", kToiletPlace);

    water_ = level.addNarrowed("Phs1_ToiletView_Dust3.png", kBowlPlace);
    // Kept before the scale goes to 0, because the growing, the pulse and the flush are all
    // measured from it.
    waterScale_ = water_->scale();
    water_->setScale(0);
    water_->run(act::sequence(act::delay(0.5f), act::scaleTo(0.3f, waterScale_ + Vec2{0.1f, 0.1f}),
                              act::scaleTo(0.2f, waterScale_), act::forever(swell(1, waterScale_))));

    arrow_ = addGuideArrow(level);
    arrow_->setPosition({530, 290});
    level.say("NOW FLUSH IT .mp3", 1.69f);
}

void FlushToilet::touchBegan(Vec2 point) {
    if (level_.isFinished() || !water_->contains(point)) return;
    audio().playEffect("Toilet Flush.mp3");
    park(arrow_);
    // The pulse repeats forever and would go on changing the scale against the flush.
    water_->stopAllActions();
    water_->run(act::sequence(act::scaleTo(0.5f, waterScale_ + Vec2{0.2f, 0.2f}),
                              act::spawn(act::scaleTo(1, 0), act::rotateBy(0.8f, 360))));
    level_.burst(kBowlPlace, 1);
    level_.lockInputForGood();
    level_.finishView(2);
}

}  // namespace game::bathroom
