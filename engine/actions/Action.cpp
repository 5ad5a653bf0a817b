/*
 * Turns elapsed seconds into fractions for a step of fixed length and hands back the unused rest.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void TimedAction::start(ActionRun& run) {
    elapsed_ = 0;
    onStart(run.target);
}

std::optional<double> TimedAction::advance(ActionRun& run, double seconds) {
    elapsed_ += seconds;
    const double beyondEnd = elapsed_ - static_cast<double>(duration_);
    if (beyondEnd < -kTimeTolerance) {
        onUpdate(run.target, static_cast<float>(elapsed_) / duration_);
        return std::nullopt;
    }
    onUpdate(run.target, 1);
    // The last update may itself have taken the action off its node.
    if (!run.isRemoved) onStop(run.target);
    return std::max(beyondEnd, 0.0);
}

}  // namespace engine
