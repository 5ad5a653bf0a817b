#pragma once

#include "level/View.h"

namespace game::bedroom {

/// The window with its curtains drawn back.
void addOpenWindow(LevelLayer& level);

/// A tap slides each of the two curtains aside.
class OpenCurtains : public View {
public:
    explicit OpenCurtains(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    std::vector<Sprite*> closed_;
};

}  // namespace game::bedroom
