#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// Pixels that the renderer can draw from, and into. Parts of it are given in pixels from its top left.
class Texture {
public:
    explicit Texture(const Image& image);
    /// Transparent.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] Rect whole() const { return {0, 0, size_.width, size_.height}; }
    /// Everything outside this part is transparent, and need not be drawn.
    [[nodiscard]] Rect inkedPart() const { return inkedPart_; }
    [[nodiscard]] bool isOpaque() const { return isOpaque_; }

private:
    friend class Renderer;

    void upload(const Color* pixels);
    /// Makes it the one that GL draws from. Its mipmaps are made when they are first needed.
    void bind(bool withMipmaps);

    Size size_;
    Rect inkedPart_;
    bool isOpaque_ = false;
    bool hasMipmaps_ = false;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;  // made when first drawn into
};

}  // namespace engine
