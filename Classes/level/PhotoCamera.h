#pragma once

#include "level/LevelLayer.h"

namespace game {

struct CameraSetup {
    float lock = 1;  ///< of the input, after a photo
    bool showsProgressBar = true;
};

/// The button that photographs the decorated room into the level's album, and then opens the album.
class PhotoCamera {
public:
    PhotoCamera(LevelLayer& level, Vec2 position, const CameraSetup& setup, int z = 0);

    /// Takes a photo if the point is on the button and the button is in sight and ready.
    void tap(Vec2 point);

private:
    [[nodiscard]] Image expose() const;

    LevelLayer& level_;
    CameraSetup setup_;
    Sprite* button_;
};

}  // namespace game
