#pragma once

#include <memory>
#include <stdexcept>

#include "desktop/Controls.h"
#include "desktop/DesktopJavaSide.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/Options.h"
#include "engine/audio/MixerAudio.h"
#include "engine/platform/FrameClock.h"
#include "engine/storage/Files.h"
#include "shell/GameApplication.h"

namespace desktop {

/// Why the game does not start, told in a message box as well: the player who started it from the desktop sees no
/// terminal.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another copy of the game plays on the same folder of the user's.
class AlreadyOpen : public Refusal {
public:
    using Refusal::Refusal;
};

/// The game in a window.
class DesktopGame {
public:
    /// Throws std::runtime_error with the reason when there is no display or no GL. Before it opens a window or writes
    /// anything, throws AlreadyOpen when another copy plays on the same data, and Refusal when it could write there
    /// but cannot lock it, so that it cannot tell.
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

    // One copy of the game to a folder, for as long as it runs: two would each write their own photos and settings
    // over the other's.
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::FolderLock> lock_;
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
