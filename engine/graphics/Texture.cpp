#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <utility>

namespace engine {
namespace {

Rect inkedPartOf(const Image& image) {
    const auto isInked = [](Color pixel) { return pixel.alpha != 0; };
    const auto width = static_cast<std::size_t>(image.width);
    Rect part;
    for (int y = 0; y < image.height; ++y) {
        const auto row = std::span(image.pixels).subspan(static_cast<std::size_t>(y) * width, width);
        const auto first = std::ranges::find_if(row, isInked);
        if (first == row.end()) continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), isInked).base();
        // A pixel to spare on every side, which filtering blends into.
        part = part.united({static_cast<float>(first - row.begin() - 1), static_cast<float>(y - 1),
                            static_cast<float>(end - first + 2), 3});
    }
    return part;
}

}  // namespace

Texture::Texture(const Image& image)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      inkedPart_(inkedPartOf(image)),
      isOpaque_(std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.alpha == 255; })) {
    upload(image.pixels.data());
}

Texture::Texture(int width, int height) : size_{static_cast<float>(width), static_cast<float>(height)} {
    upload(Image(width, height).pixels.data());
}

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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size_.width), static_cast<GLsizei>(size_.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
