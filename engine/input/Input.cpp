/*
 * Queues what the host reports and hands it out once a frame, in order of arrival. A press is
 * offered to the layers from the topmost down, and those that accept it become its holders. Moves
 * and the release then go to the holders alone, without asking the other layers. Holders are kept
 * weakly, so one that has gone is skipped.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"

namespace engine {
namespace {

// Clamps to the window and turns the y axis over: in a window 480 high, a fraction of 0.25 from
// the top becomes 360 from the bottom.
Touch touchAt(Vec2 fraction) {
    const Size window = windowSize();
    return {
        {std::clamp(fraction.x, 0.0f, 1.0f) * window.width, (1 - std::clamp(fraction.y, 0.0f, 1.0f)) * window.height}};
}

bool isInRunningScene(const Node& node) {
    return node.parent() != nullptr ? isInRunningScene(*node.parent()) : &node == director().runningScene();
}

}  // namespace

// The layers are collected before any is asked, and held by reference, because a handler may
// change the tree. One that was taken out meanwhile is passed over.
template <class Function>
void Input::askLayers(Function ask) {
    if (!isOpen()) return;
    std::vector<Ref<Layer>> layers;
    for (const auto& placed : drawOrder(*director().runningScene(), {}, HiddenNodes::Include)) {
        if (auto layer = std::dynamic_pointer_cast<Layer>(placed.node->shared_from_this())) layers.push_back(layer);
    }
    // The lock is read once for an event, so all layers see the same touches. A scene change ends it at once.
    for (auto layer = layers.rbegin(); layer != layers.rend() && !director().isChangingScene(); ++layer) {
        if (isInRunningScene(**layer) && ask(*layer)) return;
    }
}

// Only neighbouring moves merge. A press or release between two moves keeps both, so the order of
// events holds.
void Input::fingerMoved(Vec2 position) {
    if (!events_.empty() && events_.back().kind == Kind::Move) events_.pop_back();
    events_.push_back({Kind::Move, position});
}

bool Input::isOpen() const {
    return isEnabled_ && director().runningScene() != nullptr && !director().isChangingScene() &&
           !director().isPaused();
}

void Input::dispatch() {
    bool hasMoved = false;
    while (!events_.empty()) {
        const Event event = events_.front();
        // A second move stays queued for the next frame, with all that follows it. Of down, move,
        // up, down, move, the first four go out now.
        if (event.kind == Kind::Move && std::exchange(hasMoved, true)) break;
        events_.pop_front();
        switch (event.kind) {
            case Kind::Down:
                begin(touchAt(event.position));
                break;
            case Kind::Move:
                move(touchAt(event.position));
                break;
            case Kind::Up:
                releaseTouch();
                break;
            case Kind::Key:
                askLayers([&](const Ref<Layer>& layer) {
                    if (layer->listensToKeys()) layer->onKeyReleased(event.key);
                    return false;
                });
                break;
        }
    }
    if (const auto acceleration = std::exchange(acceleration_, std::nullopt)) {
        askLayers([&](const Ref<Layer>& layer) {
            if (layer->listensToAccelerometer()) layer->OnAcceleration(*acceleration);
            return false;
        });
    }
}

void Input::releaseTouch() {
    if (!isOpen()) {
        forgetTouch();
        return;
    }
    // The list is emptied before the calls, so a handler that pushes a scene, which releases the
    // touch again, finds no holders left.
    for (const auto& holder : std::exchange(holders_, {})) {
        const auto layer = holder.lock();
        if (!layer) continue;
        if (director().isChangingScene() || !isInRunningScene(*layer)) {
            layer->onTouchLost();
        } else {
            layer->onTouchesEnded(touch_);
        }
    }
}

void Input::forgetTouch() {
    for (const auto& holder : std::exchange(holders_, {})) {
        if (const auto layer = holder.lock()) layer->onTouchLost();
    }
}

void Input::begin(const Touch& touch) {
    releaseTouch();  // in case the host never told of the last release
    touch_ = touch;
    askLayers([&](const Ref<Layer>& layer) {
        // A layer that accepts without swallowing becomes a holder, and the layers below it are
        // still asked.
        if (layer->touches() == Layer::Touches::Ignore || !layer->onTouchesBegan(touch)) return false;
        holders_.push_back(layer);
        return layer->touches() == Layer::Touches::Swallow;
    });
}

void Input::move(const Touch& touch) {
    // The new position is stored even while input is closed, so a later release reports the latest
    // one.
    if (touch.location == std::exchange(touch_, touch).location || !isOpen()) return;
    // Goes through a copy, as a handler may cause a release that empties the list.
    for (const auto& holder : std::vector(holders_)) {
        const auto layer = holder.lock();
        if (layer && isInRunningScene(*layer) && !director().isChangingScene()) layer->onTouchesMoved(touch);
    }
}

}  // namespace engine
