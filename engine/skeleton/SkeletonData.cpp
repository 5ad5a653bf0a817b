/*
 * Loads atlases and skeletons from asset files. Reader fills a SkeletonData list by list and turns
 * names into indices, so each list must be read before those that refer to it: bones and
 * attachments before slots, and all three before animations. Any fault in the JSON throws, and
 * SkeletonData::load turns that into a report and a null result.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A missing member reads as JSON null, over which a loop runs zero times. The null is static
// because a reference to it is returned.
const Json& optionalMember(const Json& object, const char* key) {
    static const Json kNothing;
    return object.contains(key) ? object.at(key) : kNothing;
}

// The fallback stands in for each missing coordinate on its own.
Vec2 readPoint(const Json& object, float fallback = 0) {
    return {object.value("x", fallback), object.value("y", fallback)};
}

// An array holds a Bezier curve's four handles, and one that is too short throws. A missing curve,
// or any word but "stepped", is linear.
Curve readCurve(const Json& curve) {
    if (curve.is_array()) return {Curve::Kind::Bezier, curve.get<std::array<float, 4>>()};
    return {curve == "stepped" ? Curve::Kind::Stepped : Curve::Kind::Linear};
}

template <class ReadValue>
auto readTimeline(const Json& keys, ReadValue readValue) {
    // The value type is whatever readValue returns. The call inside decltype is never run.
    Timeline<decltype(readValue(keys))> timeline;
    for (const Json& key : keys) {
        timeline.push_back({key.value("time", 0.0f), readValue(key), readCurve(optionalMember(key, "curve"))});
    }
    // The binary search in firstKeyAfter relies on this order. Equal times pass: at that moment
    // the later key takes over, so such a pair makes a jump.
    if (!std::ranges::is_sorted(timeline, {}, [](const auto& key) { return key.time; })) {
        throw std::runtime_error("keys out of order");
    }
    return timeline;
}

template <class Item>
std::size_t require(const std::vector<Item>& items, const std::string& name) {
    if (const auto index = indexOf(items, name)) return *index;
    throw std::runtime_error("nothing is named " + name);
}

// Null means none, but a name that is given must exist.
template <class Item>
std::optional<std::size_t> requireIfNamed(const std::vector<Item>& items, const Json& name) {
    return name.is_null() ? std::nullopt : std::optional(require(items, name.get<std::string>()));
}

/// Throws at the first fault.
class Reader {
public:
    // The atlas is kept by reference and must outlive the reader.
    Reader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    // Callable only on an expiring reader, as it moves the data out.
    SkeletonData read(const Json& document) && {
        data_.page = atlas_.page;
        // Each bone is added before the next is read, so a parent is found only among earlier
        // bones. That rules out cycles and gives Skeleton::placeBones the order it needs.
        for (const Json& bone : document.at("bones")) data_.bones.push_back(readBone(bone));
        for (const Json& item : document.at("attachments")) data_.attachments.push_back(readAttachment(item));
        for (const Json& slot : document.at("slots")) data_.slots.push_back(readSlot(slot));
        for (const Json& item : document.at("animations")) data_.animations.push_back(readAnimation(item));
        return std::move(data_);
    }

private:
    [[nodiscard]] SkeletonData::Bone readBone(const Json& bone) const {
        return {bone.at("name"),
                requireIfNamed(data_.bones, optionalMember(bone, "parent")),
                {readPoint(bone) * scale_,
                 bone.value("rotation", 0.0f),
                 {bone.value("scaleX", 1.0f), bone.value("scaleY", 1.0f)}}};
    }

    [[nodiscard]] SkeletonData::Attachment readAttachment(const Json& attachment) const {
        const std::string regionName = attachment.at("region");
        const auto region = atlas_.regions.find(regionName);
        if (region == atlas_.regions.end()) throw std::runtime_error("the atlas has no " + regionName);
        const Vec2 size{attachment.at("width"), attachment.at("height")};
        // The region stays in the picture's pixels, while the placement stretches the unit square
        // to the drawn size: a width of 40 at scale 2 becomes 80.
        return {attachment.at("name"), region->second,
                Transform::placing(readPoint(attachment) * scale_, attachment.value("rotation", 0.0f), size * scale_)};
    }

    [[nodiscard]] SkeletonData::Slot readSlot(const Json& slot) const {
        return {slot.at("name"), require(data_.bones, slot.at("bone")),
                requireIfNamed(data_.attachments, optionalMember(slot, "attachment"))};
    }

    [[nodiscard]] SkeletonData::Animation readAnimation(const Json& source) const {
        const auto angle = [](const Json& key) { return key.value("angle", 0.0f); };
        // Offsets are lengths and grow with the scale, unlike angles and factors.
        const auto offset = [this](const Json& key) { return readPoint(key) * scale_; };
        // A missing factor is 1, which leaves that axis as the setup pose has it.
        const auto factors = [](const Json& key) { return readPoint(key, 1); };
        // The name must be there, but it may be null, which hides the slot from that key on.
        const auto shown = [this](const Json& key) { return requireIfNamed(data_.attachments, key.at("name")); };

        // A negative duration becomes 0, and such an animation stands at its first moment.
        SkeletonData::Animation animation{source.at("name"), std::max(source.at("duration").get<float>(), 0.0f)};
        for (const auto& [name, keys] : optionalMember(source, "bones").items()) {
            // A bone may lack any of the three timelines. An empty one leaves that part of the
            // pose alone.
            animation.bones.push_back({require(data_.bones, name), readTimeline(optionalMember(keys, "rotate"), angle),
                                       readTimeline(optionalMember(keys, "translate"), offset),
                                       readTimeline(optionalMember(keys, "scale"), factors)});
        }
        for (const auto& [name, keys] : optionalMember(source, "slots").items()) {
            // Unlike a bone's timelines, this one is required: a slot listed without it throws.
            animation.slots.push_back({require(data_.slots, name), readTimeline(keys.at("attachment"), shown)});
        }
        return animation;
    }

    const Atlas& atlas_;
    float scale_;
    SkeletonData data_;
};

}  // namespace

std::optional<Atlas> Atlas::load(const std::string& file) {
    const auto content = readFile(assetPath(file));
    if (!content) return std::nullopt;
    std::istringstream lines(*content);
    std::string pageFile;
    std::getline(lines, pageFile);

    Atlas atlas;
    Rect region;
    std::string name;
    // The name is the rest of the line after the four numbers, so it may contain spaces.
    while (std::getline(lines >> region.x >> region.y >> region.width >> region.height >> std::ws, name)) {
        // Of two lines with the same name, the later one counts.
        atlas.regions[name] = region;
    }
    // Something other than a number in a number's place stops the loop before the end, so that eof
    // is not set and the whole atlas is refused.
    if (!lines.eof() || atlas.regions.empty()) {
        reportBadFile(assetPath(file), "is no atlas");
        return std::nullopt;
    }
    // Loaded last, so that a bad list costs no texture.
    atlas.page = textures().load(pageFile);
    return atlas.page ? std::optional(atlas) : std::nullopt;
}

Ref<const SkeletonData> SkeletonData::load(const std::string& file, const Atlas& atlas, float scale) {
    const auto content = readFile(assetPath(file));
    if (!content) return nullptr;
    // Catches the parser's errors, missing members and wrong types as well as Reader's own faults.
    // What was read up to then is discarded.
    try {
        return make<SkeletonData>(Reader(atlas, scale).read(Json::parse(*content)));
    } catch (const std::exception& fault) {
        reportBadFile(assetPath(file), std::string("is no skeleton (") + fault.what() + ")");
        return nullptr;
    }
}

// The pointer leads into the animations list, so it holds only while this data lives and the list
// is unchanged. Skeleton keeps such pointers in its tracks, beside its reference to the data.
const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& name) const {
    const auto index = indexOf(animations, name);
    return index ? &animations[*index] : nullptr;
}

}  // namespace engine
