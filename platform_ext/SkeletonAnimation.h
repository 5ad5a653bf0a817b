#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The game's skeleton node: made through the SkeletonDataCache, and able to turn into its own shadow.
class SkeletonAnimation : public Skeleton {
public:
    SkeletonAnimation(const std::string& skeletonFile, const std::string& atlasFile, float loadScale = 1);
    explicit SkeletonAnimation(Ref<const SkeletonData> data);

    /// Tints the whole character into a faint dark silhouette. Switching it off again changes nothing.
    void setDropShadow(bool on);
    [[nodiscard]] bool getDropShadow() const { return hasDropShadow_; }

    void setToSetupPose() override;

    /// A number that the game may keep with the character.
    std::optional<int> userData;

private:
    bool hasDropShadow_ = false;
};

}  // namespace game
