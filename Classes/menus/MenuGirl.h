#pragma once

#include <vector>

#include "platform_ext/SkeletonAnimation.h"

namespace game {

/// A girl who looks about by herself and giggles when she is tapped.
class MenuGirl : public SkeletonAnimation {
public:
    struct Setup {
        std::string rig;  ///< the name of her skeleton and atlas files
        Vec2 position;
        Vec2 scale;
        std::string firstIdle = "Idle";
        std::string giggle = "tap.mp3";
        std::vector<std::string> reactions{"Tap", "Tap_2"};
        bool blinksAfterTap = true;
        bool glancesAtOnce = false;  ///< rather than when what she plays has ended
    };

    explicit MenuGirl(Setup setup);

    /// Reacts if the point, in her parent's space, is on her and she is not reacting already.
    void touch(Vec2 point);

private:
    void char_Random_Anim();
    /// Returns the seconds that one round of the animation takes.
    float queue(const std::string& animation, bool loop = false);

    Setup setup_;
};

}  // namespace game
