#include "platform_ext/TransitionRoundFade.h"

namespace game {
namespace {

constexpr int kMaskZ = 2;
constexpr float kOpenScale = 17;  // the hole clears the window's corners
constexpr float kClosedScale = 1;

}  // namespace

Ref<TransitionRoundFade> TransitionRoundFade::create(float duration, Ref<Scene> incoming, Color color) {
    return make<TransitionRoundFade>(duration, std::move(incoming), color);
}

TransitionRoundFade::TransitionRoundFade(float duration, Ref<Scene> incoming, Color color)
    : Transition(duration, std::move(incoming)), color_(color.withAlpha(0)) {}

void TransitionRoundFade::onEnter(const Ref<Scene>& previous) {
    Transition::onEnter(previous);
    auto* mask = addChild(make<Sprite>(textures().keep("Round_Mask.png")), kMaskZ);
    mask->setPosition(windowCentre());
    mask->setScale(kOpenScale);
    mask->setTag(kMaskTag);
    swapBehind(*mask, act::scaleTo(duration() / 2, kClosedScale), act::scaleTo(duration() / 2, kOpenScale));
}

void TransitionRoundFade::onExit() {
    Transition::onExit();
    if (Node* mask = childByTag(kMaskTag)) mask->removeFromParent();
}

}  // namespace game
