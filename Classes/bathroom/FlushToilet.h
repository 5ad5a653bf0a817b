#pragma once

#include "level/View.h"

namespace game::bathroom {

/// One tap on the water in the bowl swirls it away.
class FlushToilet : public View {
public:
    explicit FlushToilet(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    Sprite* water_ = nullptr;
    Sprite* arrow_ = nullptr;
    Vec2 waterScale_;
};

}  // namespace game::bathroom
