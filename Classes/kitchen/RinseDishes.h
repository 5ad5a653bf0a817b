#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

/// The hand shower washes the foam off the dishes in the sink.
class RinseDishes : public StrokeView {
public:
    explicit RinseDishes(LevelLayer& level);
};

}  // namespace game::kitchen
