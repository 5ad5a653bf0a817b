#pragma once

#include <vector>

#include "level/View.h"

namespace game {

/// Things that stand about and give a little jump when they are tapped.
class Props {
public:
    /// Whether the input lock after a tap may end early, with one that is pending.
    enum class Lock { Shared, Apart };

    Props() = default;
    explicit Props(Lock lock) : lock_(lock) {}

    /// It comes back to the scale that it has now. Without a sound of its own it makes the level's.
    void add(Sprite* prop, const char* sound = nullptr) { props_.push_back({prop, prop->scale(), sound}); }

    void tap(Vec2 point, LevelLayer& level) const;

private:
    struct Prop {
        Sprite* sprite;
        Vec2 restingScale;
        const char* sound;
    };

    Lock lock_ = Lock::Shared;
    std::vector<Prop> props_;
};

}  // namespace game
