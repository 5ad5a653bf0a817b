#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/graphics/Texture.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

/// One picture and the named parts of it. Its file holds the picture's name, then "x y width height name" a line.
struct Atlas {
    /// Nothing, after reporting why, when the file or its picture won't load.
    static std::optional<Atlas> load(const std::string& file);

    Ref<Texture> page;
    std::map<std::string, Rect> regions;
};

/// A bone's place in its parent's space. Its rotation is counter-clockwise.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// What all skeletons of one character share. Its parts refer to each other by index.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  ///< comes before its children
        BonePose setup;
    };

    /// A picture that a slot can show on its bone.
    struct Attachment {
        std::string name;
        Rect region;
        Transform placement;  ///< of a unit square about the origin
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::optional<std::size_t> attachment;
    };

    /// Rotation and translation add to the setup pose, and scale multiplies it.
    struct BoneMotion {
        std::size_t bone = 0;
        Timeline<float> rotate;
        Timeline<Vec2> translate;
        Timeline<Vec2> scale;
    };

    struct SlotMotion {
        std::size_t slot = 0;
        Timeline<std::optional<std::size_t>> attachment;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneMotion> bones;
        std::vector<SlotMotion> slots;
    };

    /// Reads a JSON skeleton, enlarged by `scale`. Null, after reporting why, when it is missing or malformed.
    static Ref<const SkeletonData> load(const std::string& file, const Atlas& atlas, float scale = 1);

    /// The first of that name, or null.
    [[nodiscard]] const Animation* findAnimation(const std::string& name) const;

    Ref<Texture> page;
    std::vector<Bone> bones;
    std::vector<Attachment> attachments;
    std::vector<Slot> slots;  ///< in drawing order
    std::vector<Animation> animations;
};

/// Where the first item of that name stands in a list of bones, slots, attachments or animations.
template <class Item>
std::optional<std::size_t> indexOf(const std::vector<Item>& items, const std::string& name) {
    const auto item = std::ranges::find(items, name, &Item::name);
    return item == items.end() ? std::nullopt : std::optional(static_cast<std::size_t>(item - items.begin()));
}

}  // namespace engine
