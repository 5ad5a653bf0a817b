#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// A picture that rides on a bone of its parent skeleton, like a patch of dust on the dog.
class SkeletonSprite : public Sprite {
public:
    /// Adds it to the skeleton. Null, with nothing added, when the picture won't load.
    static SkeletonSprite* create(const char* file, Skeleton* skeleton);
    static SkeletonSprite* create(const char* file, const Rect& part, Skeleton* skeleton);
    /// One without a picture or a skeleton.
    static Ref<SkeletonSprite> create() { return make<SkeletonSprite>(); }

    /// A bone that the skeleton lacks is reported, and the sprite stays as it is.
    void AttachBone(const std::string& name);
    void AttachBone(const std::string& name, float x, float y);
    void AttachBone(const std::string& name, float x, float y, float scaleX, float scaleY, float rotation);
    [[nodiscard]] const Skeleton::Bone* GetBone() const { return bone_; }
    [[nodiscard]] Skeleton* getSkeletonNode() const { return skeleton_; }

    // What follows the bone

    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdateScaling(bool follows) { followsScale_ = follows; }
    [[nodiscard]] bool GetAttachedPosition() const { return followsPosition_; }
    [[nodiscard]] bool GetAttachedRotation() const { return followsRotation_; }
    [[nodiscard]] bool GetAttachedScaling() const { return followsScale_; }

    // What is added to the bone's values

    void SetOffsetPosition(float x, float y) { offset_.position = {x, y}; }
    void SetOffsetRotation(float degrees) { offset_.rotation = degrees; }
    void SetOffsetScaleX(float scale) { offset_.scale.x = scale; }
    void SetOffsetScaleY(float scale) { offset_.scale.y = scale; }
    [[nodiscard]] float GetOffsetX() const { return offset_.position.x; }
    [[nodiscard]] float GetOffsetY() const { return offset_.position.y; }
    [[nodiscard]] float GetOffsetRotation() const { return offset_.rotation; }
    [[nodiscard]] float GetOffsetScaleX() const { return offset_.scale.x; }
    [[nodiscard]] float GetOffsetScaleY() const { return offset_.scale.y; }

    // Kept for the caller: the sprite does not act on these

    void SetTrack(int track) { track_ = track; }
    [[nodiscard]] int GetTrack() const { return track_; }
    void SetForcedVisibility(bool forced) { hasForcedVisibility_ = forced; }
    [[nodiscard]] bool GetForcedVisibility() const { return hasForcedVisibility_; }
    /// Adds an animation to the excluded ones, and reports it if the skeleton has none of that name.
    void ExcludedAnimationInList(const std::string& animation);
    [[nodiscard]] const std::vector<std::string>& excludedAnimations() const { return excludedAnimations_; }

protected:
    void update(float seconds) override;

private:
    /// A skeleton whose files were damaged is left without bones, which has been told already.
    [[nodiscard]] bool isLeftEmpty() const;

    struct Offset {
        Vec2 position;
        Vec2 scale;
        float rotation = 0;
    };

    Skeleton* skeleton_ = nullptr;
    const Skeleton::Bone* bone_ = nullptr;
    Offset offset_;
    bool followsPosition_ = true;
    bool followsRotation_ = true;
    bool followsScale_ = true;
    bool hasForcedVisibility_ = false;
    int track_ = 0;
    std::vector<std::string> excludedAnimations_;
};

}  // namespace game
