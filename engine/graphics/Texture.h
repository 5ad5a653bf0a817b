#pragma once

#include "engine/Geometry.h"
#include "engine/graphics/InkMap.h"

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
    [[nodiscard]] const InkMap& ink() const { return ink_; }

private:
    friend class Renderer;

    void upload(const Color* pixels);
    /// Makes it the one that GL draws from. Its mipmaps are made when they are first needed.
    void bind(bool withMipmaps);

    Size size_;
    InkMap ink_;
    bool hasMipmaps_ = false;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;  // made when first drawn into
};

}  // namespace engine
