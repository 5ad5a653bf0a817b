#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/actions/ActionList.h"
#include "engine/actions/TimerList.h"

namespace engine {

class Renderer;

/// A thing in the scene tree. Its children are placed from its lower left and follow its transform, but not its
/// opacity. Its actions and timers run while its scene does.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Placement

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    [[nodiscard]] Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    /// The point, as a fraction of the size, that stands at the position and that the node turns and scales about.
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    [[nodiscard]] Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWorld() const;
    [[nodiscard]] Vec2 fromWorld(Vec2 point) const { return toWorld().inverse().apply(point); }
    /// The upright box around the node in its parent's space. Children and visibility play no part.
    [[nodiscard]] Rect boundingBox() const { return toParent().bounds(ownBounds()); }
    /// Whether a point of the parent's space lies in the bounding box.
    [[nodiscard]] bool contains(Vec2 point) const { return boundingBox().contains(point); }
    /// Whether the bounding box meets that of a sibling.
    [[nodiscard]] bool meets(const Node& other) const { return boundingBox().intersects(other.boundingBox()); }

    // Look

    [[nodiscard]] bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    [[nodiscard]] bool isShown() const { return isVisible_ && (parent_ == nullptr || parent_->isShown()); }
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    // Tree

    /// Returns the child, which lives for as long as it stays in the tree.
    template <std::derived_from<Node> T>
    T* addChild(Ref<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    /// Stops the actions and timers of the node and all below it. The node lives until the frame ends.
    void removeFromParent();

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order.
    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return children_; }
    [[nodiscard]] Node* childByTag(int tag) const;
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// The order among its siblings; below 0 it lies under the parent. Setting it puts the node last among its equals.
    [[nodiscard]] int z() const { return z_; }
    void setZ(int z);
    /// Overrides the tree's order within the scene, for this node but not its children.
    [[nodiscard]] float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    // Actions

    void run(ActionRef action, int tag = kNoTag) { actions_.add(*this, std::move(action), tag); }
    void stopAllActions() { actions_.removeAll(); }
    void stopActions(int tag) { actions_.removeTagged(tag); }
    [[nodiscard]] int runningActions() const { return actions_.count(); }
    [[nodiscard]] bool isRunningAction(int tag) const { return actions_.hasTagged(tag); }

    // Timers, keyed by a member function of the node or by a name. Scheduling a pending one keeps its time.

    template <std::derived_from<Node> T>
    void scheduleOnce(void (T::*callback)(), float delay) {
        scheduleOnce(keyOf(callback), delay, bound(callback));
    }
    /// Interval 0 is every frame. The first call comes after one interval unless a delay is given.
    template <std::derived_from<Node> T>
    void schedule(void (T::*callback)(), float interval = 0, std::optional<float> delay = {}) {
        timers_.add(keyOf(callback), delay.value_or(interval), interval, bound(callback));
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*callback)()) {
        unschedule(keyOf(callback));
    }

    void scheduleOnce(std::string name, float delay, std::function<void()> callback) {
        timers_.add(std::move(name), delay, std::nullopt, std::move(callback));
    }
    void schedule(std::string name, float interval, std::function<void()> callback, std::optional<float> delay = {}) {
        timers_.add(std::move(name), delay.value_or(interval), interval, std::move(callback));
    }
    void unschedule(const std::string& name) { timers_.remove(name); }
    void unscheduleAll() { timers_.removeAll(); }

    // For the engine

    /// Lists the node and all below it for the coming frame, parents first.
    virtual void enlist(std::vector<Ref<Node>>& nodes);
    /// Moves the node's own actions and timers on by a frame.
    void advance(double seconds);
    /// Draws the node alone. `transform` leads from its own space to the target's.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) const {}

protected:
    /// Called every frame, after the node's actions and timers.
    virtual void update(float /*seconds*/) {}
    /// What the node covers, in its own space.
    [[nodiscard]] virtual Rect ownBounds() const { return {0, 0, size_.width, size_.height}; }
    /// Makes the node as large as the window, scaling about its centre but placed by its lower left.
    void fillWindow();

private:
    template <class T>
    static std::string keyOf(void (T::*callback)()) {
        return {reinterpret_cast<const char*>(&callback), sizeof callback};
    }
    template <class T>
    std::function<void()> bound(void (T::*callback)()) {
        return [node = static_cast<T*>(this), callback] { (node->*callback)(); };
    }

    void adopt(Ref<Node> child, int z);
    Ref<Node> leaveParent();
    void stopTree();

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint8_t opacity_ = 255;
    bool isVisible_ = true;
    bool isPlacedByCorner_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    ActionList actions_;
    TimerList timers_;
};

}  // namespace engine
