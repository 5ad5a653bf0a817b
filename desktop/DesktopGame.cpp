/*
 * Opens the game in a desktop window and runs it until the window is closed or the director ends.
 * The constructor takes the data folder's lock; run then launches the application, shows a first
 * frame, warms up the renderer and loops, handling waiting events first and playing a frame when
 * none is left. The steps of a frame come from clock_, which is restarted after long pauses so
 * that lost time is not made up.
 */
#include "desktop/DesktopGame.h"

#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/graphics/Renderer.h"
#include "game/GameRoutes.h"

namespace desktop {
namespace {

constexpr engine::Size kWindowSize{1280, 768};

engine::FrameClock::Time now() {
    return std::chrono::steady_clock::now();
}

// Returns the lock for the caller to hold, or throws when a second copy is or might be at work on
// the folder.
std::unique_ptr<engine::FolderLock> holdAlone(const std::filesystem::path& folder) {
    auto lock = std::make_unique<engine::FolderLock>(folder);
    switch (lock->state()) {
        case engine::FolderLock::State::Held:
            break;
        case engine::FolderLock::State::HeldElsewhere:
            throw AlreadyOpen("Tolvenhurst is already open in another window.");
        case engine::FolderLock::State::Unavailable:
            // Where nothing can be written, nothing of another copy's can be written over: the game plays on and says
            // so as it writes. Where it can, another copy might be playing there unseen.
            if (std::error_code ignored;
                std::filesystem::is_directory(folder, ignored) && access(folder.c_str(), W_OK | X_OK) == 0) {
                throw Refusal(engine::printable(folder.string()) + " cannot be locked (" +
                              std::strerror(lock->error()) +
                              "), so Tolvenhurst cannot tell whether it is open in another window already.");
            }
            engine::logDebug("%s cannot be locked (%s)", engine::printable(folder.string()).c_str(),
                             std::strerror(lock->error()));
            break;
    }
    return lock;
}

}  // namespace

// Members are set up in the order in which the class declares them, whatever the order here.
// dataFolder_ has to come before lock_, application_ before window_, which needs its surface bits,
// and window_ and dataFolder_ before platform_.
DesktopGame::DesktopGame(const Options& options, const std::filesystem::path& assets)
    : dataFolder_(userDataFolder() / "tolvenhurst"),
      lock_(holdAlone(dataFolder_)),
      application_(std::make_unique<game::GameApplication>(game::gameRoutes())),
      window_({.title = "Tolvenhurst",
               .size = kWindowSize,
               .bits = application_->surfaceBits(),
               .fullscreen = options.fullscreen}),
      platform_(window_, assets, dataFolder_),
      java_(userPicturesFolder(), "xdg-open"),
      engine_(platform_, audio_),
      clock_(now()) {}

DesktopGame::~DesktopGame() {
    // The application goes while the engine, window and lock still exist.
    application_.reset();
}

void DesktopGame::run() {
    application_->launch();
    clock_.restart(now());
    // Once the first picture is up, and before anything moves.
    playFrame();
    engine::renderer().warmUp();
    clock_.restart(now());
    while (!isClosed_ && !engine::director().hasEnded()) {
        SDL_Event event;
        // A minimised game blocks here until an event comes, so it neither steps nor draws
        // meanwhile.
        if ((isMinimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) {
            handle(event);
        } else {
            playFrame();
            // Not every driver waits for the display, and some displays are faster than the game.
            std::this_thread::sleep_until(clock_.nextStep());
        }
    }
}

void DesktopGame::playFrame() {
    for (const auto start = now(); clock_.takeStep(start);) {
        engine_.step();
        const bool hasBuiltScene = engine::director().nextScene() != nullptr;
        // The time it took to build the scene would otherwise be due as steps.
        if (hasBuiltScene) clock_.restart(now());
    }
    engine_.draw();
    window_.present();
    java_.watch();
}

void DesktopGame::handle(const SDL_Event& event) {
    controls_.handle(event, window_.size());
    if (event.type == SDL_QUIT) isClosed_ = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:  // all that Wayland tells of a window that is back
            setMinimised(false);
            break;
        default:
            break;
    }
}

void DesktopGame::setMinimised(bool minimised) {
    // A window that comes back may send RESTORED and then FOCUS_GAINED: the second finds
    // isMinimised_ false already and returns, so the application is told once.
    if (std::exchange(isMinimised_, minimised) == minimised) return;
    engine::logDebug(minimised ? "Going to the background" : "Back in the foreground");
    if (minimised) {
        application_->enterBackground();
    } else {
        application_->enterForeground();
        clock_.restart(now());
    }
}

}  // namespace desktop
