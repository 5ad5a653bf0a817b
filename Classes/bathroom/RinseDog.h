/*
 * Declares the rinsing view, which keeps the props to pass touches to them.
 */
#pragma once

#include "level/Props.h"
#include "level/RubbingView.h"

namespace game::bathroom {

class RinseDog : public RubbingView {
public:
    explicit RinseDog(LevelLayer& level);

    void touchBegan(Vec2 point) override;

private:
    Props props_;
};

}  // namespace game::bathroom
