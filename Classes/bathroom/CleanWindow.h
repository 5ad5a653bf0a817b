#pragma once

#include "level/RubbingView.h"
#include "level/Spray.h"

// The window is cleaned in three passes.
namespace game::bathroom {

class WindowView : public RubbingView {
protected:
    /// Adds the wall and the window.
    explicit WindowView(LevelLayer& level);

    /// The window's opaque view outside, which every pass copies into its canvas.
    [[nodiscard]] Sprite* addPanes(int z) const;
    void onPickedUp(Vec2 finger) override;
};

class SprayWindow : public WindowView {
public:
    explicit SprayWindow(LevelLayer& level);

private:
    void onCleaned() override;

    ParticleSystem* mist_ = nullptr;
};

class SpongeWindow : public WindowView {
public:
    explicit SpongeWindow(LevelLayer& level);

private:
    void onRubbed(bool isOnDirt) override;
    void onLetGo() override;
    void onCleaned() override { froth_->setFrothing(false); }

    std::unique_ptr<Froth> froth_;
};

class PolishWindow : public WindowView {
public:
    explicit PolishWindow(LevelLayer& level);

private:
    void onRubbed(bool isOnDirt) override;
    void onLetGo() override;
};

}  // namespace game::bathroom
