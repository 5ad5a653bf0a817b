#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/graphics/Color.h"

namespace engine {

/// A value that differs from particle to particle: "speed" and "speedVariance" in a property list.
struct Varying {
    float mean = 0;
    float variance = 0;

    [[nodiscard]] float draw() const;
};

/// What an emitter throws out, as its property list tells it under the names of these members.
struct ParticleRecipe {
    /// A file that won't load is reported, and gives a recipe that emits nothing.
    static ParticleRecipe load(const std::string& file);

    std::string texture;
    int maxParticles = 0;
    float duration = -1;     ///< seconds of emission; endless when negative
    float emissionRate = 0;  ///< per second; by default what keeps `maxParticles` alive
    Varying lifespan;        ///< seconds
    Varying angle;           ///< of the flight: degrees counter-clockwise from the right
    Varying speed;
    Varying startSize;  ///< the width; the height keeps the picture's proportions
    float endSizeFactor = 1;
    Varying rotation;  ///< of the picture at birth: degrees counter-clockwise
    Varying spin;      ///< degrees per second
    Vec2 spread;       ///< "spreadX", "spreadY": how far from the emitter a particle may be born
    Vec2 gravity;      ///< "gravityX", "gravityY"
    float drag = 0;    ///< the share of its speed that a particle loses per second
    float fadeIn = 0;  ///< shares of the lifespan
    float fadeOut = 0;
    std::vector<Color> colors;   ///< "#rrggbb" or "#rrggbbaa"; each particle is tinted with one of them
    bool alignToFlight = false;  ///< the picture's right side leads
};

}  // namespace engine
