#pragma once

#include <cmath>
#include <numbers>

namespace engine {

/// A point or a distance. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

/// Exactly `to` at fraction 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float fraction) {
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Size {
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle that includes its edges. One without area holds and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return !isEmpty() && !other.isEmpty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersection(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: the images of the two unit axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform placing(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    [[nodiscard]] constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return direction(point) + origin; }
    /// The upright box around the mapped rectangle.
    [[nodiscard]] Rect bounds(const Rect& rect) const;
    /// A flattened transform has no inverse: the result then maps every point to one that nothing contains.
    [[nodiscard]] Transform inverse() const;

    /// `inner` is applied first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace engine
