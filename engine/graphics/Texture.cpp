/*
 * Keeps one GL texture, filled when it is made, next to a map of where its picture has ink. The
 * shrinking filter is set at each bind, while the mipmaps are made at the first bind that asks for
 * them.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {

Texture::Texture(const Image& image)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)}, ink_(image) {
    upload(image.pixels.data());
}

Texture::Texture(int width, int height)
    : size_{static_cast<float>(width), static_cast<float>(height)}, ink_(whole(), Ink::None) {
    upload(Image(width, height).pixels.data());
}

// GL ignores the name 0, so a texture that was never drawn into needs no check for its
// framebuffer.
Texture::~Texture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
}

void Texture::bind(bool withMipmaps) {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (withMipmaps && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void Texture::upload(const Color* pixels) {
    glGenTextures(1, &name_);
    bind(false);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2.0 samples sides that are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size_.width), static_cast<GLsizei>(size_.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
