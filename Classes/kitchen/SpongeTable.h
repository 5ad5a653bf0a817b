#pragma once

#include "kitchen/StrokeView.h"
#include "toolkit/TimedActions.h"

namespace game::kitchen {

/// The sponge wipes dust and water away, and the table shines.
class SpongeTable : public StrokeView {
public:
    explicit SpongeTable(LevelLayer& level);

    void touchEnded(Vec2 point) override;

private:
    void onDragged(Vec2 finger) override;
    void complete() override;

    Sprite* water_ = nullptr;
    Sprite* shine_ = nullptr;
    Ref<SoundAction> squelch_;
};

}  // namespace game::kitchen
