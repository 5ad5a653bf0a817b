/*
 * Declares the window's three views; the first two leave all handling of touches to their base
 * classes, while the last adjusts when its tool sounds.
 */
#pragma once

#include "level/GlassCleaning.h"

// The window is cleaned in three passes.
namespace game::bathroom {

class SprayWindow : public SprayingView {
public:
    explicit SprayWindow(LevelLayer& level);
};

class SpongeWindow : public SpongingView {
public:
    explicit SpongeWindow(LevelLayer& level);
};

class PolishWindow : public RubbingView {
public:
    explicit PolishWindow(LevelLayer& level);

private:
    void onRubbed(bool isOnDirt) override;
    void onLetGo() override;
};

}  // namespace game::bathroom
