/*
 * Squeezes a sprite's drawing about its middle, by as much as its layer has not yet been narrowed.
 */
#include "level/RoundSprite.h"

#include "shell/Design.h"

namespace game {

void RoundSprite::draw(Renderer& renderer, const Transform& transform) const {
    const float width = transform.xAxis.length();
    if (width == 0) return;
    const float squeeze = isIphone5 ? kWideLayerScale * transform.yAxis.length() / width : 1;
    // Scaling starts from the left edge, so half the lost width is added there: 100 wide at 0.8
    // moves by 10 and covers 10 to 90.
    const Vec2 recentring{size().centre().x * (1 - squeeze), 0};
    Sprite::draw(renderer, transform * Transform::placing(recentring, 0, {squeeze, 1}));
}

}  // namespace game
