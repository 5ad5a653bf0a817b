#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A part of a texture, laid over a rectangle.
struct Quad {
    Rect source;  ///< pixels from the texture's top left
    Rect area;    ///< in the space that `transform` maps from
    Transform transform;
    Color tint = kWhite;  ///< not premultiplied
    Blend blend;
};

/// Draws quads with OpenGL ES 2.0, in one call for each run of the same texture and blend.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// From now on `space` is stretched over the window's pixels.
    void drawToWindow(Size pixels, Size space);
    /// From now on one unit is one pixel of the texture.
    void drawTo(const Ref<Texture>& target);
    /// What can be seen of the current target.
    [[nodiscard]] Rect view() const { return {0, 0, space_.width, space_.height}; }

    void clear(Color color);
    void draw(const Ref<Texture>& texture, Quad quad);
    void fill(const Rect& area, const Transform& transform, Color color);
    /// While set, drawing changes nothing but the target's alpha.
    void setAlphaOnly(bool alphaOnly);

    /// Hands the queued quads to GL.
    void flush();
    /// Flushes and waits until the drawing is done.
    void finish();
    [[nodiscard]] Image readPixels();

    /// Since the renderer was made.
    [[nodiscard]] long drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 source;
        Color tint;
    };

    [[nodiscard]] bool needsMipmaps(const Quad& quad) const;
    void queue(const Quad& quad, Size textureSize);
    void noteDrawnIntoTarget(const Rect& box, Blend blend, bool liesOnTop);

    unsigned program_ = 0;
    bool canMipmap_ = false;
    Ref<Texture> white_;
    Ref<Texture> target_;  // null for the window
    Size pixels_;
    Size space_;

    std::vector<Vertex> batch_;
    Ref<Texture> batchTexture_;
    Blend batchBlend_;
    bool batchUsesMipmaps_ = false;
    long drawCalls_ = 0;
};

}  // namespace engine
