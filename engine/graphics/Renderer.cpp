#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string_view>

#include "engine/Log.h"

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

enum Attribute : GLuint { kPosition, kSource, kTint };

constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};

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

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kSource, "source");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) logError("the GL driver refuses the sprite shader");
    return program;
}

/// Plain ES 2.0 has them only for sizes that are powers of two.
bool hasMipmapsOfAnySize() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

/// Shrinks a quad to the given part of its source.
void trim(Quad& quad, const Rect& part) {
    const Rect kept = quad.source.intersection(part);
    const Vec2 scale{quad.area.width / quad.source.width, quad.area.height / quad.source.height};
    // The source counts rows from the top, the area from the bottom.
    quad.area = {quad.area.x + (kept.x - quad.source.x) * scale.x,
                 quad.area.y + (quad.source.top() - kept.top()) * scale.y, kept.width * scale.x, kept.height * scale.y};
    quad.source = kept;
}

}  // namespace

Renderer::Renderer()
    : program_(linkProgram()), canMipmap_(hasMipmapsOfAnySize()), white_(make<Texture>(Image(1, 1, kWhite))) {
    glUseProgram(program_);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kSource, kTint}) glEnableVertexAttribArray(attribute);
}

Renderer::~Renderer() {
    glDeleteProgram(program_);
}

void Renderer::drawToWindow(Size pixels, Size space) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target_ = nullptr;
    pixels_ = pixels;
    space_ = space;
    glViewport(0, 0, static_cast<GLsizei>(pixels_.width), static_cast<GLsizei>(pixels_.height));
}

void Renderer::drawTo(const Ref<Texture>& target) {
    if (target == target_) return;
    flush();
    if (target->framebuffer_ == 0) glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name_, 0);
    target_ = target;
    pixels_ = space_ = target->size();
    glViewport(0, 0, static_cast<GLsizei>(pixels_.width), static_cast<GLsizei>(pixels_.height));
}

void Renderer::clear(Color color) {
    flush();
    const Color fill = color.premultiplied();
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(fill.red), unit(fill.green), unit(fill.blue), unit(fill.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
    if (target_) {
        target_->inkedPart_ = fill == kTransparent ? Rect{} : target_->whole();
        target_->isOpaque_ = fill.alpha == 255;
        target_->hasMipmaps_ = false;
    }
}

void Renderer::draw(const Ref<Texture>& texture, Quad quad) {
    if (quad.source.isEmpty()) return;
    const bool usesMipmaps = texture != white_ && needsMipmaps(quad);
    const bool liesOnTop = quad.blend == Blend{};
    if (liesOnTop) {
        if (quad.tint.alpha == 0) return;
        // Mipmaps spread the ink beyond its part.
        if (!usesMipmaps) trim(quad, texture->inkedPart());
        if (texture->isOpaque() && quad.tint.alpha == 255) quad.blend = kReplace;
    }
    const Rect box = quad.transform.bounds(quad.area);
    if (quad.source.isEmpty() || !box.intersects(view())) return;

    if (texture != batchTexture_ || quad.blend != batchBlend_ || usesMipmaps != batchUsesMipmaps_) flush();
    batchTexture_ = texture;
    batchBlend_ = quad.blend;
    batchUsesMipmaps_ = usesMipmaps;
    queue(quad, texture->size());
    if (target_) noteDrawnIntoTarget(box, quad.blend, liesOnTop);
}

void Renderer::fill(const Rect& area, const Transform& transform, Color color) {
    draw(white_, {.source = white_->whole(), .area = area, .transform = transform, .tint = color});
}

void Renderer::setAlphaOnly(bool alphaOnly) {
    flush();
    const GLboolean colour = alphaOnly ? GL_FALSE : GL_TRUE;
    glColorMask(colour, colour, colour, GL_TRUE);
}

void Renderer::flush() {
    if (batch_.empty()) return;
    if (batchBlend_ == kReplace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(glFactor(batchBlend_.source), glFactor(batchBlend_.destination));
    }
    batchTexture_->bind(batchUsesMipmaps_);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch_.front().position);
    glVertexAttribPointer(kSource, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch_.front().source);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &batch_.front().tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    ++drawCalls_;
    batch_.clear();
    batchTexture_ = nullptr;
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::readPixels() {
    flush();
    Image image(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (!target_) {
        const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width; };
        for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    return image;
}

/// Below half its size, plain filtering skips pixels of a picture, and its outlines break up.
bool Renderer::needsMipmaps(const Quad& quad) const {
    const Vec2 across = quad.transform.xAxis * (quad.area.width / quad.source.width);
    const Vec2 up = quad.transform.yAxis * (quad.area.height / quad.source.height);
    const float stretch = pixels_.width * pixels_.height / (space_.width * space_.height);
    return canMipmap_ && std::abs(across.x * up.y - across.y * up.x) * stretch < 0.25f;
}

void Renderer::queue(const Quad& quad, Size textureSize) {
    // A texture is drawn into upside down, so that its rows run from the top as a picture's do.
    const float up = target_ ? -1 : 1;
    const Transform toClip = Transform{{2 / space_.width, 0}, {0, up * 2 / space_.height}, {-1, -up}} * quad.transform;
    const Color tint = quad.tint.premultiplied();
    const auto corner = [&](float across, float upward) {
        const Vec2 position{quad.area.x + quad.area.width * across, quad.area.y + quad.area.height * upward};
        const Vec2 source{(quad.source.x + quad.source.width * across) / textureSize.width,
                          (quad.source.y + quad.source.height * (1 - upward)) / textureSize.height};
        return Vertex{toClip.apply(position), source, tint};
    };
    batch_.insert(batch_.end(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

void Renderer::noteDrawnIntoTarget(const Rect& box, Blend blend, bool liesOnTop) {
    target_->hasMipmaps_ = false;
    if (!liesOnTop) target_->isOpaque_ = false;
    if (blend.source == BlendFactor::Zero) return;
    target_->inkedPart_ =
        target_->inkedPart_.united({box.x - 2, space_.height - box.top() - 2, box.width + 4, box.height + 4});
}

}  // namespace engine
