/*
 * Gets its skeleton data from the cache and tints its slots for the shadow.
 */
#include "platform_ext/SkeletonAnimation.h"

#include "platform_ext/SkeletonDataCache.h"

namespace game {

SkeletonAnimation::SkeletonAnimation(const std::string& skeletonFile, const std::string& atlasFile, float loadScale)
    : Skeleton(SkeletonDataCache::acquire(skeletonFile, atlasFile, loadScale)) {}

SkeletonAnimation::SkeletonAnimation(Ref<const SkeletonData> data) : Skeleton(std::move(data)) {
    // Data handed in skips acquire(), which would have prepared the cache.
    SkeletonDataCache::prepare();
}

void SkeletonAnimation::setDropShadow(bool on) {
    if (!on) return;
    constexpr Color kShadow{26, 26, 26, 51};
    hasDropShadow_ = true;
    for (const auto& slot : data().slots) findSlot(slot.name)->color = kShadow;
}

void SkeletonAnimation::setToSetupPose() {
    Skeleton::setToSetupPose();
    // The setup pose restores the slots' own colours, so a shadow must be tinted again.
    setDropShadow(hasDropShadow_);
}

}  // namespace game
