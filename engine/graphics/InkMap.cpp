/*
 * Sums up the alpha of a picture tile by tile, so that questions about an area need no look at its
 * pixels. The map covers the tiles from first_ up to, but not including, end_, stored row by row
 * in inks_. Building it from an image scans each pixel once; within then combines tiles, and
 * inkedAreas joins them into rectangles.
 */
#include "engine/graphics/InkMap.h"

#include <algorithm>

namespace engine {
namespace {

using Tile = InkMap::Tile;
constexpr int kTileSize = InkMap::kTileSize;

Tile firstTileOf(const Rect& area) {
    return {static_cast<int>(area.x) / kTileSize, static_cast<int>(area.y) / kTileSize};
}

// Exclusive. A right edge at 63 gives column 2, one at 64 gives 3: an extra tile can only push the
// answer of `within` towards Some.
Tile tileAfter(const Rect& area) {
    return {static_cast<int>(area.right()) / kTileSize + 1, static_cast<int>(area.top()) / kTileSize + 1};
}

// OR finds a pixel with any alpha, AND stays 255 only if all are opaque. Alphas 255 and 128 give
// 255 and 128, hence Some. Tiles at the right and bottom edges count only the pixels that exist.
Ink inkOf(const Image& image, Tile tile) {
    const int right = std::min((tile.column + 1) * kTileSize, image.width);
    const int bottom = std::min((tile.row + 1) * kTileSize, image.height);
    std::uint8_t inAny = 0;
    std::uint8_t inAll = 255;
    for (int y = tile.row * kTileSize; y < bottom; ++y) {
        for (int x = tile.column * kTileSize; x < right; ++x) {
            inAny |= image.at(x, y).alpha;
            inAll &= image.at(x, y).alpha;
        }
    }
    if (inAny == 0) return Ink::None;
    return inAll == 255 ? Ink::Solid : Ink::Some;
}

}  // namespace

Rect InkMap::Tile::area() const {
    return {static_cast<float>(column * kTileSize), static_cast<float>(row * kTileSize), kTileSize, kTileSize};
}

// The index of the tile just past the last row is the number of tiles: 100 by 40 pixels from the
// origin end at column 4, row 2, so 2 * 4 = 8. indexOf reads first_ and end_, which must therefore
// be initialised before inks_.
InkMap::InkMap(const Rect& area, Ink ink)
    : first_(firstTileOf(area)),
      end_{static_cast<int>(std::ceil(area.right() / kTileSize)), static_cast<int>(std::ceil(area.top() / kTileSize))},
      inks_(indexOf({first_.column, end_.row}), ink) {}

InkMap::InkMap(const Image& image)
    : InkMap({0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}, Ink::None) {
    forEach([&](Tile tile, Ink& ink) { ink = inkOf(image, tile); });
}

// Tiles outside the map are skipped, so an area wholly beyond it has no ink.
Ink InkMap::within(const Rect& area) const {
    const Tile from = firstTileOf(area);
    const Tile to = tileAfter(area);
    bool hasInk = false;
    bool isSolid = true;
    for (int row = std::max(from.row, first_.row); row < std::min(to.row, end_.row); ++row) {
        for (int column = std::max(from.column, first_.column); column < std::min(to.column, end_.column); ++column) {
            const Ink ink = inks_[indexOf({column, row})];
            hasInk |= ink != Ink::None;
            isSolid &= ink == Ink::Solid;
        }
    }
    if (!hasInk) return Ink::None;
    return isSolid ? Ink::Solid : Ink::Some;
}

bool InkMap::has(Ink ink) const {
    return std::ranges::find(inks_, ink) != inks_.end();
}

std::vector<Rect> InkMap::inkedAreas() const {
    std::vector<Rect> areas;
    for (int row = first_.row; row < end_.row; ++row) {
        const auto isInked = [&](int column) {
            return column < end_.column && inks_[indexOf({column, row})] != Ink::None;
        };
        // Each run ends on a column without ink or past the end, so the loop's own step skips
        // nothing that matters.
        for (int column = first_.column; column < end_.column; ++column) {
            if (!isInked(column)) continue;
            Rect run = Tile{column, row}.area();
            while (isInked(++column)) run.width += kTileSize;

            // Extends a rectangle that ends where this run starts and has the same sides. Columns
            // 1 and 2 inked in rows 0 and 1 give one rectangle, 64 by 64 at x 32. The edges are
            // whole multiples of the tile size, so comparing floats exactly works.
            const auto above = std::find_if(areas.rbegin(), areas.rend(), [&](const Rect& area) {
                return area.top() == run.y && area.x == run.x && area.width == run.width;
            });
            if (above == areas.rend()) {
                areas.push_back(run);
            } else {
                above->height += kTileSize;
            }
        }
    }
    return areas;
}

}  // namespace engine
