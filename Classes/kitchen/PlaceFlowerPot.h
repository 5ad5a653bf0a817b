#pragma once

#include "kitchen/CarryView.h"
#include "kitchen/Hints.h"
#include "platform_ext/SkeletonAnimation.h"

namespace game::kitchen {

/// The girl holds a flower pot and is sad, until it is taken from her and put on its stand.
class PlaceFlowerPot : public CarryView {
public:
    explicit PlaceFlowerPot(LevelLayer& level);

private:
    /// Keeps her sad animations queued.
    void RandomAnimation();
    /// Gives her back her own pot.
    void ShowFlowerpot();

    void onTaken(const Piece& pot) override;
    bool land(const Piece& pot, Vec2 finger) override;
    void onMissed(const Piece& pot) override;

    Hints hints_;
    SkeletonAnimation* girl_ = nullptr;
};

}  // namespace game::kitchen
