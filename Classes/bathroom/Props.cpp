#include "bathroom/Props.h"

#include "level/Motions.h"

namespace game::bathroom {

void Props::tap(Vec2 point, LevelLayer& level) const {
    const auto prop = std::ranges::find_if(props_, [&](const Prop& each) { return each.sprite->contains(point); });
    if (prop == props_.end()) return;
    level.Tap_Sound();
    prop->sprite->run(swell(0.1f, prop->restingScale));
    // A touch that also took a tool gets no lock, which would freeze the tool and lose its release.
    if (!level.isHolding()) level.lockInput(0.25f);
}

}  // namespace game::bathroom
