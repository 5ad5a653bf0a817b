#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

enum class Ease { Linear, SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut, BounceIn, BounceOut, BounceInOut };

/// The curve at a fraction from 0 to 1. The back curves overshoot.
float applyEase(Ease ease, float fraction);

namespace act {

StepRef eased(Ease ease, StepRef step);
/// Several steps in a row under one curve.
StepRef eased(Ease ease, std::vector<StepRef> steps);

}  // namespace act
}  // namespace engine
