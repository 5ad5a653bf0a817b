#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// The pace from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    std::array<float, 4> handles{};  ///< x1, y1, x2, y2 of a cubic from (0, 0) to (1, 1)

    [[nodiscard]] float at(float fraction) const;
};

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    Curve curve;
};

/// Keys in the order of their times.
template <class Value>
using Timeline = std::vector<Keyframe<Value>>;

template <class Value>
auto firstKeyAfter(const Timeline<Value>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
}

/// The value between two keys; before the first and after the last, that key's own. There must be a key.
template <class Value>
Value sample(const Timeline<Value>& keys, float time) {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto& key = *std::prev(next);
    if (next == keys.end()) return key.value;
    return key.value + (next->value - key.value) * key.curve.at((time - key.time) / (next->time - key.time));
}

}  // namespace engine
