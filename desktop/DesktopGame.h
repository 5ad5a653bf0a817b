#pragma once

#include <memory>

#include "desktop/Controls.h"
#include "desktop/DesktopJavaSide.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/Options.h"
#include "engine/audio/MixerAudio.h"
#include "engine/platform/FrameClock.h"
#include "shell/GameApplication.h"

namespace desktop {

/// The game in a window.
class DesktopGame {
public:
    /// Throws std::runtime_error with the reason when there is no display or no GL.
    DesktopGame(const Options& options, const std::filesystem::path& assets);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    /// Launches the game and plays until the window is closed.
    void run();

private:
    void playFrame();
    void handle(const SDL_Event& event);
    void setMinimised(bool minimised);

    // Made first since the window asks it for its surface, and ended first since it holds textures.
    std::unique_ptr<game::GameApplication> application_;
    engine::Window window_;
    DesktopPlatform platform_;
    DesktopJavaSide java_;
    engine::MixerAudio audio_;
    engine::Engine engine_;
    Controls controls_;
    engine::FrameClock clock_;
    bool isMinimised_ = false;
    bool isClosed_ = false;
};

}  // namespace desktop
