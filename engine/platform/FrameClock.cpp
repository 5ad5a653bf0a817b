/*
 * Grants one fixed step per call and forgives delay beyond a limit.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

bool FrameClock::takeStep(Time now) {
    constexpr auto kStep = std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(kStepSeconds));
    if (now < nextStep_) return false;
    // Ten steps behind, the due time jumps to four steps before now, which leaves five to take.
    nextStep_ = std::max(nextStep_, now - (kMostStepsAtOnce - 1) * kStep) + kStep;
    return true;
}

}  // namespace engine
