#pragma once

#include "shell/GameApplication.h"
#include "support/HeadlessEngine.h"
#include "support/SceneSearch.h"

namespace game::test {

/// The real game, headless, just launched: the next frame shows the splash.
class HeadlessGame : public HeadlessEngine {
public:
    explicit HeadlessGame(std::uint32_t seed = 1);

    /// Ends the run and starts another on the same writable folder.
    void relaunch();
    [[nodiscard]] GameApplication& application() { return *application_; }

    /// Steps until a touch would arrive.
    bool waitForInput() {
        return waitUntil([] { return input().isOpen(); });
    }
    /// Steps until the running scene holds a node of that class and takes input. Null if that does not happen.
    template <class T>
    T* waitFor() {
        return waitUntil([] { return find<T>() != nullptr && input().isOpen(); }) ? find<T>() : nullptr;
    }

    /// Taps the middle of the topmost sprite in sight that shows the picture. Fails the test if there is none.
    void tapPicture(const std::string& picture);

    RecordedJava java;

private:
    void launch();

    std::optional<GameApplication> application_;
};

}  // namespace game::test
