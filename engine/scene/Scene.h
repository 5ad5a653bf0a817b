#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree that the Director can show.
class Scene : public Node {
public:
    Scene() { fillWindow(); }

    /// A new scene that holds one layer.
    static Ref<Scene> holding(Ref<Node> layer);

    /// Called when it becomes the running scene, with the one before it, if any.
    virtual void onEnter(const Ref<Scene>& /*previous*/) {}
    /// Called when it is replaced, popped or covered.
    virtual void onExit() {}
    virtual void render(Renderer& renderer, const Transform& outer);
};

}  // namespace engine
