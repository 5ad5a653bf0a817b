/*
 * Poses and draws a character from data that it shares with others. An update advances the tracks,
 * starts again from the setup pose, applies the front animation of each track from the lowest
 * number up, and mixes in what is left of an earlier pose. Only then does it compute the bones'
 * world transforms, which drawing and bounds read. Bones and slots stand at the same indices as in
 * the data.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Log.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// One animation flows into the next, so that a cut in mid-motion does not jerk.
constexpr float kBlendSeconds = 0.12f;
// Each attachment's placement carries its size, so this one square serves them all.
constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

}  // namespace

template <class Function>
void Skeleton::forEachShown(Function function) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.attachment || slot.color.alpha == 0) continue;
        const auto& attachment = data_->attachments[*slot.attachment];
        // The placement applies first, within the bone's space, and the bone's world transform
        // second.
        function(attachment, bones_[data_->slots[i].bone].world * attachment.placement, slot.color);
    }
}

// An empty data object stands in for null, so data_ can be used without a check.
Skeleton::Skeleton(Ref<const SkeletonData> data)
    : data_(data ? std::move(data) : make<SkeletonData>()), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    resetPose();
    placeBones();
}

const Skeleton::Bone* Skeleton::findBone(const std::string& name) const {
    const auto index = indexOf(data_->bones, name);
    return index ? &bones_[*index] : nullptr;
}

Skeleton::Slot* Skeleton::findSlot(const std::string& name) {
    const auto index = indexOf(data_->slots, name);
    return index ? &slots_[*index] : nullptr;
}

void Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    if (const auto* animation = requireAnimation(name)) {
        // A new Track replaces the old one, so the queue is dropped and the time is 0 again.
        tracks_[track] = {.queue = {{animation, loop}}};
        startBlend();
    }
}

void Skeleton::addAnimation(int track, const std::string& name, bool loop) {
    if (!tracks_.contains(track)) {
        setAnimation(track, name, loop);
    } else if (const auto* animation = requireAnimation(name)) {
        tracks_[track].queue.push_back({animation, loop});
        // Advancing by 0 makes a finished animation give way now: its time was held at its
        // duration, which is enough to pop it. A loop's time is below its duration, so the new one
        // waits.
        advanceTrack(tracks_[track], 0);
    }
}

const SkeletonData::Animation* Skeleton::currentAnimation(int track) const {
    const auto entry = tracks_.find(track);
    // The front needs no check: a track is made with one animation, and advanceTrack never pops
    // the last.
    return entry == tracks_.end() ? nullptr : entry->second.queue.front().animation;
}

bool Skeleton::hasQueuedAnimation(int track) const {
    const auto entry = tracks_.find(track);
    return entry != tracks_.end() && entry->second.queue.size() > 1;
}

// The tracks stay, so while any of them exists the next update poses the skeleton from them again.
// The colours stay white, as no animation touches them.
void Skeleton::setToSetupPose() {
    resetPose();
    for (Slot& slot : slots_) slot.color = kWhite;
    placeBones();
}

void Skeleton::draw(Renderer& renderer, const Transform& transform) const {
    forEachShown([&](const SkeletonData::Attachment& attachment, const Transform& place, Color color) {
        renderer.draw(data_->page, {.source = attachment.region,
                                    .area = kUnitSquare,
                                    .transform = transform * place,
                                    .tint = color.withAlpha(static_cast<std::uint8_t>(color.alpha * opacity() / 255))});
    });
}

void Skeleton::update(float seconds) {
    if (!tracks_.empty()) {
        // This must come before resetPose, because a change of animation in here copies the bones
        // as they were last posed.
        for (auto& [number, track] : tracks_) advanceTrack(track, seconds);
        resetPose();
        for (const auto& [number, track] : tracks_) applyAnimation(*track.queue.front().animation, track.time);
        blendFromEarlierPose(seconds);
        placeBones();
    }
    // Set even without tracks, so a skeleton that has stood in its setup pose blends into its
    // first animation, while one that was never updated starts in it directly.
    hasBeenPosed_ = true;
}

// Hidden and fully transparent slots do not widen the box, since it visits the same attachments as
// draw.
Rect Skeleton::ownBounds() const {
    Rect box;
    forEachShown([&](const auto&, const Transform& place, Color) { box = box.united(place.bounds(kUnitSquare)); });
    return box;
}

const SkeletonData::Animation* Skeleton::requireAnimation(const std::string& name) const {
    const auto* animation = data_->findAnimation(name);
    // A skeleton that failed to load has been reported already.
    if (animation == nullptr && !data_->bones.empty()) logError("the skeleton has no animation \"%s\"", name.c_str());
    return animation;
}

void Skeleton::advanceTrack(Track& track, float seconds) {
    track.time += seconds;
    while (track.queue.size() > 1 && track.time >= track.queue.front().animation->duration) {
        // The surplus carries over: at 1.25 seconds into an animation of 1 second, the next one
        // starts at 0.25. A loop with another behind it ends here too, instead of wrapping.
        track.time -= track.queue.front().animation->duration;
        track.queue.pop_front();
        startBlend();
    }
    const auto [animation, loop] = track.queue.front();
    // A loop of no length must not wrap, as fmod by 0 gives NaN. Otherwise 4.5 seconds into a loop
    // of 2 becomes 0.5, and without a loop the time stops at the duration.
    const bool wraps = loop && animation->duration > 0;
    track.time = wraps ? std::fmod(track.time, animation->duration) : std::min(track.time, animation->duration);
}

void Skeleton::startBlend() {
    if (!hasBeenPosed_) return;
    // The copy may itself be partly blended, so a second change during a blend does not jump
    // either.
    blendFrom_ = bones_;
    blendLeft_ = kBlendSeconds;
}

// Slot colours are left alone. Attachments must be reset, or one set by an earlier animation would
// stay where no track keys the slot.
void Skeleton::resetPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].pose = data_->bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].attachment = data_->slots[i].attachment;
}

void Skeleton::applyAnimation(const SkeletonData::Animation& animation, float time) {
    for (const auto& motion : animation.bones) {
        const BonePose& setup = data_->bones[motion.bone].setup;
        // What it does not key stays as the lower tracks have it.
        BonePose& pose = bones_[motion.bone].pose;
        // Based on the setup pose and not on the current one, so a higher track replaces what a
        // lower one set: setup 30 and key 15 give a rotation of 45, whatever was there. The checks
        // for empty keep sample's rule that there must be a key.
        if (!motion.translate.empty()) pose.position = setup.position + sample(motion.translate, time);
        if (!motion.rotate.empty()) pose.rotation = setup.rotation + sample(motion.rotate, time);
        if (!motion.scale.empty()) pose.scale = setup.scale * sample(motion.scale, time);
    }
    for (const auto& motion : animation.slots) {
        // Attachments do not blend: the last key at or before the time counts. Before the first
        // key the slot keeps what it has, and a key without an attachment hides it.
        const auto next = firstKeyAfter(motion.attachment, time);
        if (next != motion.attachment.begin()) slots_[motion.slot].attachment = std::prev(next)->value;
    }
}

void Skeleton::blendFromEarlierPose(float seconds) {
    blendLeft_ -= seconds;
    // Also keeps blendFrom_ from being read before startBlend has filled it.
    if (blendLeft_ <= 0) return;
    // The earlier pose's part, which shrinks to 0: with 0.09 of 0.12 seconds left it is 0.75.
    const float share = blendLeft_ / kBlendSeconds;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        BonePose& pose = bones_[i].pose;
        const BonePose& earlier = blendFrom_[i].pose;
        pose = {lerp(pose.position, earlier.position, share),
                pose.rotation + std::remainder(earlier.rotation - pose.rotation, 360.0f) * share,
                lerp(pose.scale, earlier.scale, share)};
    }
}

void Skeleton::placeBones() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        bone.world = Transform::placing(bone.pose.position, bone.pose.rotation, bone.pose.scale);
        // The parent's world transform is already this update's, because parents come before their
        // children in the list.
        if (const auto parent = data_->bones[i].parent) bone.world = bones_[*parent].world * bone.world;
    }
}

}  // namespace engine
