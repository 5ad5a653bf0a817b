#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/graphics/Color.h"

namespace engine {

/// Pixels in memory: rows from the top, alpha premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image(int columns, int rows, Color fill = kTransparent)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

    /// Nothing, after reporting why, when the file is missing or damaged.
    static std::optional<Image> loadPng(const std::filesystem::path& path);

    /// The width and height that the file's header gives, read without decoding it. Nothing for a file that is no PNG.
    static std::optional<Size> pngSize(const std::filesystem::path& path);

    /// Writes RGB without alpha, whole or not at all. A failure is reported.
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;
    /// The file that savePng writes, without alpha. Nothing when it cannot be made.
    [[nodiscard]] std::optional<std::string> encodePng() const;

    [[nodiscard]] Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

}  // namespace engine
