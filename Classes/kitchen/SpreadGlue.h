#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

/// The glue gun follows a dotted track over the bare bricks.
class SpreadGlue : public StrokeView {
public:
    explicit SpreadGlue(LevelLayer& level);
};

}  // namespace game::kitchen
