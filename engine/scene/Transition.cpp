/*
 * Leads from one scene to another while input is off. The outgoing scene is drawn until an action
 * on the cover sets hasSwapped_, then the incoming one, and finish hands over at the end of that
 * action.
 */
#include "engine/scene/Transition.h"

#include "engine/Engine.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Steps.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

class BlackSheet final : public Node {
public:
    BlackSheet() { fillWindow(); }

    void draw(Renderer& renderer, const Transform& transform) const override {
        renderer.fill(ownBounds(), transform, kBlack.withAlpha(opacity()));
    }
};

}  // namespace

Transition::Transition(float duration, Ref<Scene> incoming)
    : duration_(duration),
      incoming_(std::move(incoming)),
      handOver_([](Ref<Scene> scene) { director().replaceScene(std::move(scene)); }) {}

void Transition::onEnter(const Ref<Scene>& previous) {
    outgoing_ = previous;
    input().setEnabled(false);
}

void Transition::onExit() {
    input().setEnabled(true);
}

// The scenes at both ends are enlisted along with the transition's own nodes, whichever of them is
// drawn at the moment.
void Transition::enlist(std::vector<Ref<Node>>& nodes) {
    if (outgoing_) outgoing_->enlist(nodes);
    incoming_->enlist(nodes);
    Scene::enlist(nodes);
}

void Transition::render(Renderer& renderer, const Transform& outer) {
    // With no scene before this one, nothing is drawn under the cover until the swap. The
    // transition's own tree comes second, so that it lies on top.
    if (const auto& shown = hasSwapped_ ? incoming_ : outgoing_) shown->render(renderer, outer * toParent());
    Scene::render(renderer, outer);
}

void Transition::swapBehind(Node& cover, ActionRef close, ActionRef open) {
    cover.run(act::sequence(std::move(close), act::call([this] { hasSwapped_ = true; }), std::move(open),
                            act::call([this] { finish(); })));
}

void Transition::finish() {
    // One that was itself replaced on the way has no say any more.
    if (director().runningScene() == this && director().nextScene() == nullptr) handOver_(incoming_);
}

void TransitionFade::onEnter(const Ref<Scene>& previous) {
    Transition::onEnter(previous);
    auto* sheet = addChild(make<BlackSheet>());
    // Clear at first, or the outgoing scene would vanish at once instead of fading.
    sheet->setOpacity(0);
    // Each half takes half the time: at a duration of 1, the swap comes after 0.5 seconds, under
    // full black.
    swapBehind(*sheet, act::fadeIn(duration() / 2), act::fadeOut(duration() / 2));
}

}  // namespace engine
