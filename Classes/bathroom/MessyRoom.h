#pragma once

#include "bathroom/Dog.h"
#include "level/Props.h"

namespace game::bathroom {

/// The whole bathroom with its seventeen things, the footprints and the dirty dog.
class MessyRoom {
public:
    enum class Distance { FromAfar, Closer };

    MessyRoom(LevelLayer& level, Distance distance);

    [[nodiscard]] Sprite* footprints() const { return footprints_; }
    void tap(Vec2 point, LevelLayer& level) const;

private:
    Props props_;
    Sprite* footprints_ = nullptr;
    Dog* dog_ = nullptr;
};

}  // namespace game::bathroom
