/*
 * Flattens a node tree into a list of nodes with their full transforms, then draws from that list.
 * A recursive walk composes transforms on the way down, and a sort by globalZ afterwards lifts
 * single nodes out of the tree's order.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>

namespace engine {
namespace {

void collect(Node& node, const Transform& outer, HiddenNodes hidden, std::vector<PlacedNode>& order) {
    const Transform transform = outer * node.toParent();
    const auto collectEach = [&](auto first, auto last) {
        for (; first != last; ++first) {
            if (hidden == HiddenNodes::Include || (*first)->isVisible()) collect(**first, transform, hidden, order);
        }
    };
    const auto& children = node.children();
    // The binary search relies on children being kept sorted by z. With z values -1, 0 and 2 it
    // stops at 0, so only -1 goes under the parent.
    const auto firstAbove = std::ranges::lower_bound(children, 0, {}, &Node::z);
    collectEach(children.begin(), firstAbove);
    order.push_back({&node, transform});
    collectEach(firstAbove, children.end());
}

}  // namespace

std::vector<PlacedNode> drawOrder(Node& root, const Transform& outer, HiddenNodes hidden) {
    std::vector<PlacedNode> order;
    collect(root, outer, hidden, order);
    // The sort must be stable, so that nodes of equal globalZ keep the order of the walk.
    std::ranges::stable_sort(order, {}, [](const PlacedNode& placed) { return placed.node->globalZ(); });
    return order;
}

void drawTree(Node& root, const Transform& outer, Renderer& renderer) {
    for (const PlacedNode& placed : drawOrder(root, outer)) placed.node->draw(renderer, placed.transform);
}

}  // namespace engine
