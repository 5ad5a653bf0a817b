#pragma once

#include <functional>

#include "support/RecordedAudio.h"
#include "support/TestHost.h"

namespace game::test {

/// The real engine and renderer without a display, on a stepped clock and seeded random numbers, with a scripted
/// finger. An error in the log that the test does not take fails the test.
class HeadlessEngine {
public:
    explicit HeadlessEngine(std::uint32_t seed = 1);
    virtual ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // Time

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds. Returns false if it does not within the time.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 20);
    [[nodiscard]] double now() const { return now_; }

    /// Runs a new scene that holds the node, from this frame on.
    template <class T>
    T* show(Ref<T> node) {
        director().replaceScene(Scene::holding(node));
        step();
        return node.get();
    }

    // The finger, in the window's design space. Each event takes a frame.

    void press(Vec2 point);
    void moveFinger(Vec2 point);
    /// Moves in a straight line, so far in each frame.
    void slideTo(Vec2 point, float stride = 20);
    void release();
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void pressBack();
    [[nodiscard]] Vec2 finger() const { return finger_; }

    // What can be seen and heard

    void draw() { engine_->draw(); }
    Image screenshot();
    void saveScreenshot(const std::filesystem::path& file);
    /// The colour at a point of the design space.
    Color pixelAt(Vec2 point);
    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    TestPlatform host;
    RecordedAudio sounds{now_};
    std::vector<std::string> debugLog;
    /// Called before and after every frame.
    std::function<void()> beforeStep;
    std::function<void()> afterStep;

protected:
    /// As after the end of the process: only the writable folder stays.
    void restartEngine();

private:
    [[nodiscard]] static Vec2 windowFraction(Vec2 point);
    static void expectInWindow(Vec2 point);

    double now_ = 0;
    Vec2 finger_;
    std::vector<std::string> errors_;
    std::optional<Engine> engine_;
};

}  // namespace game::test
