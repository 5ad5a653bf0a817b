#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

/// Three tiles have their flower already. On the fourth, a hint of its colours blinks until it is painted.
class PaintFlower : public StrokeView {
public:
    explicit PaintFlower(LevelLayer& level);
};

}  // namespace game::kitchen
