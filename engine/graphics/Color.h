#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    [[nodiscard]] constexpr Color withAlpha(std::uint8_t value) const { return {red, green, blue, value}; }

    [[nodiscard]] constexpr Color premultiplied() const {
        const auto scaled = [this](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        return {scaled(red), scaled(green), scaled(blue), alpha};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kTransparent{0, 0, 0, 0};

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, OneMinusSrcColor, OneMinusDstAlpha };

/// How a drawing mixes with what is there. The factors apply to alpha too; the default lays it on top.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    friend constexpr bool operator==(Blend, Blend) = default;
};

constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
