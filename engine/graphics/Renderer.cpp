/*
 * Queues quads and draws them with one GL program, in as few pixels and draw calls as it can. draw
 * only places a quad and updates the target's ink map; the GL drawing waits for flush, which
 * removes hidden tiles, groups neighbours of equal material and passes each group to drawBatch.
 * Whatever changes the target, the colour mask or the pixels outside the queue, or reads them,
 * must flush first, since queued quads belong to the state in which they were queued.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/graphics/GlProgram.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 source;
attribute vec4 tint;
varying vec2 v_source;
varying vec4 v_tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    v_source = source;
    v_tint = tint;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 v_source;
varying vec4 v_tint;
void main() {
    // The bias keeps pictures that are drawn from mipmaps crisp.
    gl_FragColor = texture2D(picture, v_source, -0.5) * v_tint;
})";

enum Attribute : GLuint { kPosition, kSource, kTint };  // the locations of the attributes, in the order of their names

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

/// Plain ES 2.0 has them only for sizes that are powers of two.
bool hasMipmapsOfAnySize() {
    // The string is null when GL cannot answer, which counts as no support.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

}  // namespace

// Needs a current GL context, as the shaders are compiled here. The program and the attribute
// arrays are set once, and drawBatch relies on them staying in use.
Renderer::Renderer()
    : program_(makeProgram(
          {.vertex = kVertexShader, .fragment = kFragmentShader, .attributes = {"position", "source", "tint"}})),
      canMipmap_(hasMipmapsOfAnySize()),
      white_(make<Texture>(Image(1, 1, kWhite))) {
    glUseProgram(program_);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kSource, kTint}) glEnableVertexAttribArray(attribute);
}

void Renderer::warmUp() {
    if (!canMipmap_) return;
    // A software driver compiles a program of its own to make the mipmaps of each kind of size, as the sides are
    // powers of two or not: 50 to 75 ms apiece, which would otherwise fall in the first frames of the menus.
    for (const auto& [width, height] : {std::pair{5, 5}, {8, 5}, {5, 8}, {8, 8}}) {
        make<Texture>(Image(width, height, kTransparent))->bind(true);
    }
    // Waits until the driver has done the work, so that its cost falls here and not in a later
    // frame.
    glFinish();
}

Renderer::~Renderer() {
    glDeleteProgram(program_);
}

// `pixels` is the size of the framebuffer, `space` the size of the coordinates that callers draw
// in; draw scales from one to the other.
void Renderer::drawToWindow(Size pixels, Size space) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target_ = nullptr;
    pixels_ = pixels;
    space_ = space;
    glViewport(0, 0, static_cast<GLsizei>(pixels_.width), static_cast<GLsizei>(pixels_.height));
}

// Staying on the same target keeps the queue, so its quads can still share a batch. A texture gets
// its framebuffer the first time it is drawn into.
void Renderer::drawTo(const Ref<Texture>& target) {
    if (target == target_) return;
    flush();
    if (target->framebuffer_ == 0) glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name_, 0);
    target_ = target;
    // On a texture, one unit of space is one pixel.
    pixels_ = space_ = target->size();
    glViewport(0, 0, static_cast<GLsizei>(pixels_.width), static_cast<GLsizei>(pixels_.height));
}

void Renderer::clear(Color color) {
    flush();
    // The target holds premultiplied colours, so any colour with alpha 0 becomes kTransparent here
    // and leaves the ink map empty.
    const Color fill = color.premultiplied();
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(fill.red), unit(fill.green), unit(fill.blue), unit(fill.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
    if (target_) {
        const Ink ink = fill.alpha == 255 ? Ink::Solid : Ink::Some;
        target_->ink_ = InkMap(allPixels(), fill == kTransparent ? Ink::None : ink);
        // Mipmaps made from the old pixels no longer match.
        target_->hasMipmaps_ = false;
    }
}

void Renderer::draw(const Ref<Texture>& texture, const Quad& quad) {
    if (quad.source.isEmpty() || !quad.transform.bounds(quad.area).intersects(view())) return;
    // Space counts up from the bottom, pixels down from the top. With a space of 640 by 360 on
    // 1280 by 720 pixels, (0, 0) goes to (0, 720) and (320, 90) to (640, 540).
    const Transform toPixels{
        {pixels_.width / space_.width, 0}, {0, -pixels_.height / space_.height}, {0, pixels_.height}};
    PlacedQuad& placed = queue_.emplace_back(texture, quad, toPixels, allPixels(), canMipmap_);
    if (target_) {
        // The ink map is brought up to date at once, ahead of the pixels, which follow at the next
        // flush. Changing the target flushes, so the texture has caught up before it is drawn
        // elsewhere.
        placed.drawInto(target_->ink_);
        target_->hasMipmaps_ = false;
    }
}

// Stretches a single white pixel over the area; the tint gives it its colour.
void Renderer::fill(const Rect& area, const Transform& transform, Color color) {
    draw(white_, {.source = white_->whole(), .area = area, .transform = transform, .tint = color});
}

void Renderer::setAlphaOnly(bool alphaOnly) {
    // The mask applies when GL draws, so quads queued earlier must go out under the old one.
    flush();
    const GLboolean colour = alphaOnly ? GL_FALSE : GL_TRUE;
    glColorMask(colour, colour, colour, GL_TRUE);
}

void Renderer::flush() {
    if (queue_.empty()) return;
    InkMap cover(allPixels(), Ink::None);
    // From the last quad to the first, so that `cover` holds just what is drawn on top of the quad
    // at hand.
    std::for_each(queue_.rbegin(), queue_.rend(), [&](PlacedQuad& quad) { quad.slideUnder(cover); });
    std::erase_if(queue_, [](const PlacedQuad& quad) { return !quad.isSeen(); });

    // Joins only neighbours, to keep the drawing order: materials A, A, B, A take three batches.
    // The inner loop moves on at least once, as the first quad matches its own material.
    for (auto quad = queue_.begin(); quad != queue_.end();) {
        const PlacedQuad::Material material = quad->material();
        for (; quad != queue_.end() && quad->material() == material; ++quad) quad->appendTriangles(batch_);
        drawBatch(material);
    }
    queue_.clear();
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::readPixels() {
    flush();
    Image image(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first. For a texture that is already the picture's top row, as it
    // is drawn upside down; the window's rows must be swapped. With 5 rows, 0 and 4 and then 1 and
    // 3 change places, and row 2 stays.
    if (!target_) {
        const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width; };
        for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    return image;
}

void Renderer::drawBatch(const PlacedQuad::Material& material) {
    if (batch_.empty()) return;
    // A texture is drawn into upside down, so that its rows run from the top as a picture's do.
    const float up = target_ ? -1 : 1;
    // Pixels to GL's range of -1 to 1. On a window of 200 by 100, (0, 0) goes to (-1, 1) and (200,
    // 100) to (1, -1); on a texture the signs of y are reversed.
    const Transform toClip{{2 / pixels_.width, 0}, {0, -up * 2 / pixels_.height}, {-1, up}};
    const Size textureSize = material.texture->size();
    for (PlacedQuad::Vertex& vertex : batch_) {
        vertex.position = toClip.apply(vertex.position);
        // The shader samples in fractions of the texture, not in pixels.
        vertex.source = {vertex.source.x / textureSize.width, vertex.source.y / textureSize.height};
    }

    // One and Zero amount to writing the source unchanged, so blending can be off.
    if (material.blend == kReplace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(glFactor(material.blend.source), glFactor(material.blend.destination));
    }
    material.texture->bind(material.usesMipmaps);
    constexpr GLsizei kStride = sizeof(PlacedQuad::Vertex);
    // The pointers lead straight into batch_, which must not change until glDrawArrays has read
    // it.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &batch_.front().position);
    glVertexAttribPointer(kSource, 2, GL_FLOAT, GL_FALSE, kStride, &batch_.front().source);
    // Normalised, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &batch_.front().tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    ++drawCalls_;
    batch_.clear();
}

}  // namespace engine
