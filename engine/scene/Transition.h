#pragma once

#include <functional>

#include "engine/graphics/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A scene that leads from the running scene to another. Both run meanwhile, under the transition's own children,
/// and input is off.
class Transition : public Scene {
public:
    using HandOver = std::function<void(Ref<Scene>)>;

    Transition(float duration, Ref<Scene> incoming);

    /// How the incoming scene is put in charge at the end, when not by the Director's plain replacement.
    void setHandOver(HandOver handOver) { handOver_ = std::move(handOver); }
    [[nodiscard]] const Ref<Scene>& incoming() const { return incoming_; }

    void onEnter(const Ref<Scene>& previous) override;
    void onExit() override;
    void enlist(std::vector<Ref<Node>>& nodes) override;
    void render(Renderer& renderer, const Transform& outer) override;

protected:
    [[nodiscard]] float duration() const { return duration_; }

    /// Has the cover close over the outgoing scene and open again over the incoming one, and then finishes.
    void swapBehind(Node& cover, ActionRef close, ActionRef open);

private:
    void finish();

    float duration_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    HandOver handOver_;
    bool hasSwapped_ = false;
};

/// Fades out to black and in again.
class TransitionFade : public Transition {
public:
    using Transition::Transition;

    void onEnter(const Ref<Scene>& previous) override;
};

}  // namespace engine
