#include "engine/graphics/PlacedQuad.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

using Tile = InkMap::Tile;

/// A convex shape with the corners that are left when a rectangle is cut from a quad.
class Polygon {
public:
    Polygon(const Rect& rect, const Transform& transform) {
        for (const Vec2 corner :
             {Vec2{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}) {
            add(transform.apply(corner));
        }
    }

    [[nodiscard]] Polygon within(const Rect& area) const {
        return cut(&Vec2::x, area.x, 1)
            .cut(&Vec2::x, area.right(), -1)
            .cut(&Vec2::y, area.y, 1)
            .cut(&Vec2::y, area.top(), -1);
    }

    [[nodiscard]] std::span<const Vec2> corners() const { return {corners_.data(), count_}; }

private:
    Polygon() = default;

    void add(Vec2 corner) { corners_.at(count_++) = corner; }

    /// What lies beyond `limit` along an axis, for a `side` of 1, or before it, for -1.
    [[nodiscard]] Polygon cut(float Vec2::*axis, float limit, float side) const {
        Polygon kept;
        for (std::size_t i = 0; i < count_; ++i) {
            const Vec2 from = corners_[i];
            const Vec2 to = corners_[(i + 1) % count_];
            const float fromDepth = (from.*axis - limit) * side;
            const float toDepth = (to.*axis - limit) * side;
            if (fromDepth >= 0) kept.add(from);
            if (fromDepth * toDepth < 0) kept.add(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    std::array<Vec2, 20> corners_;  // eight would do, but for rounding
    std::size_t count_ = 0;
};

Rect grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.top()});
}

/// The source counts rows from the top, the area from the bottom.
Transform sourceToArea(const Quad& quad) {
    const Vec2 scale{quad.area.width / quad.source.width, -quad.area.height / quad.source.height};
    return {
        {scale.x, 0}, {0, scale.y}, Vec2{quad.area.x, quad.area.top()} - Vec2{quad.source.x, quad.source.y} * scale};
}

/// Below half its size, plain filtering skips pixels of a picture, and its outlines break up.
bool needsMipmaps(const Transform& toPixels) {
    return std::abs(toPixels.xAxis.x * toPixels.yAxis.y - toPixels.xAxis.y * toPixels.yAxis.x) < 0.25f;
}

/// Whether the transparent pixels of a picture leave the target as it is.
bool sparesWhereTransparent(Blend blend) {
    return blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSrcAlpha ||
           blend.destination == BlendFactor::OneMinusSrcColor;
}

/// Empty if the box misses the target.
Rect partOn(const Rect& target, const Rect& box) {
    return box.intersects(target) ? box.intersection(target) : Rect{};
}

}  // namespace

PlacedQuad::PlacedQuad(Ref<Texture> texture, const Quad& quad, const Transform& toPixels, const Rect& target,
                       bool canMipmap)
    : source_(quad.source),
      fromSource_(toPixels * quad.transform * sourceToArea(quad)),
      toSource_(fromSource_.inverse()),
      tint_(quad.tint.premultiplied()),
      material_{std::move(texture), quad.blend, canMipmap && needsMipmaps(fromSource_)},
      tiles_(partOn(target, fromSource_.bounds(source_)), Ink::None) {
    // Only the middles of pixels count, so a quad that ends with a tile fills it in spite of rounding.
    tiles_.forEach([&](Tile tile, Ink& ink) { ink = inkIn(grown(tile.area().intersection(target), -0.25f)); });
}

Ink PlacedQuad::inkIn(const Rect& area) const {
    const Rect shown = toSource_.bounds(area);
    if (!shown.intersects(source_)) return Ink::None;
    if (!sparesWhereTransparent(material_.blend)) return Ink::Some;
    if (tint_.alpha == 0) return Ink::None;
    // Filtering blends in the neighbouring pixels, and mipmaps blend in more.
    if (material_.usesMipmaps) return Ink::Some;
    const Ink ink = material_.texture->ink().within(grown(shown.intersection(source_), 0.5f));
    const bool canHide = material_.blend == Blend{} && tint_.alpha == 255 && holds(source_, shown);
    return ink == Ink::Solid && !canHide ? Ink::Some : ink;
}

void PlacedQuad::drawInto(InkMap& target) {
    const bool liesOnTop = material_.blend == Blend{};
    const bool erases = material_.blend.source == BlendFactor::Zero;
    tiles_.forEach([&](Tile tile, Ink& ink) {
        Ink& under = target[tile];
        if (erases && under == Ink::None) ink = Ink::None;
        if (ink != Ink::None) under = liesOnTop ? std::max(under, ink) : Ink::Some;
    });
}

void PlacedQuad::slideUnder(InkMap& cover) {
    tiles_.forEach([&](Tile tile, Ink& ink) {
        Ink& above = cover[tile];
        if (above == Ink::Solid) ink = Ink::None;
        if (ink == Ink::Solid) above = Ink::Solid;
    });
}

PlacedQuad::Material PlacedQuad::material() const {
    return tiles_.has(Ink::Some) ? material_ : Material{material_.texture, kReplace, material_.usesMipmaps};
}

void PlacedQuad::appendTriangles(std::vector<Vertex>& vertices) const {
    const Polygon whole(source_, fromSource_);
    for (const Rect& area : tiles_.inkedAreas()) {
        const Polygon piece = whole.within(area);
        const auto corners = piece.corners();
        for (std::size_t i = 2; i < corners.size(); ++i) {
            for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]}) {
                vertices.push_back({corner, toSource_.apply(corner), tint_});
            }
        }
    }
}

}  // namespace engine
