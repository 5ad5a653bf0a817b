#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

class VacuumFloor : public StrokeView {
public:
    explicit VacuumFloor(LevelLayer& level);

private:
    void complete() override;
};

}  // namespace game::kitchen
