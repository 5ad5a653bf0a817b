#pragma once

#include <vector>

#include "platform_ext/Prelude.h"

// Looking at the running scene, without changing it.
namespace game::test {

/// All nodes of the running scene in drawing order, the hidden ones too. During a transition, the incoming scene's.
std::vector<Node*> allNodes();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (Node* node : allNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The topmost node of a class, or null.
template <class T>
T* find() {
    const auto found = findAll<T>();
    return found.empty() ? nullptr : found.back();
}

/// The part of a node's bounding box that lies in the window, in the window's design space.
Rect windowBox(const Node& node);

/// The sprites in sight that show the picture, in drawing order.
std::vector<Sprite*> findPictures(const std::string& picture);
/// The topmost of them, or null.
Sprite* findPicture(const std::string& picture);

}  // namespace game::test
