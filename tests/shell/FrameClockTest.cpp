/*
 * Feeds a FrameClock invented times and counts the steps it hands out, so nothing here waits or
 * depends on the machine's speed.
 */
#include <gtest/gtest.h>

#include "engine/platform/FrameClock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr FrameClock::Time kStart{1h};

int stepsDue(FrameClock& clock, std::chrono::microseconds sinceStart) {
    int steps = 0;
    while (clock.takeStep(kStart + sinceStart)) ++steps;
    return steps;
}

TEST(FrameClock, GivesSixtyStepsASecondAtAnyFrameRate) {
    for (const auto frame : {1000us, 6944us, 16683us, 50000us}) {
        FrameClock clock(kStart);
        int steps = 0;
        for (auto now = 0us; now < 10s; now += frame) steps += stepsDue(clock, now);
        // The first step is due at the start itself, so those at 0/60 to 599/60 of a second make
        // 600.
        EXPECT_EQ(steps + stepsDue(clock, 9999ms), 600) << frame.count();
    }
}

TEST(FrameClock, CatchesUpOnlyALittleOfAStall) {
    FrameClock clock(kStart);
    EXPECT_EQ(stepsDue(clock, 3s), FrameClock::kMostStepsAtOnce);
    // After the stall the next step is a sixtieth, 16.67ms, past 3s.
    EXPECT_EQ(stepsDue(clock, 3016ms), 0);
    EXPECT_EQ(stepsDue(clock, 3017ms), 1);
}

TEST(FrameClock, DoesNotCountTheTimeBeforeARestart) {
    FrameClock clock(kStart);
    clock.restart(kStart + 3s);
    EXPECT_EQ(stepsDue(clock, 3001ms), 1);
    EXPECT_GT(clock.nextStep(), kStart + 3016ms);
}

}  // namespace
}  // namespace engine
