#pragma once

#include <vector>

#include "engine/graphics/PlacedQuad.h"

namespace engine {

/// Draws quads with OpenGL ES 2.0, in one call for each run of the same texture and blend.
/// They wait until the next flush, so that what a later one hides is never drawn.
class Renderer {
public:
    /// Throws when the driver refuses the shaders.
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
    void draw(const Ref<Texture>& texture, const Quad& quad);
    void fill(const Rect& area, const Transform& transform, Color color);
    /// While set, drawing changes nothing but the target's alpha.
    void setAlphaOnly(bool alphaOnly);

    /// Hands the queued quads to GL.
    void flush();
    /// Flushes and waits until the drawing is done.
    void finish();
    [[nodiscard]] Image readPixels();

    /// Has the driver make ready, once, what it is slow to make on first use, so that no scene's frame waits for it.
    void warmUp();

    /// Since the renderer was made.
    [[nodiscard]] long drawCalls() const { return drawCalls_; }

private:
    [[nodiscard]] Rect allPixels() const { return {0, 0, pixels_.width, pixels_.height}; }
    void drawBatch(const PlacedQuad::Material& material);

    unsigned program_ = 0;
    bool canMipmap_ = false;
    Ref<Texture> white_;
    Ref<Texture> target_;  // null for the window
    Size pixels_;
    Size space_;

    std::vector<PlacedQuad> queue_;
    std::vector<PlacedQuad::Vertex> batch_;
    long drawCalls_ = 0;
};

}  // namespace engine
