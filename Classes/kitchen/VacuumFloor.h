#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

/// The hand vacuum sucks up the dust that mending the wall has left.
class VacuumFloor : public StrokeView {
public:
    explicit VacuumFloor(LevelLayer& level);

private:
    void complete() override;
};

}  // namespace game::kitchen
