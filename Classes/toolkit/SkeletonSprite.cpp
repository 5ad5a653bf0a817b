/*
 * Places a sprite on a bone frame by frame: create hangs it on the skeleton, AttachBone looks up
 * the bone, and update then adds the offsets to the bone's values. Until a bone is found, update
 * leaves the sprite alone.
 */
#include "toolkit/SkeletonSprite.h"

namespace game {

SkeletonSprite* SkeletonSprite::create(const char* file, Skeleton* skeleton) {
    if (file == nullptr) {
        logError("Invalid filename for sprite");
        return nullptr;
    }
    auto sprite = create();
    sprite->setPicture(file);
    // Returning here drops the only reference, so the sprite is gone before the skeleton knew of
    // it.
    if (!sprite->hasPicture()) return nullptr;
    sprite->skeleton_ = skeleton;
    return skeleton->addChild(std::move(sprite));
}

SkeletonSprite* SkeletonSprite::create(const char* file, const Rect& part, Skeleton* skeleton) {
    auto* sprite = create(file, skeleton);
    if (sprite != nullptr) sprite->setPart(part);
    return sprite;
}

void SkeletonSprite::AttachBone(const std::string& name) {
    // A failed lookup also lets go of the former bone.
    bone_ = skeleton_ != nullptr ? skeleton_->findBone(name) : nullptr;
    if (bone_ == nullptr && !isLeftEmpty()) logError("Argument must be non-NULL, Can not find Bone");
}

void SkeletonSprite::AttachBone(const std::string& name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

void SkeletonSprite::AttachBone(const std::string& name, float x, float y, float scaleX, float scaleY, float rotation) {
    AttachBone(name);
    // Replaces the whole offset, whereas the overload with x and y changes only the position.
    offset_ = {{x, y}, {scaleX, scaleY}, rotation};
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& animation) {
    if ((skeleton_ == nullptr || skeleton_->data().findAnimation(animation) == nullptr) && !isLeftEmpty()) {
        logError("Invalid Animation Name");
    }
    excludedAnimations_.push_back(animation);
}

bool SkeletonSprite::isLeftEmpty() const {
    return skeleton_ != nullptr && skeleton_->data().bones.empty();
}

void SkeletonSprite::update(float /*seconds*/) {
    if (bone_ == nullptr) return;
    if (followsScale_) {
        // Crossed: the picture's height follows the bone's length.
        const Vec2 scale = bone_->worldScale() + offset_.scale;
        // With a bone scale of (1, 2) and an offset of (0.5, 0), the sum (1.5, 2) is set as (2,
        // 1.5).
        setScale({scale.y, scale.x});
    }
    // Bones turn counter-clockwise, and sprites clockwise.
    if (followsRotation_) setRotation(offset_.rotation - bone_->pose.rotation);
    if (followsPosition_) setPosition(bone_->worldPosition() + offset_.position);
}

}  // namespace game
