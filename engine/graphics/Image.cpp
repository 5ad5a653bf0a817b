/*
 * Moves pictures between PNG data and premultiplied pixels in memory, with libpng's simplified
 * API. loadPng reads the file whole, decodes it to RGBA and premultiplies; savePng hands what
 * encodePng makes to writeFile. pngSize looks at the first 24 bytes only, for callers that need no
 * pixels.
 */
#include "engine/graphics/Image.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr png_uint_32 kLongestSide = 16384;  // a file that claims more is damaged

}  // namespace

std::optional<Image> Image::loadPng(const std::filesystem::path& path) {
    const auto content = readFile(path);
    if (!content) return std::nullopt;
    png_image png{.version = PNG_IMAGE_VERSION};
    // Formats the reason before freeing, as the reason may be the message inside the png struct
    // itself.
    const auto refuse = [&](const char* reason) {
        reportBadFile(path, format("is no picture (%s)", reason));
        png_image_free(&png);
        return std::nullopt;
    };
    if (content->empty()) return refuse("empty");
    if (png_image_begin_read_from_memory(&png, content->data(), content->size()) == 0) return refuse(png.message);
    // Also keeps the pixel count within an int: 16384 * 16384 is 268435456.
    if (png.width > kLongestSide || png.height > kLongestSide) return refuse("too large");

    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    png.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) return refuse(png.message);
    // PNG stores straight alpha. Red 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100;
    // opaque pixels stay as they are.
    for (Color& pixel : image.pixels) {
        if (pixel.alpha != 255) pixel = pixel.alpha == 0 ? kTransparent : pixel.premultiplied();
    }
    return image;
}

std::optional<Size> Image::pngSize(const std::filesystem::path& path) {
    // The signature, the header chunk's length and type, and then its width and height, four bytes each, high first.
    std::array<png_byte, 24> start{};
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const ssize_t count = read(descriptor, start.data(), start.size());
    close(descriptor);
    // A file shorter than 24 bytes fails on the count, before its missing bytes are looked at.
    // png_sig_cmp gives 0 for a match.
    if (count != std::ssize(start) || png_sig_cmp(start.data(), 0, 8) != 0 || std::memcmp(&start[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return Size{static_cast<float>(png_get_uint_32(&start[16])), static_cast<float>(png_get_uint_32(&start[20]))};
}

std::optional<std::string> Image::encodePng() const {
    // The colours are premultiplied, so without alpha the picture looks as if laid over black.
    std::vector<std::array<std::uint8_t, 3>> colours;
    colours.reserve(pixels.size());
    for (const Color pixel : pixels) colours.push_back({pixel.red, pixel.green, pixel.blue});

    // A larger file in a fraction of the time: the game stands still meanwhile.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write then sets the length to the bytes used, and the
    // string is cut to that.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string encoded(length, '\0');
    if (png_image_write_to_memory(&png, encoded.data(), &length, 0, colours.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    encoded.resize(length);
    return encoded;
}

// Encodes before it touches the file, so a failed encoding leaves an existing file alone.
bool Image::savePng(const std::filesystem::path& path) const {
    const auto encoded = encodePng();
    if (!encoded) {
        reportBadFile(path, "cannot be written (the picture cannot be encoded)");
        return false;
    }
    return writeFile(path, *encoded);
}

}  // namespace engine
