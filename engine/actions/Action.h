#pragma once

#include <optional>

#include "engine/Ref.h"

namespace engine {

class Node;

/// Durations are floats and steps are sixtieths: times this close count as equal.
constexpr double kTimeTolerance = 1e-5;

/// One running of a top-level action on a node.
struct ActionRun {
    Node& target;
    /// Set when the action is taken off its node, which one of its own steps may do. Nothing more happens then.
    bool isRemoved = false;
};

/// Something that a node does over time. It can be started again once it has finished.
class Action {
public:
    virtual ~Action() = default;

    virtual void start(ActionRun& run) = 0;
    /// Returns the seconds left over once the action has finished, and nothing while it goes on.
    virtual std::optional<double> advance(ActionRun& run, double seconds) = 0;
};

/// A step of a fixed length. Each running gets one start, a last update at exactly 1, and one stop.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration = 0) : duration_(duration) {}

    [[nodiscard]] float duration() const { return duration_; }

    void start(ActionRun& run) final;
    std::optional<double> advance(ActionRun& run, double seconds) final;

    virtual void onStart(Node& /*target*/) {}
    /// An easing can take the fraction a little outside 0 to 1.
    virtual void onUpdate(Node& /*target*/, float /*fraction*/) {}
    virtual void onStop(Node& /*target*/) {}

private:
    float duration_;
    double elapsed_ = 0;
};

using ActionRef = Ref<Action>;
using StepRef = Ref<TimedAction>;

}  // namespace engine
