#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/graphics/Renderer.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Window.h"
#include "shell/Design.h"

namespace game::test {
namespace {

using engine::kStepSeconds;
using engine::LogLevel;
using engine::seedRandom;
using engine::setLogSink;
using engine::Window;

/// One for the whole process, since GL is slow to start.
void openWindowOnce() {
    // Each run compiles its shaders afresh: the driver's disk cache is shared with every other run, and the thread that
    // writes it is still busy as the process ends, where it trips the leak checker of a sanitizing build.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    // As the program does.
    engine::keepLargeBlocksOutOfTheHeap();
    // Never closed. The pointer must stay in memory, or the leak checker takes the window for lost.
    [[gnu::used]] static const Window* const kWindow = new Window({.size = {1280, 768}, .headless = true});
}

}  // namespace

HeadlessEngine::HeadlessEngine(std::uint32_t seed) {
    openWindowOnce();
    seedRandom(seed);
    setLogSink([this](LogLevel level, const std::string& line) {
        (level == LogLevel::Error ? errors_ : debugLog).push_back(line);
    });
    restartEngine();
    director().setDesignSize(kDesignSize);
}

HeadlessEngine::~HeadlessEngine() {
    engine_.reset();
    setLogSink(nullptr);
    for (const auto& error : errors_) ADD_FAILURE() << "logged: " << error;
}

void HeadlessEngine::restartEngine() {
    engine_.reset();
    sounds.stopAllEffects();
    engine_.emplace(host, sounds);
}

void HeadlessEngine::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        now_ += kStepSeconds;
        if (beforeStep) beforeStep();
        engine_->step();
        if (afterStep) afterStep();
    }
}

void HeadlessEngine::wait(float seconds) {
    step(static_cast<int>(std::lround(seconds / kStepSeconds)));
}

bool HeadlessEngine::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (const double deadline = now_ + seconds; !condition(); step()) {
        if (now_ >= deadline) return false;
    }
    return true;
}

void HeadlessEngine::press(Vec2 point) {
    expectInWindow(point);
    finger_ = point;
    input().fingerDown(windowFraction(point));
    step();
}

void HeadlessEngine::moveFinger(Vec2 point) {
    expectInWindow(point);
    finger_ = point;
    input().fingerMoved(windowFraction(point));
    step();
}

void HeadlessEngine::slideTo(Vec2 point, float stride) {
    const Vec2 from = finger_;
    const int moves = static_cast<int>(std::ceil(distance(from, point) / stride));
    for (int i = 1; i <= moves; ++i) moveFinger(lerp(from, point, static_cast<float>(i) / static_cast<float>(moves)));
}

void HeadlessEngine::release() {
    input().fingerUp();
    step();
}

void HeadlessEngine::tap(Vec2 point) {
    press(point);
    release();
}

void HeadlessEngine::drag(Vec2 from, Vec2 to) {
    press(from);
    slideTo(to);
    release();
}

void HeadlessEngine::pressBack() {
    input().keyReleased(Key::Back);
    step();
}

Image HeadlessEngine::screenshot() {
    draw();
    return renderer().readPixels();
}

void HeadlessEngine::saveScreenshot(const std::filesystem::path& file) {
    EXPECT_TRUE(screenshot().savePng(std::filesystem::absolute(file)));
}

Color HeadlessEngine::pixelAt(Vec2 point) {
    const Image image = screenshot();
    const Vec2 pixel = windowFraction(point) * Vec2{host.frame.width, host.frame.height};
    return image.at(std::clamp(static_cast<int>(pixel.x), 0, image.width - 1),
                    std::clamp(static_cast<int>(pixel.y), 0, image.height - 1));
}

void HeadlessEngine::expectInWindow(Vec2 point) {
    // A child cannot touch the world beyond the window, so what is played here must lie within reach.
    const bool isInside = point.x >= 0 && point.x <= kDesignSize.width && point.y >= 0 && point.y <= kDesignSize.height;
    EXPECT_TRUE(isInside) << "a touch outside the window, at (" << point.x << ", " << point.y << ")";
}

Vec2 HeadlessEngine::windowFraction(Vec2 point) {
    return {point.x / kDesignSize.width, 1 - point.y / kDesignSize.height};
}

}  // namespace game::test
