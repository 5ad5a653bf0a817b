#pragma once

#include "platform_ext/Prelude.h"

namespace game {

constexpr int albumLayerTag = 999;
constexpr int albumLayerZ = 800000;

/// What the album needs of the level that it lies over, which is its parent node.
class PhotoLevel {
public:
    virtual ~PhotoLevel() = default;

    /// Opens the album, in place of one that is open.
    virtual void Save_Navigate() = 0;
    /// Brings back the camera and the progress layer's buttons.
    virtual void onAlbumClosed() = 0;
};

}  // namespace game
