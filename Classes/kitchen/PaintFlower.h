#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

/// Three tiles have their flower already. The fourth blinks until it is painted.
class PaintFlower : public StrokeView {
public:
    explicit PaintFlower(LevelLayer& level);
};

}  // namespace game::kitchen
