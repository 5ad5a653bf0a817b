#pragma once

#include "bathroom/Dog.h"
#include "level/BubbleField.h"
#include "level/View.h"

namespace game::bathroom {

/// The clean dog among hearts that cannot be popped. It counts as a step, and ends by itself.
class PraiseTheDog : public View {
public:
    explicit PraiseTheDog(LevelLayer& level);

    void touchBegan(Vec2 point) override { dog_->tap(point); }

private:
    Dog* dog_ = nullptr;
    BubbleField hearts_;
};

}  // namespace game::bathroom
