/*
 * Paints nodes into a texture that is also the sprite's own picture, and reads it back. Each
 * operation points the shared renderer at this texture first and leaves it as the target.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/DrawOrder.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : Sprite(make<Texture>(static_cast<int>(size.width), static_cast<int>(size.height))) {}

void RenderTexture::clear(Color color) {
    renderer().drawTo(texture());
    renderer().clear(color);
}

void RenderTexture::paint(Node& node) {
    renderer().drawTo(texture());
    // With no outer transform, only the node's own placement counts, not that of its ancestors.
    drawTree(node, {}, renderer());
}

void RenderTexture::paintAlpha(Node& node) {
    renderer().setAlphaOnly(true);
    paint(node);
    renderer().setAlphaOnly(false);
}

Image RenderTexture::toImage() const {
    renderer().drawTo(texture());
    return renderer().readPixels();
}

}  // namespace engine
