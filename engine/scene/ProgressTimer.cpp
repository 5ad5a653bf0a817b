/*
 * Draws the left part of a picture, cutting source and area alike so that it is cropped rather
 * than squeezed.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/graphics/Renderer.h"

namespace engine {

void ProgressTimer::draw(Renderer& renderer, const Transform& transform) const {
    if (!hasPicture()) return;
    // A width of 200 at 25 percent shows 50.
    const Rect shown{0, 0, size().width * percentage_ / 100, size().height};
    renderer.draw(texture(),
                  {.source = shown, .area = shown, .transform = transform, .tint = kWhite.withAlpha(opacity())});
}

}  // namespace engine
