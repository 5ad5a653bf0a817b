#pragma once

#include "kitchen/StrokeView.h"
#include "toolkit/TimedActions.h"

// The table is cleaned in two passes.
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

/// The sponge wipes dust and water away, and the table shines.
class SpongeTable : public StrokeView {
public:
    explicit SpongeTable(LevelLayer& level);

private:
    void onDragged(Vec2 finger) override;
    void onLetGo() override;
    void complete() override;

    Sprite* water_ = nullptr;
    Sprite* shine_ = nullptr;
    Ref<SoundAction> squelch_;
};

}  // namespace game::kitchen
