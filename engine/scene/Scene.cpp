/*
 * Wraps a layer in a scene of its own, and draws a visible scene's tree under an outer transform.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/DrawOrder.h"

namespace engine {

Ref<Scene> Scene::holding(Ref<Node> layer) {
    auto scene = make<Scene>();
    scene->addChild(std::move(layer));
    return scene;
}

void Scene::render(Renderer& renderer, const Transform& outer) {
    if (isVisible()) drawTree(*this, outer, renderer);
}

}  // namespace engine
