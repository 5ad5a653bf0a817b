/*
 * Sets up the rinsing of the foam from the dog, with the shower as the rubbing tool and the dog as
 * the dirt.
 */
#include "bathroom/RinseDog.h"

#include "bathroom/Bath.h"

namespace game::bathroom {
namespace {

const RubbingSetup kRinsing{.tool = kShower,
                            .sound = kRunningWater,
                            .stamp = {.scale = {5, 5}},
                            .workingEnd = {-530, 30},
                            .checkpoints = {kDogCheckpoints},
                            .guide = {.at = kAboveTheDog},
                            .burst = {512, 250}};

}  // namespace

RinseDog::RinseDog(LevelLayer& level) : RubbingView(level) {
    addBathBack(level);
    setDirt(addStillDog(level));
    addBathFront(level, 4);
    props_ = addBathProps(level, 4);
    // The foam waits behind the background while its copy is rubbed. This call also brings the
    // tool, which addWaterJet needs next.
    rubAway({addSettledFoam(level, kBehindBackground)}, kRinsing);
    addWaterJet(level, tool());
    level.say("SPRAY SOME WATER .mp3", 1.7f);
}

void RinseDog::touchBegan(Vec2 point) {
    // Goes first, so that the props can tell whether this touch took the shower.
    RubbingView::touchBegan(point);
    props_.tap(point, level_);
}

}  // namespace game::bathroom
