#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that nodes can be drawn into. It starts transparent and is centred on its position.
class RenderTexture : public Sprite {
public:
    /// Cut to whole pixels.
    explicit RenderTexture(Size size);

    void clear(Color color = kTransparent);
    /// Draws a node, with its children, where its own transform puts it now. One unit is one pixel.
    void paint(Node& node);
    /// The same, leaving the colour channels as they are.
    void paintAlpha(Node& node);

    [[nodiscard]] Image toImage() const;
};

}  // namespace engine
