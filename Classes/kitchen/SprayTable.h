#pragma once

#include "kitchen/StrokeView.h"

namespace game::kitchen {

/// The spray wets the dusty table. It puffs by itself, whether it is held or not.
class SprayTable : public StrokeView {
public:
    explicit SprayTable(LevelLayer& level);

    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;

private:
    /// One puff from the nozzle.
    void SparyParticle();
    void onPickedUp(Vec2 finger) override;
    void complete() override;
};

}  // namespace game::kitchen
