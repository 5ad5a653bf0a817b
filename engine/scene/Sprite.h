#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and as large as its pixels. One that did not load is empty and has no size.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& file);
    /// `part` is in pixels from the picture's top left.
    Sprite(const std::string& file, const Rect& part);
    explicit Sprite(Ref<Texture> texture);

    /// Shows another picture, whole, and takes its size. One that does not load changes nothing.
    void setPicture(const std::string& file);
    void setTexture(Ref<Texture> texture);
    void setPart(const Rect& part);

    [[nodiscard]] bool hasPicture() const { return texture_ != nullptr; }
    /// The file that it shows.
    [[nodiscard]] const std::string& picture() const { return file_; }

    /// Mirrors the picture within its box. The children stay as they are.
    void setFlippedX(bool flipped) { flip_.x = flipped ? -1 : 1; }
    void setFlippedY(bool flipped) { flip_.y = flipped ? -1 : 1; }
    void setColor(Color color) { color_ = color; }
    void setBlend(Blend blend) { blend_ = blend; }
    [[nodiscard]] Blend blend() const { return blend_; }

    void draw(Renderer& renderer, const Transform& transform) const override;

protected:
    [[nodiscard]] const Ref<Texture>& texture() const { return texture_; }

private:
    std::string file_;
    Ref<Texture> texture_;
    Rect part_;
    Vec2 flip_{1, 1};
    Color color_;
    Blend blend_;
};

}  // namespace engine
