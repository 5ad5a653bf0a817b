/*
 * Works out rectangles and two-axis transforms, where a point maps to the origin plus its share of
 * each axis.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle is passed over, or its position would stretch the result.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const Vec2 low{std::min(x, other.x), std::min(y, other.y)};
    return {low.x, low.y, std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y};
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    // Without overlap the size comes out negative: spans 0 to 2 and 5 to 6 give a width of -3.
    return {low.x, low.y, std::min(right(), other.right()) - low.x, std::min(top(), other.top()) - low.y};
}

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return Rect::around(apply(rect.centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        // Flattened axes cannot be undone, so every point is sent to one far-off place.
        constexpr float kFarAway = -1e9f;
        return {{}, {}, {kFarAway, kFarAway}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Needs the new axes first: with scale 2 and origin 10 it becomes -5, and 14 maps back to 2.
    result.origin = -result.direction(origin);
    return result;
}

}  // namespace engine
