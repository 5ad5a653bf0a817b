#pragma once

#include <chrono>

namespace engine {

/// Tells a host when to take its fixed steps of game time.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// A machine that falls further behind than this slows the game down in place of skipping through it.
    static constexpr int kMostStepsAtOnce = 5;

    explicit FrameClock(Time now) : nextStep_(now) {}

    /// Whether a step is due, which then counts as taken.
    bool takeStep(Time now);
    /// The time until now does not count: one step is due, and no more.
    void restart(Time now) { nextStep_ = now; }
    [[nodiscard]] Time nextStep() const { return nextStep_; }

private:
    Time nextStep_;
};

}  // namespace engine
