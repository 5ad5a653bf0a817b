#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

void seedRandom(std::uint32_t seed);

std::uint32_t random32();

/// A whole number from 0 to `count` - 1.
int randomBelow(int count);

float randomBetween(float low, float high);

template <class Choices>
const auto& randomOf(const Choices& choices) {
    return std::data(choices)[randomBelow(static_cast<int>(std::size(choices)))];
}

}  // namespace engine
