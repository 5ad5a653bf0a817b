/*
 * Shows the clean dog among hearts with praise, and moves on after six seconds without waiting for
 * a touch.
 */
#include "bathroom/PraiseTheDog.h"

#include "level/Motions.h"
#include "toolkit/TimedActions.h"

namespace game::bathroom {

PraiseTheDog::PraiseTheDog(LevelLayer& level) : View(level), hearts_(level, plans(), {.kind = kHeartBubble}) {
    auto* backdrop = level.addBackground("Phs1_Good_Job_BG1.png");
    backdrop->run(act::sequence(act::delay(0.5f), SoundAction::create("Dog_Happy.mp3", 1.22f)));
    dog_ = Dog::addClean(level, {535, 120}, 0.9f);
    // Breathes from the scale the constructor has already narrowed to one 0.05 slimmer and taller.
    dog_->run(breathe(dog_->scale(), dog_->scale() + Vec2{-0.05f, 0.05f}));
    level.addPicture("Phs1_Good_Job_Label.png", kDesignCentre);

    level.say("WELL DONE FANTASTIC JOB .mp3", 3.05f);
    level.increse_Progree_Bar();
    level.moveOnAfter(6);
}

}  // namespace game::bathroom
