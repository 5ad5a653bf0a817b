/*
 * Puts the girl's skeleton on a level, from the plain figure to the whole good-job stage, each
 * function building on the one before it.
 */
#include "level/Girl.h"

#include "level/Motions.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/TimedActions.h"

namespace game {

void addShadow(Node& character, Vec2 position, float scale) {
    auto* shadow = character.addChild(make<Sprite>("char_shadow_main.png"), -1);
    shadow->setPosition(position);
    shadow->setScale(scale);
}

SkeletonAnimation* addGirl(LevelLayer& level, Vec2 position, float scale, int z, bool withShadow) {
    auto* girl = level.addChild(make<SkeletonAnimation>("Doll_House_Girl.json", "Doll_House_Girl.atlas"), z);
    girl->setPosition(position);
    girl->setScale(scale);
    if (withShadow) addShadow(*girl, {0, 10}, 0.7f);
    HideSlot(girl, "Teddy-1");
    HideSlot(girl, "Teddy-2");
    return girl;
}

SkeletonAnimation* addCheeringGirl(LevelLayer& level, float delay, bool withShadow) {
    auto* girl = addGirl(level, {512, -100}, 2, 0, withShadow);
    // Cheers is played once and its length waited out before the looping Cheers_Idle is added, so
    // the idle follows a complete cheer.
    girl->run(act::sequence(act::delay(delay), SetAnimation::create(girl, "Cheers", false),
                            act::delay(GetAnimationDuration(girl, "Cheers")),
                            AddAnimation::create(girl, "Cheers_Idle", true)));
    return girl;
}

void addGoodJobStage(LevelLayer& level) {
    auto* backdrop = level.addBackground("Phs1_Good_Job_BG1.png");
    backdrop->run(act::sequence(act::delay(0.7f), SoundAction::create("ending particle.mp3", 2.6f)));
    auto* girl = addCheeringGirl(level);
    narrow({girl}, kNarrowCharacter);
    // Reads the scale after narrow() has had its turn, so the breathing keeps the narrowed width.
    // From an unchanged scale of 2 it is given 2 and 2.05.
    girl->run(breathe(girl->scale(), girl->scale() + Vec2{0.05f, 0.05f}));
}

}  // namespace game
