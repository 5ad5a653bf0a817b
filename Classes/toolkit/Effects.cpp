/*
 * Builds short scale, spin and glide motions out of engine actions and starts them on a node. Most
 * of the scaling effects hand a list of scales to scaleThrough, which makes one timed step of
 * each. Effects that read the node's scale at the call swing about that value, and the others use
 * fixed scales and settle at 1. The pulses run under kPulseTag, but only the delayed one looks for
 * that tag before it starts.
 */
#include "toolkit/Effects.h"

namespace game {
namespace {

constexpr Vec2 kPlain{1, 1};
constexpr Vec2 kSwollen{1.1f, 1.1f};
constexpr float kGlideSeconds = 1;

// The rest scale is read once, at the call, and every round ends on it. From scale 1 the steps are
// (1.1, 0.9), (0.9, 1.1) and (1, 1), so a round takes 0.6 seconds.
void wobble(Node& node, std::uint32_t times) {
    constexpr Vec2 kSquash{0.1f, -0.1f};
    const Vec2 scale = node.scale();
    node.run(act::repeat(times, scaleThrough(0.2f, {scale + kSquash, scale - kSquash, scale})));
}

}  // namespace

ActionRef scaleThrough(float secondsEach, std::initializer_list<Vec2> scales) {
    std::vector<ActionRef> steps;
    for (const Vec2 scale : scales) steps.push_back(act::scaleTo(secondsEach, scale));
    return act::sequence(std::move(steps));
}

// The node turns by `degrees` twice, which need not make a full turn: 180 ends upright, but 90
// ends at 180. The closing rotateTo of no length sets it upright in either case.
ActionRef buttonFlip(float degrees, float scale) {
    return act::sequence(act::spawn(act::rotateBy(0.3f, degrees), act::scaleTo(0.3f, {1, 0.05f})),
                         act::spawn(act::eased(Ease::BackInOut, act::scaleTo(0.2f, scale)),
                                    act::jumpBy(0.2f, {}, 10, 3), act::rotateBy(0.2f, degrees)),
                         act::rotateTo(0, 0));
}

ActionRef buttonSqueeze() {
    constexpr Vec2 kNarrow{0.95f, 1};
    constexpr Vec2 kLow{1, 0.95f};
    return scaleThrough(0.15f, {kNarrow, kLow, kNarrow, kLow, kPlain});
}

void JellyEffect(Node* node, bool forever) {
    wobble(*node, forever ? act::kEndless : 1);
}

void JellyEffect_three(Node* node, int times) {
    wobble(*node, static_cast<std::uint32_t>(times));
}

void ScaleInOutEffect(Node* node, float delay) {
    // The tag is on the whole sequence, delay included, so a second call is dropped even before
    // the first pulse shows. It also keeps a scale caught in mid-pulse from becoming the new rest
    // scale.
    if (node->isRunningAction(kPulseTag)) return;
    const Vec2 scale = node->scale();
    node->run(act::sequence(act::delay(delay), act::forever(scaleThrough(0.5f, {scale + Vec2{0.1f, 0.1f}, scale}))),
              kPulseTag);
}

void ScaleInOutEffect(Node* node) {
    node->run(act::forever(scaleThrough(0.5f, {kSwollen, kPlain})), kPulseTag);
}

void ScaleInOutEffectOnce(Node* node) {
    node->run(scaleThrough(0.2f, {kSwollen, kPlain}), kPulseTag);
}

void TapEffect(Node* node) {
    node->run(act::eased(Ease::BackOut, {act::scaleTo(0.2f, kSwollen), act::scaleTo(0.2f, kPlain)}));
}

void MoveToPositionEffect(Node* node, Vec2 position, float delay) {
    node->run(act::sequence(act::delay(delay), act::eased(Ease::BackOut, act::moveTo(kGlideSeconds, position))));
}

void ToolBackToPositionEffect(Node* tool, Node* resting, Vec2 position, float delay) {
    constexpr Vec2 kOutOfSight{200000, 200000};
    tool->run(act::sequence(act::delay(delay), act::eased(Ease::SineOut, act::moveTo(kGlideSeconds, position)),
                            act::place(kOutOfSight)));
    // Runs on another node, so only the equal sum of times keeps the two in step: with a delay of
    // 0.5, the tool leaves and the resting picture shows at 1.5 seconds.
    resting->run(act::sequence(act::delay(delay + kGlideSeconds), act::show()));
}

}  // namespace game
