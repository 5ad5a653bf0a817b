#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// A round picture that stays round in the wide window, whether its layer is narrowed or not. Only the drawing is
/// squeezed: its box is that of any sprite.
class RoundSprite : public Sprite {
public:
    using Sprite::Sprite;

    void draw(Renderer& renderer, const Transform& transform) const override;
};

}  // namespace game
