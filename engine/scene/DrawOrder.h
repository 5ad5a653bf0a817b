#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct PlacedNode {
    Node* node;
    Transform transform;  ///< from the node's own space
};

enum class HiddenNodes { Skip, Include };

/// A node and all below it in the order in which they are drawn. The root counts as visible.
std::vector<PlacedNode> drawOrder(Node& root, const Transform& outer, HiddenNodes hidden = HiddenNodes::Skip);

/// Draws a node with its own transform and its children.
void drawTree(Node& root, const Transform& outer, Renderer& renderer);

}  // namespace engine
