#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

/// A bar that shows as much of its picture, from the left edge, as its percentage says.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    [[nodiscard]] float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

    void draw(Renderer& renderer, const Transform& transform) const override;

private:
    float percentage_ = 0;
};

}  // namespace engine
