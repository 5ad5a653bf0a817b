#pragma once

#include <deque>
#include <map>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// An animated character with its origin at its position. Its bounding box follows its pose.
class Skeleton : public Node {
public:
    struct Bone {
        BonePose pose;
        Transform world;  ///< into the skeleton's own space

        [[nodiscard]] Vec2 worldPosition() const { return world.origin; }
        [[nodiscard]] Vec2 worldScale() const { return {world.xAxis.length(), world.yAxis.length()}; }
    };

    struct Slot {
        std::optional<std::size_t> attachment;
        Color color;  ///< belongs to this skeleton: no animation changes it
    };

    /// With null data it is empty, and draws and plays nothing.
    explicit Skeleton(Ref<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    /// Null when there is none of that name.
    [[nodiscard]] const Bone* findBone(const std::string& name) const;
    [[nodiscard]] Slot* findSlot(const std::string& name);

    /// Plays an animation in place of all that the track holds. An unknown name is reported and changes nothing.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Queues it: on an empty or finished track it starts at once, behind a loop at the end of the current round.
    void addAnimation(int track, const std::string& name, bool loop);
    /// The pose stays as it is.
    void clearTracks() { tracks_.clear(); }
    /// What the track plays or has finished playing, or null.
    [[nodiscard]] const SkeletonData::Animation* currentAnimation(int track) const;
    /// Whether another animation waits behind that one.
    [[nodiscard]] bool hasQueuedAnimation(int track) const;

    /// Bones, attachments and slot colours as the data has them.
    virtual void setToSetupPose();

    void draw(Renderer& renderer, const Transform& transform) const override;

protected:
    void update(float seconds) override;
    [[nodiscard]] Rect ownBounds() const override;

private:
    struct Playing {
        const SkeletonData::Animation* animation;
        bool loop;
    };

    struct Track {
        std::deque<Playing> queue;  // the front one plays
        float time = 0;             // within its current round
    };

    [[nodiscard]] const SkeletonData::Animation* requireAnimation(const std::string& name) const;
    void advanceTrack(Track& track, float seconds);
    void startBlend();
    void resetPose();
    void applyAnimation(const SkeletonData::Animation& animation, float time);
    void blendFromEarlierPose(float seconds);
    void placeBones();
    /// Calls the function with every shown attachment, the place of its unit square, and its colour.
    template <class Function>
    void forEachShown(Function function) const;

    Ref<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::map<int, Track> tracks_;
    std::vector<Bone> blendFrom_;
    float blendLeft_ = 0;
    bool hasBeenPosed_ = false;
};

}  // namespace engine
