/*
 * Turns a kind of effect into an action and runs it on a node after a delay. prepare() takes the
 * node's position at the call as home, does whatever must happen at once, and returns the action,
 * before which EntryAction puts the delay. Entries end at home, and exits end one kDesignSize away
 * from it. An effect asked for while the node is still moving therefore takes the place it has
 * reached as home.
 */
#include "toolkit/EntryActionEffects.h"

#include "shell/Design.h"
#include "toolkit/Effects.h"

namespace game {
namespace {

constexpr Vec2 kUp{0, kDesignSize.height};
constexpr Vec2 kRight{kDesignSize.width, 0};

// Each offset is from the centre, not from the step before, so errors don't add up. The sixteen
// moves of 0.03 seconds take 0.48, and the closing zero offset brings the node back to the centre.
constexpr Vec2 kShakeOffsets[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                  {0, -4}, {-5, 0}, {3, 3},  {3, 3},     {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

ActionRef shakeAbout(Vec2 centre) {
    std::vector<ActionRef> moves;
    for (const Vec2 offset : kShakeOffsets) moves.push_back(act::moveTo(0.03f, centre + offset));
    return act::sequence(std::move(moves));
}

/// Puts the node where the effect starts from. Null for a kind that does not exist.
ActionRef prepare(Node& node, float seconds, ActionEffects kind) {
    const Vec2 home = node.position();
    // Moves the node as soon as it is called, so that it waits out of place during the delay and
    // doesn't show at home first. Because of this side effect, only the chosen case may call it.
    const auto enterFrom = [&](Vec2 side, Ease ease) {
        node.setPosition(home + side);
        return act::eased(ease, act::moveTo(seconds, home));
    };
    // Unlike an entry, this leaves the node where it is until the delay is over.
    const auto exitTo = [&](Vec2 side) { return act::eased(Ease::BackIn, act::moveTo(seconds, home + side)); };
    // `seconds` is the length of each step, so there and back takes twice as long: 0.3 gives 0.6
    // seconds. A flip passes through scale 0 on its way to -1 and again on its way back.
    const auto scaleAndBack = [&](Vec2 scale) { return scaleThrough(seconds, {scale, {1, 1}}); };

    switch (kind) {
        case ActionEffects::EntryFromTop:
            return enterFrom(kUp, Ease::BackOut);
        case ActionEffects::EntryFromBottom:
            return enterFrom(-kUp, Ease::BackOut);
        case ActionEffects::EntryFromLeft:
            return enterFrom(-kRight, Ease::BackOut);
        case ActionEffects::EntryFromRight:
            return enterFrom(kRight, Ease::BounceOut);
        case ActionEffects::ExitToTop:
            return exitTo(kUp);
        case ActionEffects::ExitToBottom:
            return exitTo(-kUp);
        case ActionEffects::ExitToLeft:
            return exitTo(-kRight);
        case ActionEffects::ExitToRight:
            return exitTo(kRight);
        case ActionEffects::ShrinkAndBack:
            return scaleAndBack({0.8f, 0.8f});
        case ActionEffects::GrowAndBack:
            return scaleAndBack({1.15f, 1.15f});
        case ActionEffects::FlipHorizontal:
            return scaleAndBack({-1, 1});
        case ActionEffects::FlipVertical:
            return scaleAndBack({1, -1});
        case ActionEffects::ShakeInPlace:
            // Happens at the call, before the delay. A node stopped in mid-move shakes, and then
            // stays, where it was stopped.
            node.stopAllActions();
            return shakeAbout(home);
        case ActionEffects::JumpInPlace:
            return act::jumpTo(seconds, home, 40);
        case ActionEffects::JellyWobble:
            // Five steps of `seconds` each, so a duration of 0.1 gives a wobble of 0.5 seconds.
            return scaleThrough(seconds, {{1.2f, 1}, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, {1, 1}});
    }
    // Reached only by a value that is none of the enumerators, for which EntryAction then runs
    // nothing.
    return nullptr;
}

}  // namespace

void EntryActionEffects::EntryAction(Node* node, float duration, float delay, ActionEffects kind) {
    if (const auto effect = prepare(*node, duration, kind)) {
        node->run(act::sequence(act::delay(kind == ActionEffects::JellyWobble ? 0 : delay), effect));
    }
}

}  // namespace game
