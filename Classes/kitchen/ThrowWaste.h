#pragma once

#include "kitchen/CarryView.h"

namespace game::kitchen {

/// Two pieces of broken tile go into the bucket, which wobbles when it is tapped.
class ThrowWaste : public CarryView {
public:
    explicit ThrowWaste(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    bool land(const Piece& waste, Vec2 finger) override;

    Sprite* bucketBack_ = nullptr;
    Sprite* bucketFront_ = nullptr;
    ParticleSystem* dust_ = nullptr;
    std::vector<Sprite*> markers_;
};

}  // namespace game::kitchen
