/*
 * Builds the ready-made steps that change a node. Most are a Tween, which reads a start value when
 * it starts and hands it to a function with each new fraction. The absolute steps write a value
 * worked out from that start, so they override other changes made to the same property meanwhile.
 * The incremental ones add just the difference since their last update, and the instant ones act
 * once, in a step of zero length.
 */
#include "engine/actions/Steps.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// A step that reads a start value, and from then on is a function of that and the fraction.
template <class Read, class Apply>
class Tween final : public TimedAction {
public:
    Tween(float seconds, Read read, Apply apply) : TimedAction(seconds), read_(read), apply_(std::move(apply)) {}

    // std::invoke takes a getter of Node as well as a lambda.
    void onStart(Node& target) override { from_ = std::invoke(read_, target); }
    // The stored value goes to the function by its own name, not as a copy, so a function that
    // takes a reference can change it between updates.
    void onUpdate(Node& target, float fraction) override { apply_(target, from_, fraction); }

private:
    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

// Lets the types of the two functions be deduced, which a lambda's type needs.
template <class Read, class Apply>
StepRef tween(float seconds, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(seconds, read, std::move(apply));
}

/// A step that is told the fraction of its last update beside the new one.
template <class Apply>
StepRef incremental(float seconds, Apply apply) {
    // The start value serves as the memory here: it is set to 0 at each start, and every update
    // exchanges it for the new fraction.
    return tween(
        seconds, [](Node&) { return 0.0f; },
        [apply = std::move(apply)](Node& node, float& last, float now) { apply(node, std::exchange(last, now), now); });
}

// With no length there is a single update, at fraction 1, so the function runs once in each
// running.
template <class Apply>
StepRef instant(Apply apply) {
    return incremental(0, [apply = std::move(apply)](Node& node, float, float) { apply(node); });
}

// Each jump is a parabola that is 0 at its ends and reaches the height halfway. With 2 jumps of
// height 40, fraction 0.25 gives phase 0.5 and so 40. At fraction 1 the phase wraps to 0, which
// lands the node.
Vec2 hop(float fraction, float height, int jumps) {
    const float phase = std::fmod(fraction * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

class Animate final : public TimedAction {
public:
    Animate(std::vector<std::string> pictures, float secondsEach)
        : TimedAction(secondsEach * static_cast<float>(pictures.size())), pictures_(std::move(pictures)) {}

    // No picture has this index, so a new running sets its first picture even if the last running
    // ended on it.
    void onStart(Node& /*target*/) override { shown_ = -1; }

    void onUpdate(Node& target, float fraction) override {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        const int count = static_cast<int>(pictures_.size());
        // With 4 pictures, fraction 0.6 gives 2, and fraction 1 would give 4 but is held to 3. An
        // empty list gives -1, which equals the starting value of shown_, so nothing is looked up.
        const int due = std::min(static_cast<int>(std::max(fraction, 0.0f) * static_cast<float>(count)), count - 1);
        if (sprite == nullptr || due == shown_) return;
        shown_ = due;
        const std::string& picture = pictures_[static_cast<std::size_t>(due)];
        loaded_.insert(textures().load(picture));
        sprite->setPicture(picture);
    }

private:
    std::vector<std::string> pictures_;
    std::set<Ref<Texture>> loaded_;  // held, or every round would read its files again
    int shown_ = -1;
};

}  // namespace

StepRef moveTo(float seconds, Vec2 position) {
    // A jump of height 0 is a straight move.
    return jumpTo(seconds, position, 0);
}

StepRef moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

StepRef place(Vec2 position) {
    return moveTo(0, position);
}

StepRef jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float fraction) {
        node.setPosition(lerp(from, position, fraction) + hop(fraction, height, jumps));
    });
}

StepRef jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return incremental(seconds, [=](Node& node, float last, float now) {
        // The old hop is taken off as the new one is added, so the heights cancel out by the
        // landing and the offset is what remains. Going from fraction 0.25 to 0.5 with an offset
        // of 100 adds 25.
        node.setPosition(node.position() +
                         (offset * (now - last) + hop(now, height, jumps) - hop(last, height, jumps)));
    });
}

StepRef scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, &Node::scale,
                 [=](Node& node, Vec2 from, float fraction) { node.setScale(lerp(from, scale, fraction)); });
}

StepRef scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

StepRef rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float fraction) {
        // The remainder is the signed turn still to make, at most 180 either way. From 350 to 10
        // degrees it is 20, so the turn begins at -10, the same angle as 350, and ends at exactly
        // 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - fraction));
    });
}

StepRef rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::rotation,
                 [=](Node& node, float from, float fraction) { node.setRotation(from + degrees * fraction); });
}

StepRef skewTo(float seconds, Vec2 degrees) {
    return tween(seconds, &Node::skew,
                 [=](Node& node, Vec2 from, float fraction) { node.setSkew(lerp(from, degrees, fraction)); });
}

StepRef fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::opacity, [=](Node& node, float from, float fraction) {
        const float value = std::lerp(from, static_cast<float>(opacity), fraction);
        // An easing that overshoots can leave the range of a byte, so the value is clamped before
        // the cast.
        node.setOpacity(static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f)));
    });
}

StepRef fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

StepRef fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

StepRef show() {
    return instant([](Node& node) { node.setVisible(true); });
}

StepRef hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

StepRef delay(float seconds) {
    // The base class has empty hooks and simply lets the time pass.
    return make<TimedAction>(seconds);
}

StepRef call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

StepRef removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

StepRef animate(std::vector<std::string> pictures, float secondsEach) {
    return make<Animate>(std::move(pictures), secondsEach);
}

}  // namespace engine::act
