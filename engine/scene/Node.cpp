/*
 * Keeps the scene tree and works out where its nodes stand. A parent owns its children through
 * Refs, while a child points back with a raw pointer, so adopt and leaveParent change both sides
 * together. Insertion by z keeps children_ sorted, which drawing and hit tests build on.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace engine {

Node::~Node() {
    // Refs held elsewhere can keep a child alive beyond its parent, so its raw pointer must not
    // dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    const Vec2 pivot = anchor_ * Vec2{size_.width, size_.height};
    Transform transform = Transform::placing(isPlacedByCorner_ ? position_ + pivot : position_, -rotation_, scale_);
    if (skew_ != Vec2{}) {
        transform = transform * Transform{{1, std::tan(radians(skew_.y))}, {std::tan(radians(skew_.x)), 1}, {}};
    }
    // Shifts the origin so that the anchor lands on the position. For size 100 x 50, anchor (0.5,
    // 0.5), position (200, 100) and scale 2, the pivot is (50, 25) and the origin becomes (100,
    // 50).
    transform.origin = transform.apply(-pivot);
    return transform;
}

Transform Node::toWorld() const {
    return parent_ != nullptr ? parent_->toWorld() * toParent() : toParent();
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    stopTree();
    // A node may be removed from its own action or timer, so the Ref is handed on to outlive that
    // call.
    director().keepUntilFrameEnds(leaveParent());
}

Node* Node::childByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag);
    return child == children_.end() ? nullptr : child->get();
}

void Node::setZ(int z) {
    if (parent_ != nullptr) {
        parent_->adopt(shared_from_this(), z);
    } else {
        z_ = z;
    }
}

void Node::enlist(std::vector<Ref<Node>>& nodes) {
    nodes.push_back(shared_from_this());
    actions_.arm();
    timers_.arm();
    for (const auto& child : children_) child->enlist(nodes);
}

void Node::advance(double seconds) {
    actions_.advance(seconds);
    timers_.advance(seconds);
    update(static_cast<float>(seconds));
}

void Node::fillWindow() {
    size_ = windowSize();
    anchor_ = {0.5f, 0.5f};
    isPlacedByCorner_ = true;
}

void Node::adopt(Ref<Node> child, int z) {
    // Leaving first also serves setZ, where the old and the new parent are the same and the node
    // must not be listed twice.
    if (child->parent_ != nullptr) child->leaveParent();
    child->parent_ = this;
    child->z_ = z;
    const auto afterEquals = std::ranges::upper_bound(children_, z, {}, &Node::z);
    children_.insert(afterEquals, std::move(child));
}

Ref<Node> Node::leaveParent() {
    // Taken before the erase, which may drop the last other Ref to this node.
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::stopTree() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->stopTree();
}

}  // namespace engine
