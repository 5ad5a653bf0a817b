#include "engine/skeleton/Timeline.h"

namespace engine {
namespace {

float cubic(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

}  // namespace

float Curve::at(float fraction) const {
    if (kind == Kind::Linear) return fraction;
    if (kind == Kind::Stepped) return 0;

    // x grows with the curve's parameter, so halving finds the parameter for a time.
    constexpr int kHalvings = 14;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (cubic(handles[0], handles[2], middle) < fraction ? low : high) = middle;
    }
    return cubic(handles[1], handles[3], (low + high) / 2);
}

}  // namespace engine
