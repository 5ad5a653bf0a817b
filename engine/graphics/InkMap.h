#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// How much of an area is painted. `Some` is never wrong: it only promises nothing.
enum class Ink : std::uint8_t { None, Some, Solid };

/// The ink of a picture, in square tiles that lie on one grid from its top left. Places are in pixels.
class InkMap {
public:
    /// Smaller tiles would spare a few more pixels, but take longer to sort out than that gains.
    static constexpr int kTileSize = 32;

    struct Tile {
        int column;
        int row;

        [[nodiscard]] Rect area() const;
    };

    /// Of the tiles that an area touches.
    InkMap(const Rect& area, Ink ink);
    explicit InkMap(const Image& image);

    [[nodiscard]] Ink& operator[](Tile tile) { return inks_[indexOf(tile)]; }
    /// The ink of the tiles that an area touches, taken together.
    [[nodiscard]] Ink within(const Rect& area) const;
    [[nodiscard]] bool has(Ink ink) const;
    /// A few rectangles that together hold just the tiles with ink, each of them once.
    [[nodiscard]] std::vector<Rect> inkedAreas() const;

    /// Calls `visit` with each tile and its ink, which it may change.
    void forEach(const auto& visit) {
        auto ink = inks_.begin();
        for (int row = first_.row; row < end_.row; ++row) {
            for (int column = first_.column; column < end_.column; ++column) visit(Tile{column, row}, *ink++);
        }
    }

private:
    [[nodiscard]] std::size_t indexOf(Tile tile) const {
        return static_cast<std::size_t>((tile.row - first_.row) * (end_.column - first_.column) + tile.column -
                                        first_.column);
    }

    Tile first_;
    Tile end_;  // just past the last column and the last row
    std::vector<Ink> inks_;
};

}  // namespace engine
