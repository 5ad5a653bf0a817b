#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/Color.h"

namespace engine {

/// A part of a texture, laid over a rectangle.
struct Quad {
    Rect source;  ///< pixels from the texture's top left
    Rect area;    ///< in the space that `transform` maps from
    Transform transform;
    Color tint = kWhite;  ///< not premultiplied
    Blend blend;
};

}  // namespace engine
