/*
 * Looks up animations, slots and bones by name, hides and shows slots, picks tap animations and
 * adds characters to the tree. Durations, running animations and slots share one way of failing: a
 * missing name goes to reportMissing, and the caller gets 0, false or an unchanged skeleton. The
 * slot calls that take part of a name walk the skeleton's data and then go through the same
 * setSlotAlpha as the calls for a single slot.
 */
#include "toolkit/SkeletonHelpers.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr std::uint8_t kHidden = 0;
constexpr std::uint8_t kShown = 255;

void reportMissing(const Skeleton& skeleton, const char* kind, const std::string& name) {
    // Without bones nothing was loaded and every name would be missing, so nothing is logged.
    if (!skeleton.data().bones.empty()) logError("the skeleton has no %s \"%s\"", kind, name.c_str());
}

const SkeletonData::Animation* requireAnimation(const Skeleton& skeleton, const std::string& name) {
    const auto* animation = skeleton.data().findAnimation(name);
    if (animation == nullptr) reportMissing(skeleton, "animation", name);
    return animation;
}

void setSlotAlpha(Skeleton& skeleton, const std::string& name, std::uint8_t alpha) {
    if (auto* slot = skeleton.findSlot(name)) {
        slot->color.alpha = alpha;
    } else {
        reportMissing(skeleton, "slot", name);
    }
}

void setAlphaOfSlotsWith(Skeleton& skeleton, const std::string& part, std::uint8_t alpha, const char* logWord) {
    const auto& slots = skeleton.data().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Case counts here, unlike in isTapAnimation: the part "eye" finds "left_eye" but not
        // "Eye". An empty part is found in any name and so selects every slot.
        if (slots[i].name.find(part) == std::string::npos) continue;
        setSlotAlpha(skeleton, slots[i].name, alpha);
        logDebug("%s %zu", logWord, i);
    }
}

bool isTapAnimation(std::string name) {
    // The name is a copy, so the caller's keeps its case. The letter is taken as unsigned because
    // std::tolower is undefined for negative values, which a plain char can hold beyond ASCII.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.find("tap") != std::string::npos;
}

SkeletonAnimation* addTo(Node& parent, Ref<SkeletonAnimation> skeleton, float scale, Vec2 position, int z) {
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    return parent.addChild(std::move(skeleton), z);
}

}  // namespace

float GetAnimationDuration(const Skeleton* skeleton, const std::string& animation) {
    const auto* found = requireAnimation(*skeleton, animation);
    return found != nullptr ? found->duration : 0;
}

bool CompareRunningAnimation(const Skeleton* skeleton, const std::string& animation) {
    // Looked up first, so that an unknown name is reported even when nothing runs; the answer is
    // false in both cases.
    const auto* found = requireAnimation(*skeleton, animation);
    // Track 1, which AnimationChange uses, is not looked at.
    const auto* running = skeleton->currentAnimation(0);
    return found != nullptr && running != nullptr && running->name == animation;
}

std::string GetRandomTapAnimation(Skeleton* skeleton) {
    std::vector<std::string> candidates;
    for (const auto& animation : skeleton->data().animations) {
        if (isTapAnimation(animation.name)) candidates.push_back(animation.name);
    }
    // Callers have to check for this text before they play it, and userData keeps its former
    // value.
    if (candidates.empty()) return "NOTFOUND";
    // The number counts tap animations only, not the skeleton's whole list: with "Idle", "Tap1"
    // and "tap2" and a draw of 7, 7 % 2 is 1, which picks "tap2".
    const std::size_t drawn = random32() % candidates.size();
    if (auto* character = dynamic_cast<SkeletonAnimation*>(skeleton)) character->userData = static_cast<int>(drawn);
    return candidates[drawn];
}

void HideSlot(Skeleton* skeleton, const std::string& slot) {
    setSlotAlpha(*skeleton, slot, kHidden);
}

void ShowSlot(Skeleton* skeleton, const std::string& slot) {
    setSlotAlpha(*skeleton, slot, kShown);
}

void HideSlotSubStr(Skeleton* skeleton, const std::string& part) {
    setAlphaOfSlotsWith(*skeleton, part, kHidden, "Hidden");
}

void ShowSlotSubStr(Skeleton* skeleton, const std::string& part) {
    setAlphaOfSlotsWith(*skeleton, part, kShown, "show");
}

void PrintAllAnimation(const Skeleton* skeleton) {
    for (const auto& animation : skeleton->data().animations) {
        logDebug("%s,%f", animation.name.c_str(), animation.duration);
    }
}

void PrintAllSlots(const Skeleton* skeleton) {
    for (const auto& slot : skeleton->data().slots) logDebug("%s", slot.name.c_str());
}

void PrintAllBones(const Skeleton* skeleton) {
    for (const auto& bone : skeleton->data().bones) logDebug("%s", bone.name.c_str());
}

void PrintAllBonesPosition(const Skeleton* skeleton) {
    for (const auto& bone : skeleton->data().bones) {
        const Vec2 position = skeleton->findBone(bone.name)->worldPosition();
        logDebug("X:%f,Y:%f", position.x, position.y);
    }
}

SkeletonAnimation* createSkeletonAnimation(Node* parent, const std::string& skeletonFile, const std::string& atlasFile,
                                           float scale, Vec2 position, int z) {
    return addTo(*parent, make<SkeletonAnimation>(skeletonFile, atlasFile), scale, position, z);
}

SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, Ref<const SkeletonData> data, float scale,
                                                   Vec2 position, int z) {
    auto* shadow = addTo(*parent, make<SkeletonAnimation>(std::move(data)), scale, position, z);
    shadow->setDropShadow(true);
    shadow->setAnimation(0, "Idle", true);
    return shadow;
}

}  // namespace game
