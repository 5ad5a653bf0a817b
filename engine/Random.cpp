/*
 * Draws all its random values from one shared Mersenne Twister, seeded by the system until
 * seedRandom makes the sequence repeatable.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

std::uint32_t random32() {
    return static_cast<std::uint32_t>(generator()());
}

// The count must be above zero, as it is the divisor.
int randomBelow(int count) {
    return static_cast<int>(random32() % static_cast<std::uint32_t>(count));
}

// Both ends can come up.
float randomBetween(float low, float high) {
    return std::lerp(low, high, static_cast<float>(static_cast<double>(random32()) / UINT32_MAX));
}

}  // namespace engine
