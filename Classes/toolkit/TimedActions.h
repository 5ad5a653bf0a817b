#pragma once

#include "platform_ext/Prelude.h"

// The game's own steps, for use in sequences beside the engine's.
namespace game {

/// Starts a sound effect, and cuts it when its time is up. Taken off its node before that, it lets the sound play on.
class SoundAction : public TimedAction {
public:
    static Ref<SoundAction> create(std::string file, float duration, bool loop = false);

    SoundAction(std::string file, float duration, bool loop);

    [[nodiscard]] const std::string& getFileName() const { return file_; }
    [[nodiscard]] EffectId getID() const { return id_; }
    /// Whether it loops.
    [[nodiscard]] bool getIDD() const { return loop_; }
    [[nodiscard]] Ref<SoundAction> clone() const { return create(file_, duration(), loop_); }
    [[nodiscard]] Ref<SoundAction> reverse() const { return clone(); }

    void onStart(Node& /*target*/) override { id_ = audio().playEffect(file_, loop_); }
    void onStop(Node& /*target*/) override { audio().stopEffect(id_); }

private:
    std::string file_;
    bool loop_;
    EffectId id_ = kNoEffect;
};

/// Has a sprite show another picture when its time is up. The change runs as an action of the sprite's own.
class ImageChange : public TimedAction {
public:
    static Ref<ImageChange> create(std::string file, float duration = 0);

    ImageChange(std::string file, float duration) : TimedAction(duration), file_(std::move(file)) {}

    [[nodiscard]] const std::string& getFileName() const { return file_; }
    [[nodiscard]] Ref<ImageChange> clone() const { return create(file_, duration()); }

    void onStart(Node& target) override;

private:
    std::string file_;
};

/// A step of no length that hands a number to one of its node's setters.
template <auto Setter>
class ValueChange : public TimedAction {
public:
    static Ref<ValueChange> create(int value) { return make<ValueChange>(value); }

    explicit ValueChange(int value) : value_(value) {}

    /// The number that it sets.
    [[nodiscard]] int getFileName() const { return value_; }

    void onStart(Node& target) override { (target.*Setter)(value_); }

private:
    int value_;
};

using TagChange = ValueChange<&Node::setTag>;
using ZorderLocal = ValueChange<&Node::setZ>;
using ZorderGlobal = ValueChange<&Node::setGlobalZ>;

/// The track that the game plays its characters' animations on.
constexpr int kAnimationTrack = 1;

/// A step of no length that hands an animation to a skeleton, whichever node runs it.
template <bool kClearsTracks>
class AnimationChange : public TimedAction {
public:
    static Ref<AnimationChange> create(Skeleton* skeleton, std::string name, bool loop) {
        auto step = make<AnimationChange>();
        step->initWithAniamtion(skeleton, std::move(name), loop);
        return step;
    }

    void initWithAniamtion(Skeleton* skeleton, std::string name, bool loop) {
        skeleton_ = skeleton;
        name_ = std::move(name);
        loop_ = loop;
    }

    void onStart(Node& /*target*/) override {
        if (kClearsTracks) skeleton_->clearTracks();
        skeleton_->addAnimation(kAnimationTrack, name_, loop_);
    }

private:
    Skeleton* skeleton_ = nullptr;
    std::string name_;
    bool loop_ = false;
};

/// Plays the animation at once, in place of all others.
using SetAnimation = AnimationChange<true>;
/// Queues the animation behind what the skeleton plays.
using AddAnimation = AnimationChange<false>;

}  // namespace game
