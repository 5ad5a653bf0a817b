/*
 * Shows a part of a texture as a node, with tint, blend and mirroring. Each new picture or texture
 * goes through setPart, which gives the node the size of that part.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(const std::string& file) : Sprite() {
    setPicture(file);
}

// When the file did not load, the part is ignored and the sprite keeps no size.
Sprite::Sprite(const std::string& file, const Rect& part) : Sprite(file) {
    if (hasPicture()) setPart(part);
}

Sprite::Sprite(Ref<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setPicture(const std::string& file) {
    if (auto texture = textures().load(file)) {
        setTexture(std::move(texture));
        // Set after setTexture, which clears the name.
        file_ = file;
    }
}

void Sprite::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    file_.clear();
    setPart(texture_ ? texture_->whole() : Rect{});
}

void Sprite::setPart(const Rect& part) {
    part_ = part;
    setSize({part.width, part.height});
}

void Sprite::draw(Renderer& renderer, const Transform& transform) const {
    if (!texture_) return;
    // The area lies around the origin, so it is mirrored about its own middle before it moves to
    // the centre: at width 40 and flip -1, the left edge goes from -20 to 40.
    renderer.draw(texture_, {.source = part_,
                             .area = Rect::around({}, size()),
                             .transform = transform * Transform{{flip_.x, 0}, {0, flip_.y}, size().centre()},
                             .tint = color_.withAlpha(opacity()),
                             .blend = blend_});
}

}  // namespace engine
