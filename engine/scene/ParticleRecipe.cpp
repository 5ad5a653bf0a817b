/*
 * Loads a particle recipe from a property list and draws the random values that it describes. Each
 * varying number is read as a pair of keys, and a list without the essentials yields the default
 * recipe, whose maxParticles of 0 lets nothing out.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <charconv>

#include "engine/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

Color parseColor(const std::string& text) {
    const auto channel = [&](std::size_t index) {
        std::uint8_t value = 255;
        // Skips the "#" and takes two digits per channel. In "#ff8000" the alpha would start at 7
        // and end at 9, beyond the 7 characters, so it stays 255.
        const std::size_t first = 1 + 2 * index;
        if (first + 2 <= text.size()) std::from_chars(text.data() + first, text.data() + first + 2, value, 16);
        return value;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

float Varying::draw() const {
    // Evenly spread around the mean; without variance the mean comes back exactly and no random
    // number is used up.
    return variance == 0 ? mean : randomBetween(mean - variance, mean + variance);
}

ParticleRecipe ParticleRecipe::load(const std::string& file) {
    const auto list = PropertyList::load(file);
    if (!list) return {};
    const auto varying = [&](const std::string& key) {
        return Varying{list->number(key), list->number(key + "Variance")};
    };
    const float most = std::clamp(list->number("maxParticles"), 0.0f, kMostParticles);
    const Varying lifespan = varying("lifespan");
    // Below 1 the count would be cut to 0 further down. The check on the lifespan also keeps the
    // division for the default emission rate sound.
    if (most < 1 || lifespan.mean <= 0 || !list->has("texture")) {
        reportBadFile(assetPath(file), "lacks a texture, a lifespan or maxParticles");
        return {};
    }

    ParticleRecipe recipe{
        .texture = list->text("texture"),
        .maxParticles = static_cast<int>(most),
        .duration = list->number("duration", -1),
        .emissionRate = list->number("emissionRate", most / lifespan.mean),
        .lifespan = lifespan,
        .angle = varying("angle"),
        .speed = varying("speed"),
        .startSize = varying("startSize"),
        .endSizeFactor = list->number("endSizeFactor", 1),
        .rotation = varying("rotation"),
        .spin = varying("spin"),
        .spread = {list->number("spreadX"), list->number("spreadY")},
        .gravity = {list->number("gravityX"), list->number("gravityY")},
        .drag = list->number("drag"),
        .fadeIn = list->number("fadeIn"),
        .fadeOut = list->number("fadeOut"),
        .alignToFlight = list->flag("alignToFlight"),
    };
    std::ranges::transform(list->texts("colors"), std::back_inserter(recipe.colors), parseColor);
    return recipe;
}

}  // namespace engine
