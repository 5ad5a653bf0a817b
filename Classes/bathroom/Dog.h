#pragma once

#include "level/LevelLayer.h"
#include "platform_ext/SkeletonAnimation.h"

namespace game::bathroom {

/// The puppy. It looks about by itself, and barks when it is tapped.
class Dog : public SkeletonAnimation {
public:
    /// With four patches of mud, idling.
    static Dog* addDirty(LevelLayer& level, Vec2 position, float scale, int z);
    /// Clean and merry, and ready to bark in the middle of anything else.
    static Dog* addClean(LevelLayer& level, Vec2 position, float scale);

    Dog(Vec2 position, float scale, float firstLookAfter);

    void tap(Vec2 point);

private:
    void char_Random_Anim();
    /// Plays the animations in turn, and carries the tag until they are over.
    void perform(std::initializer_list<const char*> animations, int tag);

    int barkingTag_ = kBusyTag;
};

}  // namespace game::bathroom
