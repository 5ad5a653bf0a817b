#include "level/Props.h"

#include "level/Motions.h"

namespace game {
namespace {

constexpr float kLockSeconds = 0.25f;

}  // namespace

void Props::tap(Vec2 point, LevelLayer& level) const {
    const auto prop = std::ranges::find_if(props_, [&](const Prop& each) { return each.sprite->contains(point); });
    if (prop == props_.end()) return;
    if (prop->sound != nullptr) {
        audio().playEffect(prop->sound);
    } else {
        level.Tap_Sound();
    }
    prop->sprite->run(swell(0.1f, prop->restingScale));

    // A touch that also took a tool gets no lock, which would freeze the tool and lose its release.
    if (level.isHolding()) return;
    if (lock_ == Lock::Apart) {
        level.lockInputApart("after the tap", kLockSeconds);
    } else {
        level.lockInput(kLockSeconds);
    }
}

}  // namespace game
