#pragma once

#include <vector>

#include "level/View.h"

namespace game::bathroom {

/// Things that stand about and give a little jump when they are tapped.
class Props {
public:
    void add(Sprite* prop) { props_.push_back({prop, prop->scale()}); }

    void tap(Vec2 point, LevelLayer& level) const;

private:
    struct Prop {
        Sprite* sprite;
        Vec2 restingScale;
    };

    std::vector<Prop> props_;
};

}  // namespace game::bathroom
