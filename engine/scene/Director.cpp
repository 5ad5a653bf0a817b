/*
 * Scene changes only edit the stack. The next step compares its top with the running scene and
 * swaps them before any node advances, so the running scene stays in place for the rest of the
 * frame in which a change was asked for.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Transition.h"

namespace engine {

void Director::replaceScene(Ref<Scene> scene) {
    if (!stack_.empty()) stack_.pop_back();
    stack_.push_back(std::move(scene));
}

void Director::pushScene(Ref<Scene> scene) {
    // Must come before the push: once a change is pending, input is closed and the layers would be
    // told that the touch was lost, not ended.
    input().releaseTouch();
    stack_.push_back(std::move(scene));
}

void Director::popScene() {
    if (!stack_.empty()) stack_.pop_back();
    hasEnded_ = stack_.empty();
}

void Director::discardCoveredScenes() {
    if (stack_.size() > 1) stack_.erase(stack_.begin(), stack_.end() - 1);
}

Scene* Director::nextScene() const {
    return stack_.empty() || stack_.back() == running_ ? nullptr : stack_.back().get();
}

bool Director::isChangingScene() const {
    return hasEnded_ || nextScene() != nullptr || dynamic_cast<Transition*>(running_.get()) != nullptr;
}

void Director::step() {
    if (nextScene() != nullptr) swapInNextScene();
    if (!running_) return;
    // The list holds references, so a node that another one removes during the step stays alive
    // until the loop is over.
    std::vector<Ref<Node>> nodes;
    running_->enlist(nodes);
    for (const auto& node : nodes) node->advance(kStepSeconds);
}

void Director::draw(Renderer& renderer) const {
    renderer.clear(kBlack);
    if (running_) running_->render(renderer, {});
}

void Director::swapInNextScene() {
    input().forgetTouch();
    // The old scene is held here through its exit, and the new one receives it on entering. It is
    // null for the first scene.
    const auto previous = std::exchange(running_, stack_.back());
    if (previous) previous->onExit();
    running_->onEnter(previous);
}

}  // namespace engine
