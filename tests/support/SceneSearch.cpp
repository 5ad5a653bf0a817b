/*
 * Lists the nodes of the running scene and narrows them down to sprites that can be seen. Lists
 * keep the drawing order, so the last entry is the topmost.
 */
#include "support/SceneSearch.h"

#include "engine/scene/DrawOrder.h"

namespace game::test {

using engine::HiddenNodes;

std::vector<Node*> allNodes() {
    Scene* scene = director().runningScene();
    if (const auto* transition = dynamic_cast<Transition*>(scene)) scene = transition->incoming().get();
    std::vector<Node*> nodes;
    if (scene == nullptr) return nodes;
    for (const auto& placed : drawOrder(*scene, {}, HiddenNodes::Include)) nodes.push_back(placed.node);
    return nodes;
}

Rect windowBox(const Node& node) {
    // The bounding box is in the parent's space, so the node must have a parent. A node wholly
    // outside the window gives an empty box.
    return node.parent()->toWorld().bounds(node.boundingBox()).intersection(Rect::around(windowCentre(), windowSize()));
}

std::vector<Sprite*> findPictures(const std::string& picture) {
    auto sprites = findAll<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) {
        return sprite->picture() != picture || !sprite->isShown() || sprite->opacity() == 0 ||
               windowBox(*sprite).isEmpty();
    });
    return sprites;
}

Sprite* findPicture(const std::string& picture) {
    const auto sprites = findPictures(picture);
    return sprites.empty() ? nullptr : sprites.back();
}

}  // namespace game::test
