#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

/// The stack of scenes. The top one runs and is drawn; a change shows from the next frame on.
class Director {
public:
    /// Replaces the top scene, or runs the first one.
    void replaceScene(Ref<Scene> scene);
    /// Covers the running scene, which waits. A finger that is down is lifted from it first.
    void pushScene(Ref<Scene> scene);
    /// Taking off the last scene ends the game.
    void popScene();
    /// Drops the scenes that wait under the top one.
    void discardCoveredScenes();

    [[nodiscard]] Scene* runningScene() const { return running_.get(); }
    /// The scene that takes over in the next frame, if there is one.
    [[nodiscard]] Scene* nextScene() const;
    /// Whether a change is pending or a transition runs.
    [[nodiscard]] bool isChangingScene() const;
    [[nodiscard]] bool hasEnded() const { return hasEnded_; }

    /// The space that scenes are laid out in, stretched over the window along each axis.
    [[nodiscard]] std::optional<Size> designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// While paused, no timer or action runs and no input is dispatched.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    [[nodiscard]] bool isPaused() const { return isPaused_; }

    // For the engine

    void step();
    void draw(Renderer& renderer) const;
    void keepUntilFrameEnds(Ref<Node> node) { kept_.push_back(std::move(node)); }
    void endFrame() { kept_.clear(); }

private:
    void swapInNextScene();

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    std::vector<Ref<Node>> kept_;
    std::optional<Size> designSize_;
    bool isPaused_ = false;
    bool hasEnded_ = false;
};

}  // namespace engine
