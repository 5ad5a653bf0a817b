#include "engine/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kPixelBytes = sizeof(Color);

}  // namespace

std::optional<Image> Image::loadPng(const std::filesystem::path& path) {
    const auto content = readFile(path);
    if (!content) return std::nullopt;
    const Stream stream(SDL_RWFromConstMem(content->data(), static_cast<int>(content->size())), SDL_RWclose);
    Surface surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->palette != nullptr) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        reportBadFile(path, format("is no picture (%s)", content->empty() ? "empty" : IMG_GetError()));
        return std::nullopt;
    }

    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * kPixelBytes);
    for (Color& pixel : image.pixels) {
        if (pixel.alpha != 255) pixel = pixel.premultiplied();
    }
    return image;
}

bool Image::savePng(const std::filesystem::path& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // Even pixels that do not compress at all fit in here.
    std::string encoded(pixels.size() * kPixelBytes + 1024, '\0');
    const Stream stream(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())), SDL_RWclose);
    if (!surface || !stream ||
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * kPixelBytes,
                          SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        reportBadFile(path, format("cannot be written (%s)", SDL_GetError()));
        return false;
    }
    encoded.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return writeFile(path, encoded);
}

}  // namespace engine
