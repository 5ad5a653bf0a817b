/*
 * Bends the progress of steps along a curve. applyEase maps a fraction to its eased value, and
 * Eased plays a row of steps as if they were one, turning the eased value into a time within the
 * whole row. It calls the start, update and stop hooks of its steps directly, so their own clocks
 * are not used.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numeric>

#include "engine/Geometry.h"

namespace engine {
namespace {

float sineIn(float t) {
    return 1 - std::cos(radians(90 * t));
}

/// Pulls back by a tenth before it sets off.
float backIn(float t) {
    constexpr float kPull = 1.70158f;
    return t * t * (t + kPull * (t - 1));
}

/// A fall and three rebounds, each half as long and a quarter as high as the one before.
float bounceOut(float t) {
    // In these units the fall lasts 1 and the rebounds 1, 0.5 and 0.25, which makes 2.75.
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    const float halfWidth = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    // The rebounds peak at times 1.5, 2.25 and 2.625. At t = 0.6 the time is 1.65, 0.15 past the
    // first peak, which gives 1 - 0.25 + 0.0225 = 0.7725.
    const float fromPeak = time - (3 - 3 * halfWidth);
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

// Plays the curve backwards and upside down, so a slow start becomes a slow end.
float mirrored(float (*curveIn)(float), float t) {
    return 1 - curveIn(1 - t);
}

// Each half is the curve at half size, and the two meet at 0.5.
float bothEnds(float (*curveIn)(float), float t) {
    return t < 0.5f ? curveIn(2 * t) / 2 : 1 - curveIn(2 - 2 * t) / 2;
}

float totalDuration(const std::vector<StepRef>& steps) {
    return std::accumulate(steps.begin(), steps.end(), 0.0f,
                           [](float sum, const StepRef& step) { return sum + step->duration(); });
}

class Eased final : public TimedAction {
public:
    // The base is initialised first, so the durations are added up before the steps are moved
    // away.
    Eased(Ease ease, std::vector<StepRef> steps)
        : TimedAction(totalDuration(steps)), ease_(ease), steps_(std::move(steps)) {}

    void onStart(Node& target) override {
        current_ = 0;
        currentBegins_ = 0;
        // There must be at least one step.
        steps_.front()->onStart(target);
    }

    void onUpdate(Node& target, float fraction) override {
        const float time = applyEase(ease_, fraction) * duration();
        // At fraction 1 every step still waiting is started, taken to its end and stopped in
        // order, however far the curve had got.
        while (current_ + 1 < steps_.size() && (fraction == 1 || isPastStep(time))) {
            step().onUpdate(target, 1);
            step().onStop(target);
            currentBegins_ += step().duration();
            ++current_;
            step().onStart(target);
        }
        step().onUpdate(target, fraction == 1 ? 1 : (time - currentBegins_) / step().duration());
    }

    // The steps before the current one were stopped in onUpdate.
    void onStop(Node& target) override { step().onStop(target); }

private:
    TimedAction& step() { return *steps_[current_]; }

    /// A curve that overshoots does so within the first and the last step that take time, never in an instant one.
    bool isPastStep(float time) {
        // With steps of 1, 2 and 0 seconds, the second ends at 3, the full length, so it stays
        // current until fraction 1 and the instant step is not divided by its zero duration.
        const float stepEnds = currentBegins_ + step().duration();
        return stepEnds < duration() && (time >= stepEnds || step().duration() == 0);
    }

    Ease ease_;
    std::vector<StepRef> steps_;
    std::size_t current_ = 0;
    float currentBegins_ = 0;
};

}  // namespace

float applyEase(Ease ease, float fraction) {
    // The ends come back untouched, which keeps them exact for callers that compare with 1.
    if (fraction <= 0 || fraction >= 1) return fraction;
    switch (ease) {
        case Ease::Linear:
            return fraction;
        case Ease::SineIn:
            return sineIn(fraction);
        case Ease::SineOut:
            return mirrored(sineIn, fraction);
        case Ease::SineInOut:
            return bothEnds(sineIn, fraction);
        case Ease::BackIn:
            return backIn(fraction);
        case Ease::BackOut:
            return mirrored(backIn, fraction);
        case Ease::BackInOut:
            return bothEnds(backIn, fraction);
        case Ease::BounceIn:
            return bounceIn(fraction);
        case Ease::BounceOut:
            return bounceOut(fraction);
        case Ease::BounceInOut:
            return bothEnds(bounceIn, fraction);
    }
    return fraction;
}

StepRef act::eased(Ease ease, StepRef step) {
    return eased(ease, std::vector{std::move(step)});
}

StepRef act::eased(Ease ease, std::vector<StepRef> steps) {
    return make<Eased>(ease, std::move(steps));
}

}  // namespace engine
