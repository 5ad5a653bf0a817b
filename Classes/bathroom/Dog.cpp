/*
 * Runs the puppy by means of its tag, which says whether it may start something new. A timer
 * starts random looks and a tap starts barking, and both go through perform, which holds a tag
 * until its animations are over. The dirty and the clean dog differ in the tag they bark under,
 * and so in what barking may interrupt.
 */
#include "bathroom/Dog.h"

#include "level/Motions.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SkeletonSprite.h"
#include "toolkit/TimedActions.h"

namespace game::bathroom {
namespace {

constexpr int kPerformance = 1;  // an action's tag

struct MudPatch {
    const char* bone;
    Vec2 offset;
    std::optional<float> ownScale;
};

constexpr std::array<MudPatch, 4> kMud{{
    {"bone25", {-40, 40}, 0.8f},
    {"bone28", {40, 40}, 0.8f},
    {"root", {40, 140}},
    {"face", {0, 220}},
}};

}  // namespace

Dog* Dog::addDirty(LevelLayer& level, Vec2 position, float scale, int z) {
    auto* dog = level.addChild(make<Dog>(position, scale, 1.0f), z);
    dog->setAnimation(kAnimationTrack, "Idle", true);
    for (const auto& [bone, offset, ownScale] : kMud) {
        auto* patch = SkeletonSprite::create("Phs1_BathView_Dust.png", dog);
        // A patch that could not be created is skipped, and the dog appears without it.
        if (patch == nullptr) continue;
        patch->AttachBone(bone, offset.x, offset.y);
        // The two patches with a scale of 0.8 keep it and do not follow their bone's scaling; the
        // others follow it.
        patch->CanUpdateScaling(!ownScale);
        patch->setScale(ownScale.value_or(1));
    }
    return dog;
}

Dog* Dog::addClean(LevelLayer& level, Vec2 position, float scale) {
    auto* dog = level.addChild(make<Dog>(position, scale, 2.0f));
    dog->setAnimation(kAnimationTrack, "Happy_EB", true);
    // Looks carry kBusyTag, so a tap can now break into them. A bark carries kSpentTag, which
    // stops both a second bark and the timer.
    dog->barkingTag_ = kSpentTag;
    return dog;
}

Dog::Dog(Vec2 position, float scale, float firstLookAfter) : SkeletonAnimation("Dog.json", "Dog.atlas") {
    setPosition(position);
    setScale(scale);
    narrow({this}, kNarrowCharacter);
    schedule(&Dog::char_Random_Anim, 1.5f, firstLookAfter);
}

void Dog::tap(Vec2 point) {
    // By default barkingTag_ is kBusyTag, so the dirty dog ignores taps during a look as well as
    // during a bark.
    if (tag() == barkingTag_ || !contains(point)) return;
    audio().playEffect("Dog_Barking.mp3");
    perform({"Barking", "Idle_EB"}, barkingTag_);
}

void Dog::char_Random_Anim() {
    // Nor on the way out, when the view's sounds have been stopped.
    if (tag() == kBusyTag || tag() == kSpentTag || director().isChangingScene()) return;
    constexpr std::array kLooks{"Down", "Right", "Left", "Up", "Happy_EB"};
    const char* look = randomOf(kLooks);
    // This compares pointers, which works because look was taken from the same array. The sound
    // belongs to whichever entry is last, so Happy_EB has to stay there.
    if (look == kLooks.back()) audio().playEffect("Dog_Happy.mp3");
    perform({look, "Idle", "Idle_EB"}, kBusyTag);
}

void Dog::perform(std::initializer_list<const char*> animations, int tag) {
    setTag(tag);
    // addAnimation queues, so whatever is left of an earlier performance has to go first.
    clearTracks();
    float seconds = 0;
    for (const char* animation : animations) {
        addAnimation(kAnimationTrack, animation, false);
        seconds += GetAnimationDuration(this, animation);
    }
    // A timer left from an interrupted performance would make the dog ready too early. With clips
    // of 1 and 2 seconds the new one fires after 3.
    stopActions(kPerformance);
    run(act::sequence(act::delay(seconds), TagChange::create(kReadyTag)), kPerformance);
}

}  // namespace game::bathroom
